package com.cellburst.jni;

/** The game's side of the host's messages, implemented by the game (a native proxy). */
public interface HostReceiver {
    void onMessage(String objectName, String method, String message);
}
