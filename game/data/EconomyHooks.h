#pragma once
// Calls the economy managers make into subsystems that sit above game/data: analytics and attribution,
// the host bridge, the floating-reward bursts, the dialogue screen and the text table. Each is optional;
// an unset hook is a no-op (texts fall back to English, a burst lands at once) so the managers run in
// unit tests and before the services exist.
#include <functional>
#include <string>

#include "engine/core/Math.h"

class EconomyHooks {
public:
    EconomyHooks() = delete;

    // ---- Analytics event report --------------------------------------------------------------------
    /// A daily mission was finished ("NewFinishMission").
    static inline std::function<void(int missionType)> FinishMission;
    /// A revive was paid with diamonds ("DiamondRelive").
    static inline std::function<void(int times, float oldDiamond, int cost)> DiamondRelive;
    /// Diamonds were exchanged for coins ("DiamondExchange").
    static inline std::function<void(int diamonds, float oldDiamond, float gold, float oldGold)> DiamondExchange;
    /// The main screen's video diamonds were paid ("GotDiamondByVideo").
    static inline std::function<void()> GotDiamondByVideo;
    /// The daily share reward was paid ("ShareAndGotDiamond").
    static inline std::function<void(int diamonds, float oldDiamond)> ShareAndGotDiamond;
    /// A saving-box share was taken with a video ("ShowVideoDiamondStorage").
    static inline std::function<void(int diamonds)> ShowVideoDiamondStorage;
    /// A diamond-shop video was counted ("ShowVideoBuyDiamond"); got is 1 when the row paid.
    static inline std::function<void(int rowNumber, int videoTimes, int got)> ShowVideoBuyDiamond;
    /// A lucky-draw prize was granted ("DrawItem").
    static inline std::function<void(int itemType, const std::string& addNums)> DrawItem;

    // ---- Attribution tracker -----------------------------------------------------------------------
    /// The revive-three-times mission was finished.
    static inline std::function<void()> AttributionFinishMission;
    /// Loads the tracker's keys and its first-day time; runs inside the saved-progress load, between the
    /// saving box and the shop ad rows.
    static inline std::function<void()> AttributionLoad;

    // ---- Host bridge ---------------------------------------------------------------------------------
    /// Asks the host for a progress snapshot text; empty when there is none.
    static inline std::function<std::string()> GetSnapshotText;

    // ---- Screens and effects -------------------------------------------------------------------------
    /// Starts a burst of `count` pieces of the object template at `templatePath` from the screen centre
    /// to `target` on the sprite layer 110; `onArrive` runs when the burst completes. The credit is
    /// already saved when a burst starts, so `onArrive` only announces it. Unset: `onArrive` runs at once.
    static inline std::function<void(const std::string& templatePath, int count, engine::Vec2 target,
                                     std::function<void()> onArrive)>
        FlyPieces;
    /// Shows the dialogue screen with the opening NPC line (npc 0, a game tip, first click starts, the
    /// text `level_start_npc`) whose closing hides the story screen.
    static inline std::function<void()> ShowFirstNpcTip;

    // ---- Texts ---------------------------------------------------------------------------------------
    /// Title of a mission type 1 to 8 (`TASK_TITLE`[type - 1]).
    static inline std::function<std::string(int type)> TaskTitle;
    /// The "complete" toast suffix (`TASK_COMPLETE`).
    static inline std::function<std::string()> TaskComplete;

    /// Sets every hook back to unset.
    static void Clear() {
        FinishMission = nullptr;
        DiamondRelive = nullptr;
        DiamondExchange = nullptr;
        GotDiamondByVideo = nullptr;
        ShareAndGotDiamond = nullptr;
        ShowVideoDiamondStorage = nullptr;
        ShowVideoBuyDiamond = nullptr;
        DrawItem = nullptr;
        AttributionFinishMission = nullptr;
        AttributionLoad = nullptr;
        GetSnapshotText = nullptr;
        FlyPieces = nullptr;
        ShowFirstNpcTip = nullptr;
        TaskTitle = nullptr;
        TaskComplete = nullptr;
    }
};
