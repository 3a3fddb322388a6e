package com.quenta.debug;

/** Test stand-in of the SDK's debug console switch. */
public class Console {
    public static boolean LOG_FLAG = false;
}
