# Finds the JDK for the JNI side of the ad SDK bridge: JAVA_HOME when set, otherwise the JDK that the
# javac on the PATH belongs to. Only the headers and libjvm are needed (no AWT).
if(NOT DEFINED ENV{JAVA_HOME})
    find_program(CELLBURST_JAVAC javac REQUIRED)
    get_filename_component(_javac_real "${CELLBURST_JAVAC}" REALPATH)
    get_filename_component(_jdk_bin "${_javac_real}" DIRECTORY)
    get_filename_component(_jdk "${_jdk_bin}" DIRECTORY)
    set(ENV{JAVA_HOME} "${_jdk}")
endif()
find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
