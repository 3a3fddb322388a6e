package com.quenta.ads.simple;

import android.app.Activity;
import com.cellburst.test.Record;
import com.quenta.ads.TolvarSDKInitListener;
import java.util.HashSet;
import java.util.Set;

/** Test stand-in of the SDK's static entry: a named video unit is loaded; a show plays it to the end. */
public class Simpleton {
    private static SimpletonListener listener;
    private static final Set<String> units = new HashSet<>();

    public static void init(Activity activity, String appKey, String appSecret, TolvarSDKInitListener l) {
        Record.add("Simpleton.init " + (activity != null) + " " + appKey.length());
        Record.later(() -> l.onInitSuccess());
    }

    public static void setSimpletonListener(SimpletonListener l) {
        listener = l;
        Record.add("Simpleton.setSimpletonListener");
    }

    public static synchronized void initRewardedVideoAd(String placement) {
        units.add(placement);
        Record.add("Simpleton.initRewardedVideoAd " + placement);
        SimpletonListener l = listener;
        Record.later(() -> l.onAdLoadSucceed("reward", placement));
    }

    public static void initBannerAd(String placement) { Record.add("Simpleton.initBannerAd " + placement); }
    public static void initInterstitialAd(String placement) { Record.add("Simpleton.initInterstitialAd " + placement); }
    public static void initFloatVideoAd(String placement) { Record.add("Simpleton.initFloatVideoAd " + placement); }

    public static void showVideoAd(String placement, String scene) {
        Record.add("Simpleton.showVideoAd " + placement + " " + scene);
        SimpletonListener l = listener;
        Record.later(() -> { l.onAdShown("reward", placement); l.onVideoCompleteRewarded(placement); l.onAdClosed("reward", placement); });
    }

    public static void showBannerAd(String placement, String scene) { Record.add("Simpleton.showBannerAd " + placement); }
    public static void showInterstitialAd(String placement, String scene) {
        Record.add("Simpleton.showInterstitialAd " + placement);
        SimpletonListener l = listener;
        Record.later(() -> l.onAdLoadError("interest", "no fill"));
    }
    public static void showFloatVideoAd(String placement, String scene) { Record.add("Simpleton.showFloatVideoAd " + placement); }
    public static void hideBannerAd(String placement) { Record.add("Simpleton.hideBannerAd " + placement); }
    public static void hideFloatVideoAd(String placement) { Record.add("Simpleton.hideFloatVideoAd " + placement); }

    public static synchronized boolean isLoaded(String placement) {
        return units.contains(placement);
    }

    public static void tolvarSDKELog(String text) {
        Record.add("log " + text);
    }
}
