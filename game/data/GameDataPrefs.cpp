// Saved progress: the load routine and the saving setters of GameData. Every setter writes its key before
// it returns; a coin change writes before it notifies so listeners read the new value.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"

using engine::Prefs;

namespace {
// Moves the player's progress between the preference store and GameData's static fields.
// InitPlayerPrefs fills the fields at start, passing counters, amounts, times and table rows
// through the range helpers here, and runs the other managers' loaders at fixed points between
// them. The config tables must be loaded before it, because their sizes give the upper limits.
// From then on the setters change a field and its key together, while ResetToDefaults changes
// memory alone. Range checks happen mainly at load, so most setters store what the caller passes.
std::string Index(const char* prefix, int i) { return prefix + std::to_string(i); }

// What a saved value may hold. Anything else (a damaged or edited store) is clamped at load with one
// error line, so no later sum can overflow and no level can point past its table.
constexpr int kMaxCounter = 1000000000;              // plays, fails, videos, upgrades: far above real counts
// Two full holdings add up to 2e30, far below the float limit of about 3.4e38.
constexpr float kMaxAmount = 1e30f;                   // coins and diamonds: any sum with them stays finite
constexpr std::int64_t kMaxTimeMs = 32503680000000;  // saved moments: up to 3000-01-01 00:00 UTC
// The same latest moment counted in DateTime ticks, because TaskTime is kept in ticks while the
// other saved moments are in Unix milliseconds.
constexpr std::int64_t kMaxTicks = kMaxTimeMs * DateTime::TicksPerMillisecond + DateTime::UnixEpochTicks;

// Returns the stored value limited to lo ... hi; a stored SlotProgress of 9 with limits 0 and 5
// comes back as 5. The store itself is not corrected, so the error line returns at each load until
// a setter writes the key.
int CheckedInt(const char* key, int stored, int lo, int hi) {
    // std::clamp needs its lower bound not above the upper one, so hi is raised to lo if a caller
    // passes them crossed.
    int v = std::clamp(stored, lo, std::max(lo, hi));
    if (v != stored)
        engine::Log::Error("stored " + std::string(key) + " " + std::to_string(stored) + " is outside " +
                           std::to_string(lo) + " ... " + std::to_string(hi) + ", using " + std::to_string(v));
    return v;
}

int LoadCounter(const char* key, int def) { return CheckedInt(key, Prefs::GetInt(key, def), 0, kMaxCounter); }

// A level is a row of its table; without the table loaded only the lower bound is known.
int LoadRow(const char* key, std::size_t rows) {
    // With 30 rows the top is 29, so a stored 40 becomes 29. The empty case is split off because a
    // top of -1 would turn the player's level into 0.
    int top = rows == 0 ? kMaxCounter : static_cast<int>(rows) - 1;
    return CheckedInt(key, Prefs::GetInt(key, 0), 0, top);
}

float LoadAmount(const char* key) {
    float stored = Prefs::GetFloat(key, 0);
    // NaN and infinity are sorted out before the clamp, since std::clamp would hand a NaN straight
    // back. An infinite amount becomes 0, not the maximum.
    float v = std::isfinite(stored) ? std::clamp(stored, 0.0f, kMaxAmount) : 0.0f;
    // A NaN equals nothing, so this test reports it as well.
    if (!(v == stored))
        engine::Log::Error("stored " + std::string(key) + " " + std::to_string(stored) + " is outside 0 ... 1e30, using " +
                           std::to_string(v));
    return v;
}

// Serves both units: the caller passes kMaxTicks or kMaxTimeMs as the limit to match the key.
// Negative moments become 0.
std::int64_t CheckedTime(const std::string& key, std::int64_t stored, std::int64_t hi) {
    std::int64_t v = std::clamp<std::int64_t>(stored, 0, hi);
    if (v != stored)
        engine::Log::Error("stored " + key + " " + std::to_string(stored) + " is outside 0 ... " + std::to_string(hi) +
                           ", using " + std::to_string(v));
    return v;
}

// Sums of saved counters saturate instead of wrapping.
int SatAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then limited:
    // 2147483647 + 1 stays 2147483647.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A stored weapon id that the table does not have is read as the nearest one it has (-1 = none).
int CheckedWeaponId(int stored) {
    const auto& weapons = ConfigManager::Instance().WeaponJson;
    // An empty table gives last = -1, so every stored id then reads as no weapon. This differs
    // from LoadRow, which keeps the stored level when its table is empty.
    int last = static_cast<int>(weapons.size()) - 1;
    int id = std::clamp(stored, -1, std::max(last, -1));
    if (id != stored)
        engine::Log::Error("stored WeaponID " + std::to_string(stored) + " is outside the Weapon table, using " +
                           std::to_string(id));
    return id;
}

// A stored property level past its weapon's top level (or the WeaponLevel table) is read as that top level.
int CheckedWeaponLevel(int index, int stored) {
    const ConfigManager& c = ConfigManager::Instance();
    // Without the level table there is no limit to apply, so the stored number is returned
    // untouched, even a negative one.
    if (c.WeaponLevelJson.empty()) return stored;
    int top = static_cast<int>(c.WeaponLevelJson.size()) - 1;
    // Reverses the index 2 x weapon + property: index 7 is weapon 3, property 1.
    size_t weapon = static_cast<size_t>(index / 2);
    size_t property = static_cast<size_t>(index % 2);
    // LevelMax counts levels, so the last usable index is one less: a LevelMax of 20 with a 50-row
    // table gives a top of 19. A weapon or property without an entry is limited by the table
    // alone.
    if (weapon < c.WeaponJson.size() && property < c.WeaponJson[weapon].LevelMax.size())
        top = std::min(top, c.WeaponJson[weapon].LevelMax[property] - 1);
    // A LevelMax of 0 makes top -1; raising it to 0 keeps the clamp bounds in order and yields
    // level 0.
    int level = std::clamp(stored, 0, std::max(top, 0));
    if (level != stored)
        engine::Log::Error("stored WeaponLevel_" + std::to_string(index) + " " + std::to_string(stored) +
                           " is outside its table, using " + std::to_string(level));
    return level;
}
}  // namespace

std::int64_t GameData::GetLongPref(const std::string& key, std::int64_t def) {
    // The default travels through the store as text, so a missing key parses back to def with no
    // warning.
    std::string text = Prefs::GetString(key, std::to_string(def));
    std::int64_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both tests are needed: from_chars reads "12x" as 12 without an error and merely stops at the
    // x. Empty text and numbers beyond 64 bits set the error code.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        engine::Log::Warn("preference " + key + " is not a decimal integer: \"" + text + "\"");
        return def;
    }
    return v;
}

void GameData::SetLongPref(const std::string& key, std::int64_t value) { Prefs::SetString(key, std::to_string(value)); }

// Order matters: each loader call sees just the fields read above it. Keys that count table rows
// are checked against the tables as they are at this moment.
void GameData::InitPlayerPrefs() {
    const ConfigManager& tables = ConfigManager::Instance();
    // The key is inverted, 0 meaning on, so a player without the key starts with music.
    IsMusice = Prefs::GetInt("IsMusice", 0) == 0;
    CurLevel = LoadRow("CurLevel", tables.LevelJson.size());
    CurCoin = LoadAmount("CurCoin");
    CurDiamond = LoadAmount("CurDiamond");
    CurHeart = LoadCounter("CurHeart", 1);
    PlayerType = Prefs::GetInt("PlayerType", 0);
    FailCount = LoadCounter("FailCount", 0);
    UpGradeFireSpeedCount = LoadCounter("UpGradeFireSpeedCount", 0);
    UpGradeFirePowerCount = LoadCounter("UpGradeFirePowerCount", 0);
    UpGradeOfflineCount = LoadCounter("UpGradeOfflineCount", 0);
    GradeState = Prefs::GetInt("GradeState", 0);
    OpenWeaponCount = LoadCounter("OpenWeaponCount", 0);
    ShakeFlag = Prefs::GetInt("ShakeFlag", 0);
    TutorialState = Prefs::GetInt("TutorialState", 0);
    ActualLevelReject = Prefs::GetInt("ActualLevelReject", -1);
    IsEvaluate = Prefs::GetInt("IsEvaluate", 0);
    TaskLock = Prefs::GetInt("TaskLock", 0);
    TaskFirePowerCost = Prefs::GetString("TaskFirePowerCost", "0");
    TaskRefresh = LoadCounter("TaskRefresh", 0);
    TaskTime = CheckedTime("TaskTime", GetLongPref("TaskTime", 0), kMaxTicks);
    RefreshTime = CheckedTime("RefreshTime", GetLongPref("RefreshTime", 0), kMaxTimeMs);
    ShowVideoTimes = LoadCounter("ShowVideoTimes", 0);

    // Runs while weapon, upgrade, offline and slot fields still hold their values from before the
    // load; level, coins, counters and task fields are already in place.
    if (Loaders.DailyManagers) Loaders.DailyManagers();

    FireSpeedLevel = LoadRow("FireSpeedLevel", tables.FireSpeedJson.size());
    FirePowerLevel = LoadRow("FirePowerLevel", tables.FirePowerJson.size());
    WeaponID = CheckedWeaponId(Prefs::GetInt("WeaponID", -1));
    // The previous weapon belongs to the run state and has no key here, so it starts equal to the
    // loaded weapon.
    PreWeaponID = WeaponID;
    for (int i = 0; i < WEAPON_LEVEL_COUNT; ++i)
        WeaponLevels[static_cast<size_t>(i)] = CheckedWeaponLevel(i, Prefs::GetInt(Index("WeaponLevel_", i), 0));
    for (int i = 0; i < WEAPON_COUNT; ++i)
        WeaponMaxLevelFree[static_cast<size_t>(i)] = Prefs::GetInt(Index("WeaponMaxLevelFree_", i), 1);
    CoinCountLevel = LoadRow("CoinCountLevel", tables.CoinLevelJson.size());
    CoinOffLineLevel = LoadRow("CoinOffLineLevel", tables.CoinLevelJson.size());
    OfflineTimeRecord = CheckedTime("OfflineTimeRecord", GetLongPref("OfflineTimeRecord", 0), kMaxTimeMs);
    SlotProgress = CheckedInt("SlotProgress", Prefs::GetInt("SlotProgress", 0), 0, SLOT_MAXPROGRESS);

    // From here on all the progress fields loaded above are set, so these loaders may read them.
    // LateManagers comes last and can use the records the two before it create.
    if (Loaders.BattleItemData) Loaders.BattleItemData();
    if (Loaders.NpcData) Loaders.NpcData();
    if (Loaders.LateManagers) Loaders.LateManagers();
}

// A negative delta spends coins. No lower limit is applied on this path, so the caller checks that
// the holding covers the price.
void GameData::AddCurCoin(float delta) { SetCurCoin(CurCoin + delta); }

void GameData::SetCurCoin(float value) {
    // A sum past the largest amount saturates; a NaN never replaces the holding.
    if (std::isnan(value)) {
        engine::Log::Error("SetCurCoin: not a number, the holding stays " + std::to_string(CurCoin));
        // The old holding goes through the normal path, so the key is still written and the
        // listeners are still notified.
        value = CurCoin;
    }
    CurCoin = std::min(value, kMaxAmount);
    Prefs::SetFloat("CurCoin", CurCoin);
    Send("SET_COIN");
    Send("PROPERTY_GOLD_REFRESH_GUIDE");
}

void GameData::SetCurDiamond(float value) {
    if (std::isnan(value)) {
        engine::Log::Error("SetCurDiamond: not a number, the holding stays " + std::to_string(CurDiamond));
        value = CurDiamond;
    }
    CurDiamond = std::min(value, kMaxAmount);
    Prefs::SetFloat("CurDiamond", CurDiamond);
    Send("SET_DIAMOND");
}

void GameData::SetCurHeartCount(int n) {
    CurHeart = n;
    Prefs::SetInt("CurHeart", CurHeart);
    Send("SET_HEART");
}

void GameData::AddCurLevel(int n) {
    // The test uses the level before the step: with 10 rows, a step of 1 takes 8 to 9, and 9 then
    // stays. An empty table gives -1 here, so the level does not move. The key is written in
    // either case.
    if (CurLevel < static_cast<int>(ConfigManager::Instance().LevelJson.size()) - 1) CurLevel = SatAdd(CurLevel, n);
    Prefs::SetInt("CurLevel", CurLevel);
}

// Stores the row index unchecked; a level past the table is pulled back by LoadRow at the next
// load.
void GameData::SetCurLevel(int level) {
    CurLevel = level;
    Prefs::SetInt("CurLevel", CurLevel);
}

// Takes a step, not a target level: at level 4, a delta of 1 stores 5. SatAdd only prevents
// integer wrap-around; the top row of the table is not checked here, nor in the three setters
// below.
void GameData::SetFireSpeed(int delta) {
    FireSpeedLevel = SatAdd(FireSpeedLevel, delta);
    Prefs::SetInt("FireSpeedLevel", FireSpeedLevel);
}

void GameData::SetFirePower(int delta) {
    FirePowerLevel = SatAdd(FirePowerLevel, delta);
    Prefs::SetInt("FirePowerLevel", FirePowerLevel);
}

void GameData::SetCoinCountLevel(int delta) {
    CoinCountLevel = SatAdd(CoinCountLevel, delta);
    Prefs::SetInt("CoinCountLevel", CoinCountLevel);
}

// Steps through the same CoinLevel table as CoinCountLevel, but with its own position and key.
void GameData::SetCoinOffLineLevel(int delta) {
    CoinOffLineLevel = SatAdd(CoinOffLineLevel, delta);
    Prefs::SetInt("CoinOffLineLevel", CoinOffLineLevel);
}

void GameData::SetWeaponID(int id, bool save) {
    WeaponID = id;
    // Without save the change lasts for this process only, and the next load returns to the last
    // id written.
    if (save) Prefs::SetInt("WeaponID", WeaponID);
}

void GameData::SetWeaponLevel(int delta, int weapon, int property) {
    int index = 2 * weapon + property;
    // The property needs its own check: weapon 0 with property 2 would give index 2, which is a
    // valid slot but belongs to weapon 1.
    if (weapon < 0 || weapon >= WEAPON_COUNT || property < 0 || property > 1) {
        engine::Log::Error("SetWeaponLevel: no weapon property " + std::to_string(weapon) + "/" + std::to_string(property));
        return;
    }
    WeaponLevels[static_cast<size_t>(index)] = SatAdd(WeaponLevels[static_cast<size_t>(index)], delta);
    Prefs::SetInt(Index("WeaponLevel_", index), WeaponLevels[static_cast<size_t>(index)]);
}

// Ends the trial by storing 1, the same value a missing key loads as. An unknown weapon is ignored
// without a log line.
void GameData::SetWeaponMaxLevelFree(int weapon) {
    if (weapon < 0 || weapon >= WEAPON_COUNT) return;
    WeaponMaxLevelFree[static_cast<size_t>(weapon)] = 1;
    Prefs::SetInt(Index("WeaponMaxLevelFree_", weapon), 1);
}

void GameData::SetOpenWeaponCount(int n) {
    OpenWeaponCount = n;
    Prefs::SetInt("OpenWeaponCount", OpenWeaponCount);
}

void GameData::SetFailCount(int n) {
    FailCount = n;
    Prefs::SetInt("FailCount", FailCount);
}

void GameData::AddFailCount(int n) { SetFailCount(SatAdd(FailCount, n)); }

void GameData::SetTutorialStat(TutorialStateType state) {
    // The enumerator's number is the saved format, so renumbering TutorialStateType would change
    // the meaning of existing saves.
    TutorialState = static_cast<int>(state);
    Prefs::SetInt("TutorialState", TutorialState);
}

void GameData::SetTutorial() {
    // The switch goes one way, from 0 to 1, after which IsTutorial() is false. Repeated calls
    // write nothing.
    if (PlayerType != 0) return;
    PlayerType = 1;
    Prefs::SetInt("PlayerType", PlayerType);
}

void GameData::SetIsMusice(bool on) {
    IsMusice = on;
    // Written inverted to match the load, where 0 means on.
    Prefs::SetInt("IsMusice", on ? 0 : 1);
}

void GameData::SetShake() {
    // Toggles rather than sets; any value other than 0 counts as off and becomes 0.
    ShakeFlag = ShakeFlag == 0 ? 1 : 0;
    Prefs::SetInt("ShakeFlag", ShakeFlag);
}

void GameData::SetGradeState(int v) {
    GradeState = v;
    Prefs::SetInt("GradeState", GradeState);
}

// Takes no value: the caller assigns ActualLevelReject first, and this call saves it.
// SetIsEvaluate below works the same way.
void GameData::SetActualLevelReject() { Prefs::SetInt("ActualLevelReject", ActualLevelReject); }

void GameData::SetIsEvaluate() { Prefs::SetInt("IsEvaluate", IsEvaluate); }

// Expects DateTime ticks, unlike SetRefreshTime, which takes milliseconds. Mixing them would put
// the value on the wrong scale for the check at load.
void GameData::SetTaskTime(std::int64_t ticks) {
    TaskTime = ticks;
    SetLongPref("TaskTime", TaskTime);
}

void GameData::SetRefreshTime(std::int64_t ms) {
    RefreshTime = ms;
    SetLongPref("RefreshTime", RefreshTime);
}

void GameData::SetTaskRefresh(int v) {
    TaskRefresh = v;
    Prefs::SetInt("TaskRefresh", TaskRefresh);
}

void GameData::SetTaskLock(int v) {
    TaskLock = v;
    Prefs::SetInt("TaskLock", TaskLock);
}

void GameData::SetTaskFirePowerCost(const std::string& unitText) {
    TaskFirePowerCost = unitText;
    Prefs::SetString("TaskFirePowerCost", TaskFirePowerCost);
}

void GameData::SetShowVideoTimes(int n) {
    ShowVideoTimes = n;
    Prefs::SetInt("ShowVideoTimes", ShowVideoTimes);
}

void GameData::UpdateADSTime(bool afterVideo) {
    // With afterVideo false the call does nothing; the count and its key move only after a video.
    if (afterVideo) SetShowVideoTimes(SatAdd(ShowVideoTimes, 1));
}

void GameData::SetSlotProgress(int n) {
    // Progress past the end is cut: 7 is stored as 5. Only the upper side is limited here; the
    // load also lifts negatives to 0.
    SlotProgress = std::min(n, SLOT_MAXPROGRESS);
    Prefs::SetInt("SlotProgress", SlotProgress);
}

void GameData::SetUpGradeFireSpeedCount(int n) {
    UpGradeFireSpeedCount = n;
    Prefs::SetInt("UpGradeFireSpeedCount", n);
}

void GameData::SetUpGradeFirePowerCount(int n) {
    UpGradeFirePowerCount = n;
    Prefs::SetInt("UpGradeFirePowerCount", n);
}

void GameData::SetUpGradeOfflineCount(int n) {
    UpGradeOfflineCount = n;
    Prefs::SetInt("UpGradeOfflineCount", n);
}

std::int64_t GameData::GetShareDataTime() {
    // -1 stands for not read yet. If the key is missing the value stays -1, so the next call looks
    // it up again.
    if (_shareDataTime == -1) _shareDataTime = GetLongPref("ShareDateTime", _shareDataTime);
    return _shareDataTime;
}

void GameData::SetShareDataTime(std::int64_t value) {
    _shareDataTime = value;
    SetLongPref("ShareDateTime", value);
}

// Touches memory only. The saved keys remain, so a later InitPlayerPrefs brings the stored
// progress back.
void GameData::ResetToDefaults() {
    // Build settings (GARDE_URL, ad unit ids, package name) and the hooks are kept.
    Player_InitPos = {0, -2.5f, 0};
    BarrierInitPos = {0, 10.2f};
    BarrierBackAngleMin = 150;
    BarrierBackAngleMax = 180;
    BarrierInitAngleMin = 170;
    BarrierInitAngleMax = 190;
    BarrierDivideAngleMin = 30;
    BarrierDivideAngleMax = 80;
    BarrierGreenBallAngleMin = -40;
    BarrierGreenBallAngleMax = 40;
    BGM_VOLUME = SOUND_VOLUME = 1;
    OffLineTime = 86400;
    ShowOfflineAdsTime = 1200;
    PlayerBulletResPath = "GameObject/Bullet/bullet_main1";
    PlayerBulletType = BulletType::SmallBullet;
    WeaponMaxLevelFree = {1, 1, 1, 1, 1};
    WeaponLevels = {};
    GameState = GameStateType::Main;
    IsGamePause = IsGameAuto = IsDie = IsHurt = false;
    IsMusice = true;
    CurGetCoin = 0;
    HitCount = NeedHitCount = 0;
    HitCountHp = 0;
    ShowValue = DropItemsInLevel = 0;
    CoinInCurrentLevel.clear();
    ItemsInCurrentLevel.clear();
    ReviveType = ::ReviveType::One;
    ReviveCountMax = 1;
    ReviveCount = 0;
    LevelType = ::LevelType::Common;
    Addfirespeed = 0;
    Bullettimes = 1;
    WeakenVenomSpeedFactor = EnhanceVenomSpeedFactor = ExpandVenomScaleFactor = EnhanceBulletDamageFactor = 1;
    IsPlayerBulletEnhanced = IsPlayerCoinBullet = false;
    ShakeFlag = 0;
    TouchPos = CoinRecoverTopLeftPos = DiamondRecoverTopLeftPos = MainViewPropBtnPos = CoinRecoverPos = {};
    ClickStartPos = {};
    BallRedValue = 0;
    isCanUpadteMain = isCanUpadteCoin = isCanUpadteWeapon = 0;
    FreeUpGradeIndex = -1;
    FreeUpGradeCount = 0;
    PreWeaponID = TempWeaponID = -1;
    MaxWeaponState = 0;
    OffLineCoin = 0;
    curTime = 0;
    GameTest = GameTestMode::NoTest;
    IsGameManagerTest = WithOutSDK = false;
    // Gives up this store's share of both records; they are destroyed here unless someone else
    // still holds them. The pointers stay null until the loaders create new records.
    NpcData.reset();
    BattleItemData.reset();
    MoveDistance = 0;
    IsLayerShake = false;
    CurLevel = 0;
    CurCoin = CurDiamond = 0;
    CurHeart = 1;
    PlayerType = FailCount = TutorialState = 0;
    FireSpeedLevel = FirePowerLevel = CoinCountLevel = CoinOffLineLevel = 0;
    WeaponID = -1;
    OpenWeaponCount = 0;
    OfflineTimeRecord = 0;
    SlotProgress = GradeState = IsEvaluate = 0;
    ActualLevelReject = -1;
    TaskLock = TaskRefresh = 0;
    TaskFirePowerCost = "0";
    TaskTime = RefreshTime = 0;
    ShowVideoTimes = 0;
    UpGradeFireSpeedCount = UpGradeFirePowerCount = UpGradeOfflineCount = 0;
    // Returning to -1 makes the next GetShareDataTime read the key again instead of a remembered
    // value.
    _shareDataTime = -1;
}
