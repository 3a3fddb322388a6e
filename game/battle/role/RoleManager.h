#pragma once
// The player side of the battle: builds the ship's records from the game state and the balance tables,
// keeps the ship and the wingman, and is the only way the rest of the game acts on them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/role/PlayerVO.h"
#include "game/core/Singleton.h"
#include "game/data/GameEnums.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine
class RoleBase;
class Player;
class Wingman;

class RoleManager : public Singleton<RoleManager> {
public:
    static constexpr const char* PLAYER_PATH = "GameObject/Player/player_plane_2";
    static constexpr const char* WINGMAN_PATH = "GameObject/Player/player_wingman";

    /// Main-gun shortest interval for a fire-speed Count.
    static float FireSpeedMaxFor(int count);

    ShooterVO CreateShooterVO() const;
    ShooterVO CreateWeaponVO(int slot) const;
    std::shared_ptr<WeaponVOs> CreateWeaponVO() const;
    PlayerVO CreatePlayerVO() const;

    RoleBase* Spawn(const PlayerVO& vo, engine::Transform* parent);
    Player* LeaderSpawn();
    void LeaderRest();
    void SetWeaponsShooting(bool on);
    void LeaderScale();
    void ContinueLeader(bool protect, bool resumeShooting);
    void PauseLeader(bool enabled, bool disableCollider);
    void LeaderHurt();
    void LeaderDie();
    void Reset(bool touching);
    void ChangeLeaderShooter(ShooterType type, bool replace, bool resumeShooting);
    void ChangeWingmanShooter(ShooterType type);
    void ChangeLeaderWeapon();
    void PauseLeaderWeapon();
    void BattleItemSetSheild(bool on);
    void LeaderDropItems(ItemKind kind);
    Wingman* WingmanSpawn();
    Wingman* SpawnWingman(const PlayerVO& vo, engine::Transform* parent);
    /// Makes the wingman at a level's set-up as a spare, asleep until its item first brings it in.
    void ReserveWingman();
    void WingmanPlay();
    void WingmanPause();
    void WingmanOut();
    bool IsLeaderTouch() const;
    engine::Transform* GetLeader() const;
    Player* GetLeaderObj() const;
    Wingman* GetWingman() const;
    double GetOutputFire() const;

    /// Pick-up items whose effect runs (owned by the items).
    std::vector<void*> ItemsInEffect;

private:
    friend class Singleton<RoleManager>;
    RoleManager() = default;
    engine::GameObject* Cached(std::string_view path) const;

    std::map<std::string, std::uint64_t, std::less<>> _Dic;  // template path -> object id
    std::uint64_t _leader = 0;
    std::uint64_t _wingman = 0;
};
