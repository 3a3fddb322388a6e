package com.quenta.ads;

public interface RewardedVideoAdListener {
    void onAdLoaded();
    void onAdError(int code, String message);
    void onVideoReward();
    void onAdClose();
    void onAdClick();
    void onAdShow();
    void onVideoPlayStart();
}
