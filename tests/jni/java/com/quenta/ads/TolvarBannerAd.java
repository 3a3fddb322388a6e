package com.quenta.ads;

import com.cellburst.test.Record;

/** Test stand-in: a load reports loaded and a show reports shown, each later on an SDK thread. */
public class TolvarBannerAd {
    private final String unit;
    private BannerAdListener listener;

    public TolvarBannerAd(String unit) {
        this.unit = unit;
        Record.add("TolvarBannerAd " + unit);
    }

    public void setAdListener(BannerAdListener l) {
        listener = l;
    }

    public void load() {
        Record.add("banner load " + unit);
        BannerAdListener l = listener;
        Record.later(() -> l.onAdLoaded());
    }

    public void show() {
        Record.add("banner show " + unit);
        BannerAdListener l = listener;
        Record.later(() -> { l.onAdError(3, "no fill"); l.onAdShow(); });
    }
}
