#pragma once
// Daily missions: a finished mission's claim opens the claim dialog, the final mission pays after a
// rewarded video, and upgrades and video-multiplied rewards count as mission events.
#include "engine/mvc/Command.h"

class DailyTaskCommand : public engine::SimpleCommand {
public:
    /// Path words of the final mission's video.
    static constexpr const char* VIDEO_PATH = "taskgold";
    static constexpr const char* VIDEO_CHECK_PATH = "OnClickTask";
    /// Pieces of the final mission's coin burst.
    static constexpr int FLOAT_COIN_COUNT = 20;
    static constexpr const char* FLOAT_COIN_PATH = "GameObject/Item/FloatCoin";

    void Execute(const engine::Notification& n) override;

    /// The video's answer for the final mission in `finalIndex`: pays only for a video watched to the end.
    void AdsTaskReward(bool watched);

    /// The slot of the final mission being claimed.
    int finalIndex = -1;
};
