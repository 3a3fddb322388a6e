#pragma once
// What the economy managers of game/data reach above themselves. GameApp connects both at boot
// (EconomyManagers::Connect); tests connect their fakes.
//
//   DataToServices: analytics report, attribution tracker, host bridge. Implemented by `DataServicesSide`
//                   (game/core/CoreConnections.cpp).
//   DataToScreens:  floating reward bursts and the dialogue screen. Implemented by `ScreensSide`
//                   (game/screens/ScreenConnections.cpp).
#include <functional>
#include <string>

#include "engine/core/Math.h"

class DataToServices {
public:
    virtual ~DataToServices() = default;

    // ---- Analytics event report --------------------------------------------------------------------
    /// A daily mission was finished ("NewFinishMission").
    virtual void FinishMission(int missionType) = 0;
    /// A revive was paid with diamonds ("DiamondRelive").
    virtual void DiamondRelive(int times, float oldDiamond, int cost) = 0;
    /// Diamonds were exchanged for coins ("DiamondExchange").
    virtual void DiamondExchange(int diamonds, float oldDiamond, float gold, float oldGold) = 0;
    /// The main screen's video diamonds were paid ("GotDiamondByVideo").
    virtual void GotDiamondByVideo() = 0;
    /// The daily share reward was paid ("ShareAndGotDiamond").
    virtual void ShareAndGotDiamond(int diamonds, float oldDiamond) = 0;
    /// A saving-box share was taken with a video ("ShowVideoDiamondStorage").
    virtual void ShowVideoDiamondStorage(int diamonds) = 0;
    /// A diamond-shop video was counted ("ShowVideoBuyDiamond"); got is 1 when the row paid.
    virtual void ShowVideoBuyDiamond(int rowNumber, int videoTimes, int got) = 0;
    /// A lucky-draw prize was granted ("DrawItem").
    virtual void DrawItem(int itemType, const std::string& addNums) = 0;

    // ---- Attribution tracker -----------------------------------------------------------------------
    /// The revive-three-times mission was finished.
    virtual void AttributionFinishMission() = 0;
    /// Loads the tracker's keys and its first-day time; runs inside the saved-progress load, between the
    /// saving box and the shop ad rows.
    virtual void AttributionLoad() = 0;

    // ---- Host bridge ---------------------------------------------------------------------------------
    /// The host's progress snapshot text; empty when it keeps none.
    virtual std::string SnapshotText() = 0;
};

class DataToScreens {
public:
    virtual ~DataToScreens() = default;

    /// Starts a burst of `count` pieces of the object template at `templatePath` from the screen centre
    /// to `target` on the sprite layer 110; `onArrive` runs when the burst completes. The credit is
    /// already saved when a burst starts, so `onArrive` only announces it.
    virtual void FlyPieces(const std::string& templatePath, int count, engine::Vec2 target,
                           std::function<void()> onArrive) = 0;
    /// Shows the dialogue screen with the opening NPC line (npc 0, a game tip, first click starts, the
    /// text `level_start_npc`) whose closing hides the story screen.
    virtual void ShowFirstNpcTip() = 0;
};
