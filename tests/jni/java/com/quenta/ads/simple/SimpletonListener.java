package com.quenta.ads.simple;

public interface SimpletonListener {
    void onAdLoadSucceed(String adType, String placementId);
    void onAdLoadError(String adType, String message);
    void onAdShown(String adType, String placementId);
    void onAdClicked(String adType, String placementId);
    void onAdClosed(String adType, String placementId);
    void onVideoCompleteRewarded(String placementId);
}
