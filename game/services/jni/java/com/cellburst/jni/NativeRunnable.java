package com.cellburst.jni;

/** A runnable whose body is native code, run once. */
public final class NativeRunnable implements Runnable {
    private long peer;

    public NativeRunnable(long peer) {
        this.peer = peer;
    }

    @Override
    public synchronized void run() {
        if (peer == 0) return;
        long p = peer;
        peer = 0;
        run0(p);
    }

    private static native void run0(long peer);
}
