package com.quenta.ads;

public interface TolvarSDKInitListener {
    void onInitSuccess();
    void onInitFailed(String message);
}
