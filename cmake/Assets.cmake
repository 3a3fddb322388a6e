# Generated assets: SVG art rasterised by rsvg-convert (each sprite also gets a <name>_grey.png for the
# grey material), sidecar JSON copied beside its sprite, and sounds made by sox from recipes.
# Everything lands in CELLBURST_GEN_ASSETS under the same folder path as in assets-src/.
find_program(CELLBURST_RSVG rsvg-convert REQUIRED)
find_program(CELLBURST_SOX sox REQUIRED)

set(_src_root ${CMAKE_SOURCE_DIR}/assets-src)
set(_out_root ${CELLBURST_GEN_ASSETS})

# A tiny host tool; never sanitised, so leak reports of the image library cannot fail the asset build.
add_executable(cb_greyify ${CMAKE_SOURCE_DIR}/tools/greyify.cpp)
target_link_libraries(cb_greyify PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
target_compile_options(cb_greyify PRIVATE -fno-sanitize=all)
target_link_options(cb_greyify PRIVATE -fno-sanitize=all)
cellburst_warnings(cb_greyify)

file(GLOB_RECURSE _svgs CONFIGURE_DEPENDS RELATIVE ${_src_root} ${_src_root}/*.svg)
file(GLOB_RECURSE _sidecars CONFIGURE_DEPENDS RELATIVE ${_src_root} ${_src_root}/*.json)
file(GLOB _recipes CONFIGURE_DEPENDS RELATIVE ${_src_root}/Sounds ${_src_root}/Sounds/*.sh)
list(FILTER _svgs EXCLUDE REGEX "^tools/")
list(FILTER _sidecars EXCLUDE REGEX "^tools/")
list(FILTER _recipes EXCLUDE REGEX "^lib\\.sh$")

set(_outputs)
foreach(rel ${_svgs})
    string(REGEX REPLACE "\\.svg$" "" stem ${rel})
    set(png ${_out_root}/${stem}.png)
    get_filename_component(base ${stem} NAME)
    if(base MATCHES "^background_")
        # Backgrounds are textures, never drawn with the grey material.
        add_custom_command(OUTPUT ${png}
            COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/render_svg.sh ${CELLBURST_RSVG} ${_src_root}/${rel} ${png}
            DEPENDS ${_src_root}/${rel} ${CMAKE_SOURCE_DIR}/cmake/render_svg.sh
            COMMENT "art ${stem}" VERBATIM)
        list(APPEND _outputs ${png})
    else()
        set(grey ${_out_root}/${stem}_grey.png)
        add_custom_command(OUTPUT ${png} ${grey}
            COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/render_svg.sh ${CELLBURST_RSVG} ${_src_root}/${rel} ${png}
            COMMAND cb_greyify ${png} ${grey}
            DEPENDS ${_src_root}/${rel} ${CMAKE_SOURCE_DIR}/cmake/render_svg.sh cb_greyify
            COMMENT "art ${stem}" VERBATIM)
        list(APPEND _outputs ${png} ${grey})
    endif()
endforeach()

foreach(rel ${_sidecars})
    set(out ${_out_root}/${rel})
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_src_root}/${rel} ${out}
        DEPENDS ${_src_root}/${rel} VERBATIM)
    list(APPEND _outputs ${out})
endforeach()

# The game's audio manager loads clips from "GameMuice/"; the same files are also under "Sounds/".
set(CELLBURST_SOUNDS "")
foreach(rel ${_recipes})
    string(REGEX REPLACE "\\.sh$" "" name ${rel})
    set(ogg ${_out_root}/Sounds/${name}.ogg)
    set(alias ${_out_root}/GameMuice/${name}.ogg)
    add_custom_command(OUTPUT ${ogg} ${alias}
        COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/run_recipe.sh ${CELLBURST_SOX} ${_src_root}/Sounds/${rel} ${ogg}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_out_root}/GameMuice
        COMMAND ${CMAKE_COMMAND} -E copy ${ogg} ${alias}
        DEPENDS ${_src_root}/Sounds/${rel} ${_src_root}/Sounds/lib.sh ${CMAKE_SOURCE_DIR}/cmake/run_recipe.sh
        COMMENT "sound ${name}" VERBATIM)
    list(APPEND _outputs ${ogg} ${alias})
    list(APPEND CELLBURST_SOUNDS ${name})
endforeach()

add_custom_target(cellburst_assets ALL DEPENDS ${_outputs})
# The game and its whole-game tests load sprites and sounds by path.
if(TARGET cellburst)
    add_dependencies(cellburst cellburst_assets)
endif()

if(CELLBURST_TESTS)
    file(GLOB _asset_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/assets/*.cpp)
    if(_asset_tests)
        add_executable(test_assets ${_asset_tests})
        target_link_libraries(test_assets PRIVATE cb_engine_io PkgConfig::SDL2 PkgConfig::SDL2_IMAGE
            GTest::gtest GTest::gtest_main)
        target_compile_definitions(test_assets PRIVATE
            CELLBURST_GEN_ASSETS="${_out_root}"
            CELLBURST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        cellburst_warnings(test_assets)
        add_dependencies(test_assets cellburst_assets)
        gtest_discover_tests(test_assets DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
    if(TARGET test_engine_audio)
        add_dependencies(test_engine_audio cellburst_assets)
    endif()
    foreach(_t test_game_core test_e2e)
        if(TARGET ${_t})
            add_dependencies(${_t} cellburst_assets)
        endif()
    endforeach()
endif()
