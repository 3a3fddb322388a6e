package com.common.core;

import android.app.Activity;
import com.cellburst.test.Record;
import java.util.Arrays;

/** Test stand-in of the host's activity: records each call and answers with fixed values. */
public class CoreActivity extends Activity {
    public String GetReloadData() {
        Record.add("GetReloadData");
        return "{\"lv\":7}";
    }

    public boolean SetReloadData(String text) {
        Record.add("SetReloadData " + text);
        return false;
    }

    public void adjustEvent(String token) {
        Record.add("adjustEvent " + token);
    }

    public void adjustEventParam(String token, String[] keys, String[] values) {
        Record.add("adjustEventParam " + token + " " + Arrays.toString(keys) + " " + Arrays.toString(values));
    }

    public boolean getIsAdTest() { Record.add("getIsAdTest"); return true; }
    public boolean getIsUmTest() { Record.add("getIsUmTest"); return true; }
    public boolean getIsAdDebug() { Record.add("getIsAdDebug"); return true; }
    public boolean getIsUmDebug() { Record.add("getIsUmDebug"); return true; }

    public String[] getAdParam() {
        Record.add("getAdParam");
        return new String[] {"unit-a", "unit-b"};
    }

    public String getABTestValue(String key) {
        Record.add("getABTestValue " + key);
        return key + "=B";
    }

    public boolean isABTestKey(String key, String value) {
        Record.add("isABTestKey " + key + " " + value);
        return "B".equals(value);
    }

    public boolean HasOldApp() { Record.add("HasOldApp"); return true; }

    public boolean showVibrator(long[] pattern) {
        Record.add("showVibrator " + Arrays.toString(pattern));
        return false;
    }

    public boolean cancelVibrator() { Record.add("cancelVibrator"); return false; }
}
