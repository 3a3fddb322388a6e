package com.cellburst.jni;

/**
 * How the host answers the game, from any thread: send(object, method, message) names the receiver
 * object and its method, as the host addresses the game. The game reads the message on its main thread.
 */
public final class HostMessages {
    private static HostReceiver receiver;

    private HostMessages() {}

    public static synchronized void setReceiver(HostReceiver r) {
        receiver = r;
    }

    /** Drops r, unless another receiver has replaced it since. */
    public static synchronized void release(HostReceiver r) {
        if (receiver == r) receiver = null;
    }

    /** False when no game listens: the message is dropped, as one to a missing object is. */
    public static boolean send(String objectName, String method, String message) {
        HostReceiver r;
        synchronized (HostMessages.class) {
            r = receiver;
        }
        if (r == null) return false;
        r.onMessage(objectName, method, message);
        return true;
    }
}
