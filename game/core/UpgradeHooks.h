#pragma once
// What the upgrade proxies and the task and tutorial commands reach outside the core: the ship and its
// side weapon, the upgrade effect, the floating-coin burst, the widgets of two screens, sounds, the
// analytics report, the rewarded video and the random draws.
//
// The defaults reach what exists today: sounds through AudioManager, the report through
// AnalyticsEventReport, videos through AdManager, draws through engine::Random, and the screens' widgets
// by their child paths in the loaded screen resources. The ship and the effect do nothing until the
// battle installs its own hooks (derive, override, Install); the coin burst goes to
// EconomyHooks::FlyPieces when that is connected, otherwise it lands one second later.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
}

class IUpgradeHooks {
public:
    virtual ~IUpgradeHooks() = default;

    // ---- RoleManager ------------------------------------------------------------------------------
    /// Rebuilds the ship's side weapon after GameData::WeaponID changed.
    virtual void ChangeLeaderWeapon() {}
    /// The ship's local y; the main-gun and side-weapon upgrade effects play at (0, y, 0).
    virtual float LeaderLocalY();

    // ---- EffectManager ------------------------------------------------------------------------------
    /// PlayerUpgradeEffect at a world position with a uniform scale.
    virtual void SpawnUpgradeEffect(engine::Vec3 /*position*/, float /*scale*/) {}

    // ---- ItemSpawnManager ---------------------------------------------------------------------------
    /// FloatByCircle: `count` pieces of the template `templatePath` burst from `start` and fly to
    /// `target`, spreading for `duration` s, under the layer `layerOrder`; `onComplete` runs when the
    /// burst ends (1 s after it starts). Credits are saved before a burst starts: `onComplete` only
    /// announces them.
    virtual void FloatByCircle(const std::string& templatePath, int count, engine::Vec2 start, engine::Vec2 target,
                               float duration, int layerOrder, std::function<void()> onComplete);

    // ---- AudioManager -------------------------------------------------------------------------------
    virtual void PlaySound(const std::string& name);

    // ---- AnalyticsEventReport -----------------------------------------------------------------------
    virtual void CostGold(float coins, const std::string& path);
    virtual void SendShowVedio(const std::string& path);
    virtual void SendUpgrade(const std::string& upgradeType, bool byVideo, int weaponId);
    virtual void GetMissionReward(int missionId, int multiple);

    // ---- AdManager ----------------------------------------------------------------------------------
    /// Plays a rewarded video; `callback` gets true only for a video watched to the end.
    virtual void ShowVideo(const std::string& unitId, const std::string& path, std::function<void(bool)> callback);

    // ---- Random -------------------------------------------------------------------------------------
    /// A uniform integer in [a, b).
    virtual int RandomRange(int a, int b);

    // ---- Screens ------------------------------------------------------------------------------------
    /// World position of the main screen's offline-collector button; none while that screen (or the
    /// button) is not there.
    virtual std::optional<engine::Vec3> OfflineCollectorPos();
    /// The upgrade panel's tab button `tab` (0 to 2); null while the panel is not loaded.
    virtual engine::Button* PropertyTabButton(int tab);
    /// The upgrade panel's `mainPropertyPos`: the world position of tab button 0.
    virtual std::optional<engine::Vec3> MainPropertyPos();
    /// The main tab's upgrade button of row `row` (0 fire speed, 1 fire power); null when not loaded.
    virtual engine::Button* MainUpgradeButton(int row);

    static IUpgradeHooks& Get();
    /// Null puts the defaults back.
    static void Install(std::unique_ptr<IUpgradeHooks> hooks);
};
