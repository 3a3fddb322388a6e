package com.quenta.ads;

import com.cellburst.test.Record;

/** Test stand-in: one shared video; a show plays it to the end and reports on an SDK thread. */
public class TolvarRewardedVideoAd {
    private static TolvarRewardedVideoAd instance;
    private final String unit;
    private RewardedVideoAdListener listener;

    private TolvarRewardedVideoAd(String unit) {
        this.unit = unit;
    }

    public static synchronized TolvarRewardedVideoAd getInstance(String unit) {
        if (instance == null) instance = new TolvarRewardedVideoAd(unit);
        Record.add("TolvarRewardedVideoAd.getInstance " + unit);
        return instance;
    }

    public void setAdListener(RewardedVideoAdListener l) {
        listener = l;
    }

    public void load() {
        Record.add("video load " + unit);
    }

    public boolean show() {
        Record.add("video show " + unit);
        RewardedVideoAdListener l = listener;
        Record.later(() -> { l.onAdShow(); l.onVideoPlayStart(); l.onVideoReward(); l.onAdClose(); });
        return true;
    }
}
