package com.quenta.ads;

public interface BannerAdListener {
    void onAdLoaded();
    void onAdError(int code, String message);
    void onAdClick();
    void onAdShow();
}
