package android.os;

import com.cellburst.test.Record;
import java.util.Arrays;

/** Test stand-in of the system vibrator. */
public class Vibrator {
    public void vibrate(long[] pattern, int repeat) {
        Record.add("Vibrator.vibrate " + Arrays.toString(pattern) + " " + repeat);
    }
}
