#pragma once
// What the application core reaches above itself. GameApp connects both at boot
// (GameFacade::Connect); tests connect their fakes through GameOptions::fakes. Also the services' side
// of the data managers' DataToServices, which the core builds because it lies above the services.
//
//   CoreToBattle:  the virus facade, the ship, the bullet pool, the effects and the reward bursts.
//                  Implemented by `BattleSide` (game/battle/BattleConnections.cpp).
//   CoreToScreens: the screens' registration, their widgets that the upgrade and tutorial flows point
//                  at, and the dialogue screen. Implemented by `ScreensSide`
//                  (game/screens/ScreenConnections.cpp).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/ConfigStructs.h"
#include "game/data/DataConnections.h"
#include "game/data/GameEnums.h"

namespace engine {
class Button;
}

class CoreToBattle {
public:
    virtual ~CoreToBattle() = default;

    // ---- BallManager --------------------------------------------------------------------------------
    virtual void BallInit(int curLevel, const LevelStruct& row) = 0;
    virtual void BallStart() = 0;
    virtual void BallClean() = 0;
    virtual void BallPause() = 0;
    virtual void BallContinue() = 0;
    virtual void BallStop() = 0;

    // ---- RoleManager --------------------------------------------------------------------------------
    virtual void RoleReset(bool full) = 0;
    virtual void LeaderSpawn() = 0;
    virtual void LeaderRest() = 0;
    virtual void SetWeaponsShooting(bool on) = 0;
    virtual void LeaderScale() = 0;
    virtual void PauseLeader(bool a, bool b) = 0;
    virtual void LeaderHurt() = 0;
    virtual void WingmanPause() = 0;
    virtual void LeaderDropItems(ItemKind kind) = 0;
    virtual void ContinueLeader(bool a, bool b) = 0;
    virtual void WingmanPlay() = 0;
    virtual void WingmanOut() = 0;
    /// Rebuilds the ship's side weapon after GameData::WeaponID changed.
    virtual void ChangeLeaderWeapon() = 0;
    /// The ship's local y; the main-gun and side-weapon upgrade effects play at (0, y, 0).
    virtual float LeaderLocalY() = 0;

    // ---- BulletManager, GameItemManager, EffectManager ---------------------------------------------
    virtual void BulletClean() = 0;
    /// Every pick-up item off the field.
    virtual void CleanAllItems() = 0;
    /// Registers effect action `actionClass` under `id`; the effect manager keeps the first one.
    virtual void AddEffAction(int id, const char* actionClass) = 0;
    /// The upgrade flash (PlayerUpgradeEffect) at a world position with a uniform scale.
    virtual void SpawnUpgradeEffect(engine::Vec3 position, float scale) = 0;

    // ---- Reward bursts ------------------------------------------------------------------------------
    /// FloatByCircle: `count` pieces of the template `templatePath` burst from `start` and fly to
    /// `target`, spreading for `duration` s, under the layer `layerOrder`; `onComplete` runs when the
    /// burst ends (1 s after it starts). Credits are saved before a burst starts: `onComplete` only
    /// announces them.
    virtual void FloatByCircle(const std::string& templatePath, int count, engine::Vec2 start, engine::Vec2 target,
                               float duration, int layerOrder, std::function<void()> onComplete) = 0;
};

class UIManager;

class CoreToScreens {
public:
    virtual ~CoreToScreens() = default;

    /// Registers every screen's view with the view manager (start-up, once).
    virtual void RegisterViews(UIManager& ui, bool iphone) = 0;
    /// The tester panel, registered when the build is a tester build.
    virtual void RegisterTestView(UIManager& ui) = 0;
    /// The tutorial screen, registered while the tutorial runs.
    virtual void RegisterTutorialView(UIManager& ui) = 0;

    /// Whether the view of `viewKey` is still an interim screen (game/screens/InterimScreens.h): the
    /// flows that own such a screen do its job without showing it.
    virtual bool IsInterim(const std::string& viewKey) = 0;

    /// World position of the main screen's offline-collector button; none while that screen (or the
    /// button) is not there.
    virtual std::optional<engine::Vec3> OfflineCollectorPos() = 0;
    /// The upgrade panel's tab button `tab` (0 to 2); null while the panel is not loaded.
    virtual engine::Button* PropertyTabButton(int tab) = 0;
    /// The upgrade panel's `mainPropertyPos`: the world position of tab button 0.
    virtual std::optional<engine::Vec3> MainPropertyPos() = 0;
    /// The main tab's upgrade button of row `row` (0 fire speed, 1 fire power); null when not loaded.
    virtual engine::Button* MainUpgradeButton(int row) = 0;
};


/// The services' answer to the data managers: the analytics event report, the attribution tracker and
/// the host bridge.
class DataServicesSide final : public DataToServices {
public:
    void FinishMission(int missionType) override;
    void DiamondRelive(int times, float oldDiamond, int cost) override;
    void DiamondExchange(int diamonds, float oldDiamond, float gold, float oldGold) override;
    void GotDiamondByVideo() override;
    void ShareAndGotDiamond(int diamonds, float oldDiamond) override;
    void ShowVideoDiamondStorage(int diamonds) override;
    void ShowVideoBuyDiamond(int rowNumber, int videoTimes, int got) override;
    void DrawItem(int itemType, const std::string& addNums) override;
    void AttributionFinishMission() override;
    void AttributionLoad() override;
    std::string SnapshotText() override;
};
