package com.cellburst.test;

import java.util.ArrayList;
import java.util.List;

/** What the SDK and host stand-ins were asked, in order, with the thread each call ran on. */
public final class Record {
    private static final List<String> lines = new ArrayList<>();

    public static synchronized void add(String line) {
        lines.add(line + " @" + Thread.currentThread().getName());
        Record.class.notifyAll();
    }

    /** Every line so far, one per row, and forgets them. */
    public static synchronized String take() {
        String out = String.join("\n", lines);
        lines.clear();
        return out;
    }

    /** Waits up to ten seconds for at least n lines. */
    public static synchronized boolean await(int n) throws InterruptedException {
        long end = System.currentTimeMillis() + 10000;
        while (lines.size() < n) {
            long left = end - System.currentTimeMillis();
            if (left <= 0) return false;
            Record.class.wait(left);
        }
        return true;
    }

    /** Runs r on a new SDK thread, as the SDK reports. */
    public static void later(Runnable r) {
        later("sdk", r);
    }

    /** Runs r on a new thread named `name`. */
    public static void later(String name, Runnable r) {
        Thread t = new Thread(r, name);
        t.setDaemon(true);
        t.start();
    }
}
