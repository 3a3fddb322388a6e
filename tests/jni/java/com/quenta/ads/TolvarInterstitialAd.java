package com.quenta.ads;

import com.cellburst.test.Record;

/** Test stand-in: a show reports shown and closed later on an SDK thread. */
public class TolvarInterstitialAd {
    private final String unit;
    private InterstitialAdListener listener;

    public TolvarInterstitialAd(String unit) {
        this.unit = unit;
        Record.add("TolvarInterstitialAd " + unit);
    }

    public void setAdListener(InterstitialAdListener l) {
        listener = l;
    }

    public void load() {
        Record.add("interstitial load " + unit);
    }

    public void show() {
        Record.add("interstitial show " + unit);
        InterstitialAdListener l = listener;
        Record.later(() -> { l.onAdShow(); l.onAdClose(); });
    }
}
