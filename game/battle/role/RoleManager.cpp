/*
 * Builds the value records for the main gun and side weapons from game state and balance tables,
 * and passes orders on to the ship and the wingman. Both are held by object id, not by pointer:
 * each order looks its target up in the current scene and does nothing if it is not found.
 * LeaderSpawn has to come before WingmanSpawn, which copies its set-up from the ship's own record.
 * Objects are kept by template path and used again, so a second spawn wakes the old object if the
 * scene still has it.
 */
#include "game/battle/role/RoleManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/battle/role/Player.h"
#include "game/battle/BattleConnections.h"
#include "game/battle/Spares.h"
#include "game/battle/role/Wingman.h"
#include "game/battle/role/BattleLayer.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameUtils.h"
#include "game/data/ResetRegistry.h"

float RoleManager::FireSpeedMaxFor(int count) {
    // Sorted by bound, because the first match wins. A bound belongs to the next step: Count 19
    // gives 0.0769, Count 20 gives 0.0714.
    static constexpr std::array<std::pair<int, float>, 11> kCaps = {{{20, 0.0769f},
                                                                     {40, 0.0714f},
                                                                     {60, 0.0667f},
                                                                     {80, 0.0625f},
                                                                     {100, 0.0588f},
                                                                     {120, 0.0556f},
                                                                     {140, 0.0526f},
                                                                     {160, 0.05f},
                                                                     {180, 0.0476f},
                                                                     {200, 0.0455f},
                                                                     {220, 0.04f}}};
    for (const auto& [bound, cap] : kCaps)
        if (count < bound) return cap;
    // Reached from Count 220 upwards, the shortest interval there is.
    return 0.0357f;
}

// Fields not set here, such as FireScale and FireDistance, stay 0. Callers that want another
// pattern overwrite Type afterwards.
ShooterVO RoleManager::CreateShooterVO() const {
    const FireSpeedStruct speed = GameData::GetFireSpeedData();
    const FirePowerStruct power = GameData::GetFirePowerData();
    ShooterVO vo;
    vo.FireBulletCount = static_cast<float>(speed.Count);
    vo.FirePower = GameUtils::UnitToFloat(power.Power);
    vo.BulletMoveSpeed = 0.35f;
    vo.Type = ShooterType::Change;
    vo.FireSpeedMax = FireSpeedMaxFor(speed.Count);
    return vo;
}

ShooterVO RoleManager::CreateWeaponVO(int slot) const {
    ShooterVO vo;
    const auto& weapons = ConfigManager::Instance().WeaponJson;
    const auto& levels = ConfigManager::Instance().WeaponLevelJson;
    const int id = GameData::WeaponID;
    // An id outside the table, including a negative one for no weapon, yields a default record
    // rather than an out-of-range read.
    if (id < 0 || id >= static_cast<int>(weapons.size())) return vo;
    const WeaponStruct& w = weapons[static_cast<size_t>(id)];
    int propLevel, powerLevel;
    // A weapon on trial is built at its maximum levels instead of the player's own. This holds
    // only while the trial id is also the selected weapon.
    const bool trial = (GameData::MaxWeaponState == 1 || GameData::MaxWeaponState == 2 || GameData::MaxWeaponState == 4) &&
                       GameData::TempWeaponID == id;
    if (trial && w.LevelMax.size() >= 2) {
        // LevelMax counts from 1 and rows from 0, so a maximum of 10 reads row 9.
        propLevel = w.LevelMax[0] - 1;
        powerLevel = w.LevelMax[1] - 1;
    } else {
        propLevel = GameData::GetWeaponLevel(2 * id, 0);
        powerLevel = GameData::GetWeaponLevel(2 * id, 1);
    }
    // Levels outside the table are clamped to its first or last row, so a maximum of 0, giving -1,
    // reads row 0. An empty table gives a default row.
    auto row = [&levels](int i) {
        if (levels.empty()) return WeaponLevelStruct{};
        i = std::clamp(i, 0, static_cast<int>(levels.size()) - 1);
        return levels[static_cast<size_t>(i)];
    };
    const WeaponLevelStruct p = row(propLevel);
    const WeaponLevelStruct q = row(powerLevel);
    const auto f = [](double d) { return static_cast<float>(d); };
    // Power comes from the power-level row q, scale and similar properties from the row p, and the
    // rest from the weapon itself. Each weapon id has its own numbered columns in the shared level
    // table.
    switch (id) {
        case 0:
            vo = {.FirePower = GameUtils::UnitToFloat(q.FirePower_1), .BulletMoveSpeed = f(w.BulletSpeed),
                  .FireScale = f(p.FireScale_1), .FireDistance = f(w.FireDistance), .Type = ShooterType::GreenBall};
            break;
        case 1:
            vo = {.FirePower = GameUtils::UnitToFloat(q.FirePower_2), .BulletMoveSpeed = f(w.BulletSpeed),
                  .FireDistance = f(p.FireDistance_2), .Type = ShooterType::Angle};
            break;
        case 2:
            vo = {.FirePower = GameUtils::UnitToFloat(q.FirePower_3), .FireScale = f(p.FireWide_3),
                  .FireDistance = f(w.FireDistance), .Type = ShooterType::Defense};
            break;
        case 3:
            vo = {.FirePower = GameUtils::UnitToFloat(q.FirePower_4), .BulletMoveSpeed = f(w.BulletSpeed),
                  .FireScale = f(p.FireScale_4), .FireDistance = f(w.FireDistance), .Type = ShooterType::Follow};
            break;
        case 4:
            vo = {.FirePower = GameUtils::UnitToFloat(q.FirePower_5), .BulletMoveSpeed = f(w.BulletSpeed),
                  .FireScale = f(p.FireScale_5), .NetScale = f(p.FireNetScale_5), .FireDistance = f(w.FireDistance),
                  .Type = ShooterType::Thunder};
            break;
        default: break;
    }
    // These three fields must follow the switch, since each case assigns a whole new record and
    // would wipe them.
    vo.IsInterval = w.FireDistanceOffset == 1;
    // Slot 0 gets no offset and slot 1 half the distance: with FireDistance 0.4 the offsets are 0
    // and 0.2.
    vo.FireDistanceOffset = vo.FireDistance * 0.5f * static_cast<float>(slot);
    vo.Dir = static_cast<float>(GameUtils::GetDir(slot));
    return vo;
}

// Never null, and a new pair on each call, so records handed out earlier do not change. The null
// that means no side weapon is left to CreatePlayerVO.
std::shared_ptr<WeaponVOs> RoleManager::CreateWeaponVO() const {
    auto w = std::make_shared<WeaponVOs>();
    (*w)[0] = CreateWeaponVO(0);
    (*w)[1] = CreateWeaponVO(1);
    return w;
}

PlayerVO RoleManager::CreatePlayerVO() const {
    PlayerVO vo;
    vo.name = PLAYER_PATH;
    vo.shooter = CreateShooterVO();
    if (GameData::WeaponID >= 0) vo.weapons = CreateWeaponVO();
    return vo;
}

// Null when the path was never made, no scene is current, or the scene no longer finds the id.
// Callers then build a new object and overwrite the stale entry.
engine::GameObject* RoleManager::Cached(std::string_view path) const {
    auto it = _Dic.find(path);
    if (it == _Dic.end() || !engine::Scene::HasCurrent()) return nullptr;
    return engine::Scene::Current().FindById(it->second);
}

// A re-used object keeps its old parent here; the caller's Init attaches it to the layer.
RoleBase* RoleManager::Spawn(const PlayerVO& vo, engine::Transform* parent) {
    engine::GameObject* go = Cached(vo.name);
    if (go) {
        go->SetActive(true);
    } else {
        go = engine::Templates::Instantiate(vo.name, parent);
        if (!go) return nullptr;
        _Dic[vo.name] = go->GetInstanceID();
    }
    return go->GetComponent<RoleBase>();
}

Player* RoleManager::LeaderSpawn() {
    const PlayerVO vo = CreatePlayerVO();
    engine::Transform* layer = BattleLayer::Sprite();
    auto* leader = dynamic_cast<Player*>(Spawn(vo, layer));
    if (!leader) return nullptr;
    // The id is stored only once the object has proved to be a Player, so GetLeaderObj does not
    // pick up a failed spawn.
    _leader = leader->gameObject().GetInstanceID();
    leader->Init(vo, layer);
    leader->SetShooter(vo.shooter, false);
    return leader;
}

Player* RoleManager::GetLeaderObj() const {
    if (!_leader || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_leader);
    return go ? go->GetComponent<Player>() : nullptr;
}

engine::Transform* RoleManager::GetLeader() const {
    Player* p = GetLeaderObj();
    return p ? &p->transform() : nullptr;
}

Wingman* RoleManager::GetWingman() const {
    if (!_wingman || !engine::Scene::HasCurrent()) return nullptr;
    engine::GameObject* go = engine::Scene::Current().FindById(_wingman);
    return go ? go->GetComponent<Wingman>() : nullptr;
}

void RoleManager::LeaderRest() {
    Player* p = GetLeaderObj();
    if (!p) return;
    const PlayerVO vo = CreatePlayerVO();
    p->SetShooter(vo.shooter, false);
    p->SetWeapon(vo.weapons, false);
    // Firing restarts here only if the ship had been disabled; an enabled ship just gets the new
    // records.
    ContinueLeader(false, true);
}

void RoleManager::SetWeaponsShooting(bool on) {
    if (Player* p = GetLeaderObj()) {
        p->SetShootWeaponState(false);
        p->SetWeaponsSetShooting(on);
    }
}

void RoleManager::LeaderScale() {
    if (Player* p = GetLeaderObj()) p->ZoomOut();
}

void RoleManager::ContinueLeader(bool protect, bool resumeShooting) {
    Player* p = GetLeaderObj();
    if (!p) return;
    // Read before SetEnabled(true), which would hide whether the ship had been paused.
    const bool wasEnabled = p->enabled();
    p->SetEnabled(true);
    // Protection returns early, so resumeShooting has no effect together with protect.
    if (protect) {
        p->Protect();
        return;
    }
    if (!wasEnabled && resumeShooting) {
        p->ResetShoot();
    } else if (!resumeShooting) {
        // Clears both the touch and the weapon-firing flag, so the ship comes back as if the
        // finger were lifted.
        p->SetTouchState(false);
    }
}

// Despite the name, enabled is the state the ship is left in. With disableCollider the collider
// takes the same value, so (false, true) turns both off and (true, true) leaves both on.
void RoleManager::PauseLeader(bool enabled, bool disableCollider) {
    Player* p = GetLeaderObj();
    if (!p) return;
    p->SetShooting(false);
    p->SetEnabled(enabled);
    p->StopFade();
    p->SetWeaponsSetShooting(false);
    if (disableCollider) p->SetCollider2DEnable(enabled);
}

void RoleManager::LeaderHurt() {
    if (Player* p = GetLeaderObj()) p->Hurt();
}

void RoleManager::LeaderDie() {
    if (Player* p = GetLeaderObj()) p->Die();
}

void RoleManager::Reset(bool touching) {
    if (Player* p = GetLeaderObj()) p->Reset(touching);
}

void RoleManager::ChangeLeaderShooter(ShooterType type, bool /*replace*/, bool resumeShooting) {
    Player* p = GetLeaderObj();
    if (p) {
        // Only a gun that was firing fires on, and never behind the revive offer or after the level.
        const bool wasFiring = p->shootingRoutines() > 0;
        // Built afresh so that the new pattern carries the current fire speed and power; only the
        // type is replaced.
        ShooterVO vo = CreateShooterVO();
        vo.Type = type;
        p->SetShooter(vo, true);
        p->SetShooting(false);
        if (resumeShooting && wasFiring && !GameData::IsDie && !p->PlayerDead() &&
            GameData::GameState == GameStateType::Gaming)
            p->ResetShoot();
    }
    // Outside the check on the ship, so the wingman's pattern changes even when no ship is found.
    ChangeWingmanShooter(type);
}

void RoleManager::ChangeWingmanShooter(ShooterType type) {
    Wingman* w = GetWingman();
    // A wingman that is not active keeps its old pattern.
    if (!w || !w->gameObject().activeSelf()) return;
    const bool wasFiring = w->shootingRoutines() > 0;
    ShooterVO vo = CreateShooterVO();
    vo.Type = type;
    w->SetShooter(vo, true);
    // A paused wingman (the revive offer) stays silent with its new pattern.
    if (!wasFiring) w->SetShooting(false);
}

void RoleManager::ChangeLeaderWeapon() {
    if (Player* p = GetLeaderObj()) p->ChangeWeapon(CreateWeaponVO());
}

void RoleManager::PauseLeaderWeapon() {
    if (Player* p = GetLeaderObj()) p->SetWeaponsSetShooting(false);
}

void RoleManager::BattleItemSetSheild(bool on) {
    if (Player* p = GetLeaderObj()) p->ShieldItemActive(on);
}

void RoleManager::LeaderDropItems(ItemKind kind) {
    Player* p = GetLeaderObj();
    if (!p) return;
    const engine::Vec3 lp = p->transform().localPosition();
    BattleConnections::Items().SpawnItem({lp.x, lp.y, 0}, static_cast<int>(kind), {0, 1}, true);
}

Wingman* RoleManager::WingmanSpawn() {
    Player* p = GetLeaderObj();
    if (!p) return nullptr;
    // The ship's own record, not a fresh one from CreatePlayerVO, so without a ship there is no
    // wingman.
    const PlayerVO& vo = p->GetPlayerVO();
    engine::Transform* layer = BattleLayer::Sprite();
    Wingman* w = SpawnWingman(vo, layer);
    if (!w) return nullptr;
    // From here on GetWingman finds it. A reserved wingman is known only by its path, so play,
    // pause and out orders pass it by until this point.
    _wingman = w->gameObject().GetInstanceID();
    w->Init(vo, layer);
    w->SetShooter(vo.shooter, false);
    return w;
}

Wingman* RoleManager::SpawnWingman(const PlayerVO& /*vo*/, engine::Transform* parent) {
    engine::GameObject* go = Cached(WINGMAN_PATH);
    if (go && spares::IsSpare(*go)) {
        go->transform().SetParent(parent, false);  // wakes where a new one would have been made
    } else if (go) {
        go->SetActive(true);
    } else {
        go = engine::Templates::Instantiate(WINGMAN_PATH, parent);
        if (!go) return nullptr;
        _Dic[WINGMAN_PATH] = go->GetInstanceID();
    }
    return go->GetComponent<Wingman>();
}

void RoleManager::ReserveWingman() {
    // One wingman is enough for the scene, so an existing one, spare or used, is kept.
    if (Cached(WINGMAN_PATH)) return;
    engine::GameObject* go = spares::Make(WINGMAN_PATH);
    if (!go) return;
    // A template without the Wingman component is dropped before its id is stored; otherwise
    // SpawnWingman would find the object and return null each time.
    if (!go->GetComponent<Wingman>()) {
        engine::GameObject::Destroy(go);
        return;
    }
    _Dic[WINGMAN_PATH] = go->GetInstanceID();
}

void RoleManager::WingmanPlay() {
    if (Wingman* w = GetWingman()) w->SetShooting(true);
}

void RoleManager::WingmanPause() {
    if (Wingman* w = GetWingman()) w->SetShooting(false);
}

void RoleManager::WingmanOut() {
    if (Wingman* w = GetWingman()) w->Stop();
}

bool RoleManager::IsLeaderTouch() const {
    Player* p = GetLeaderObj();
    return p && p->isTouch();
}

// Bullet count times converted power: a Count of 40 at power 2.5 gives 100.
double RoleManager::GetOutputFire() const {
    const float count = static_cast<float>(GameData::GetFireSpeedData().Count);
    const float power = GameUtils::UnitToFloat(GameData::GetFirePowerData().Power);
    return static_cast<double>(count * power);
}

namespace {
// Registered during static initialisation; the constant exists only for that side effect, hence
// maybe_unused. The reset goes into the kBattle group, as the ids kept here belong to one battle's
// objects.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kBattle, "RoleManager", [] { RoleManager::ResetInstance(); });
}  // namespace
