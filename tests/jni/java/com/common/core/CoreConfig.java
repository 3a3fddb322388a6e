package com.common.core;

/** Test stand-in of a host class whose static field is named like the class. */
public class CoreConfig {
    public static final CoreConfig CoreConfig = new CoreConfig();

    public String name() {
        return "core-config";
    }
}
