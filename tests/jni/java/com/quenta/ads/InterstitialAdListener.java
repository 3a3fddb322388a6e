package com.quenta.ads;

public interface InterstitialAdListener {
    void onAdLoaded();
    void onAdError(int code, String message);
    void onAdClose();
    void onAdClick();
    void onAdShow();
}
