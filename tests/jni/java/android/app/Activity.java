package android.app;

import android.os.Vibrator;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** Test stand-in of the platform's activity: one UI thread that runs what is posted to it, and a vibrator. */
public class Activity {
    private final ExecutorService ui = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "ui");
        t.setDaemon(true);
        return t;
    });

    private final Vibrator vibrator = new Vibrator();

    public Object getSystemService(String name) {
        return "vibrator".equals(name) ? vibrator : null;
    }

    public void runOnUiThread(Runnable r) {
        ui.execute(r);
    }

    /** Waits until everything posted so far has run. */
    public void drain() throws Exception {
        ui.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }
}
