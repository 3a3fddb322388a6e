package com.quenta.ads;

import android.app.Activity;
import com.cellburst.test.Record;

public class TolvarSdk {
    public static void init(Activity activity, String appKey, String appSecret, String channel) {
        Record.add("TolvarSdk.init " + (activity != null) + " " + appKey.length() + " " + channel);
    }
}
