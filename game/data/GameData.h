#pragma once
// The game's one global state store: tuning constants, the running battle's flags and counters, and the
// player's saved progress. Static members only; every subsystem reads and writes it directly. Saving
// setters write their preference key at once, so the process may end at any moment without loss.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/ConfigStructs.h"
#include "game/data/DateTime.h"
#include "game/data/GameEnums.h"

// Records created by the saved-progress load (their owners define them; declare them as `class`).
class NpcData;
class BattleItemData;

/// Steps of the saved-progress load that belong to other managers, in load order. Each is optional.
struct PlayerPrefsLoaders {
    /// Share, video-diamond, lucky-draw and saving-box values, the attribution keys and the shop ad rows.
    std::function<void()> DailyManagers;
    /// Creates `GameData::BattleItemData` and loads its keys (needs the BattleItem table).
    std::function<void()> BattleItemData;
    /// Creates `GameData::NpcData` and loads its key.
    std::function<void()> NpcData;
    /// Guide, maximum-weapon, snapshot and first-NPC managers.
    std::function<void()> LateManagers;
};

class GameData {
public:
    GameData() = delete;

    // ---- Constants ------------------------------------------------------------------------------------
    static constexpr float GAME_TIMESCALE = 1.0f;
    static constexpr float GAME_TIMESCALE_SLOW = 0.1f;
    static constexpr float SCENE_WIDE = 10.8f;
    static constexpr float SCENE_HEIGHT = 19.2f;
    static constexpr float SCENE_WIDE_HALF = 5.4f;
    static constexpr float SCENE_HEIGHT_HALF = 9.6f;
    static constexpr int BALL_OFFSET_Z = 2;
    static constexpr float BALL_INIT_Y = 10.2f;
    static constexpr float BALL_INIT_Y2 = 10.0f;
    static constexpr float BALL_INIT_Y3 = 9.3f;
    static constexpr float FIRE_SPEED_MAX1 = 0.05f;
    static constexpr float FIRE_SPEED_MAX2 = 0.05f;
    static constexpr int NO = 0;
    static constexpr int YES = 1;
    static constexpr float ITEM_AUTOKILL_TIME = 10.0f;
    static constexpr float ITEM_CD = 6.0f;
    static constexpr float BOSS_TIPS_CD = 4.0f;
    static constexpr int DEAD_LINE_HOUR = 5;
    static constexpr int SLOT_MAXPROGRESS = 5;
    static constexpr const char* REVIVE_STATE_KEY = "retry_limited";
    static constexpr int WEAPON_COUNT = 5;
    static constexpr int WEAPON_LEVEL_COUNT = 10;

    // ---- Fields with start values ---------------------------------------------------------------------
    static inline engine::Vec3 Player_InitPos{0, -2.5f, 0};
    static inline engine::Vec2 BarrierInitPos{0, 10.2f};
    static inline int BarrierBackAngleMin = 150;
    static inline int BarrierBackAngleMax = 180;
    static inline int BarrierInitAngleMin = 170;
    static inline int BarrierInitAngleMax = 190;
    static inline int BarrierDivideAngleMin = 30;
    static inline int BarrierDivideAngleMax = 80;
    static inline int BarrierGreenBallAngleMin = -40;
    static inline int BarrierGreenBallAngleMax = 40;
    static inline float BGM_VOLUME = 1;
    static inline float SOUND_VOLUME = 1;
    static inline int OffLineTime = 86400;
    static inline int ShowOfflineAdsTime = 1200;
    static inline std::string PlayerBulletResPath = "GameObject/Bullet/bullet_main1";
    static inline BulletType PlayerBulletType = BulletType::SmallBullet;
    static inline std::array<std::string, 5> VenomDieSounds = {"bd1", "bd2", "bd3", "bd4", "bd5"};
    static inline std::array<engine::Color, 9> BallColors = {
        engine::Color::FromBytes(215, 255, 30), engine::Color::FromBytes(36, 255, 30),
        engine::Color::FromBytes(30, 255, 200), engine::Color::FromBytes(30, 201, 255),
        engine::Color::FromBytes(71, 119, 255), engine::Color::FromBytes(136, 64, 255),
        engine::Color::FromBytes(196, 60, 255), engine::Color::FromBytes(255, 60, 186),
        engine::Color::FromBytes(255, 60, 125)};
    /// Store-page link; a build setting, replaced by the web-service reply.
    static inline std::string GARDE_URL;
    static inline engine::Vec2 GameItemHidePos{5000, 5000};
    /// Per side weapon: 0 while its maximum-level trial is free, 1 when not (saved).
    static inline std::array<int, WEAPON_COUNT> WeaponMaxLevelFree = {1, 1, 1, 1, 1};
    /// Side-weapon property levels, index 2 x weapon + property (saved).
    static inline std::array<int, WEAPON_LEVEL_COUNT> WeaponLevels = {};
    /// Ad unit ids of the rewarded video and the interstitial (build settings).
    static inline std::string AD_VEDIO;
    static inline std::string AD_INTER;

    // ---- Run state ------------------------------------------------------------------------------------
    static inline GameStateType GameState = GameStateType::Main;
    static inline bool IsGamePause = false;
    static inline bool IsGameAuto = false;
    static inline bool IsDie = false;
    static inline bool IsHurt = false;
    static inline bool IsMusice = true;
    static inline float CurGetCoin = 0;
    static inline int HitCount = 0;
    static inline int NeedHitCount = 0;
    static inline float HitCountHp = 0;
    static inline int ShowValue = 0;
    static inline int DropItemsInLevel = 0;
    static inline std::vector<int> CoinInCurrentLevel;
    static inline std::vector<ItemKind> ItemsInCurrentLevel;
    static inline ::ReviveType ReviveType = ::ReviveType::One;
    static inline int ReviveCountMax = 1;
    static inline int ReviveCount = 0;
    static inline ::LevelType LevelType = ::LevelType::Common;
    static inline int Addfirespeed = 0;
    static inline int Bullettimes = 1;
    static inline float WeakenVenomSpeedFactor = 1;
    static inline float EnhanceVenomSpeedFactor = 1;
    static inline float ExpandVenomScaleFactor = 1;
    static inline float EnhanceBulletDamageFactor = 1;
    static inline bool IsPlayerBulletEnhanced = false;
    static inline bool IsPlayerCoinBullet = false;
    /// 0 = vibration on, 1 = off (saved).
    static inline int ShakeFlag = 0;
    static inline engine::Vec2 TouchPos{};
    static inline engine::Vec3 ClickStartPos{};
    static inline engine::Vec2 CoinRecoverTopLeftPos{};
    static inline engine::Vec2 DiamondRecoverTopLeftPos{};
    static inline engine::Vec2 MainViewPropBtnPos{};
    static inline engine::Vec2 CoinRecoverPos{};
    static inline float BallRedValue = 0;
    static inline int isCanUpadteMain = 0;
    static inline int isCanUpadteCoin = 0;
    static inline int isCanUpadteWeapon = 0;
    static inline int FreeUpGradeIndex = -1;
    static inline int FreeUpGradeCount = 0;
    static inline int PreWeaponID = -1;
    static inline int TempWeaponID = -1;
    static inline int MaxWeaponState = 0;
    static inline int OffLineCoin = 0;
    static inline std::int64_t curTime = 0;
    static inline GameTestMode GameTest = GameTestMode::NoTest;
    static inline bool IsGameManagerTest = false;
    static inline bool WithOutSDK = false;
    static inline std::string gamePackName;
    static inline std::shared_ptr<::NpcData> NpcData;
    static inline std::shared_ptr<::BattleItemData> BattleItemData;
    /// Ship travel of the run; the game-flow command clears it, nothing else writes it.
    static inline float MoveDistance = 0;
    /// Set while the battle layer shakes.
    static inline bool IsLayerShake = false;

    // ---- Saved progress -------------------------------------------------------------------------------
    static inline int CurLevel = 0;
    static inline float CurCoin = 0;
    static inline float CurDiamond = 0;
    static inline int CurHeart = 1;
    static inline int PlayerType = 0;
    static inline int FailCount = 0;
    static inline int TutorialState = 0;
    static inline int FireSpeedLevel = 0;
    static inline int FirePowerLevel = 0;
    static inline int CoinCountLevel = 0;
    static inline int CoinOffLineLevel = 0;
    static inline int WeaponID = -1;
    static inline int OpenWeaponCount = 0;
    static inline std::int64_t OfflineTimeRecord = 0;
    static inline int SlotProgress = 0;
    static inline int GradeState = 0;
    static inline int IsEvaluate = 0;
    static inline int ActualLevelReject = -1;
    static inline int TaskLock = 0;
    static inline int TaskRefresh = 0;
    static inline std::string TaskFirePowerCost = "0";
    static inline std::int64_t TaskTime = 0;
    static inline std::int64_t RefreshTime = 0;
    static inline int ShowVideoTimes = 0;
    static inline int UpGradeFireSpeedCount = 0;
    static inline int UpGradeFirePowerCount = 0;
    static inline int UpGradeOfflineCount = 0;

    // ---- Hooks ----------------------------------------------------------------------------------------
    /// Sends a notification without a body; the application core connects it to its facade.
    static inline std::function<void(const std::string&)> Notifier;
    /// Sends a notification with a body; the application core connects it to its facade. When unset,
    /// senders fall back to `Notifier` without the body.
    static inline std::function<void(const std::string&, const std::any&)> BodyNotifier;
    static inline PlayerPrefsLoaders Loaders;
    /// Advertising id source (the host bridge); empty when unset.
    static inline std::function<std::string()> AdvertisingId;

    // ---- Derived values -------------------------------------------------------------------------------
    static int ActualLevel() { return CurLevel + 1; }
    static double LongCoin() { return static_cast<double>(CurCoin); }
    static int ActualFireSpeedLevel() { return FireSpeedLevel + 1; }
    static int ActualFirePowerLevel() { return FirePowerLevel + 1; }
    static std::string GetGaid();
    static bool IsTutorial() { return PlayerType == 0; }
    static void SetTutorial();
    static bool IsTutorialNew() { return TutorialState != static_cast<int>(TutorialStateType::Finish); }
    static float GetCurHitCountPro();
    static std::string GotCoinInGame();
    static std::string GotItemInGame();
    static void AddCurGetCoin(int n);
    static void SetNeedHitCount(int generations);
    static void SetCleanVenomNeedHitCount(int generations);
    static int GetWeaponLevel(int offset, int property);
    static std::int64_t GetTimestamp();
    static std::int64_t GetTimestampByDateTime(DateTime t);
    static void SetTempWeaponID(int id) { TempWeaponID = id; }
    static void SetMaxWeaponState(int state) { MaxWeaponState = state; }

    // ---- Offline earnings -----------------------------------------------------------------------------
    static void ResetOfflineTimeRecord();
    static void UpdateOfflineTimeRecord(bool force);
    static std::int64_t GetOfflineTimeRecord();
    /// Whole seconds since the offline record; never negative (a clock set back counts as no time).
    static std::int64_t GetOutOfflineTime();
    /// Coins of the started 10-second steps since the record at `rate` per step; 0 to int max.
    static int GetOutOfflineGold(float rate);
    /// min(have + GetOutOfflineGold(rate), the earning of a full 24-hour window); 0 to int max.
    static int MaxGetOutOfflineGold(int have, float rate);

    // ---- Upgrade rows and prices ----------------------------------------------------------------------
    static FireSpeedStruct GetFireSpeedData();
    static FirePowerStruct GetFirePowerData();
    static CoinLevelStruct GetCoinLevelData(int level);
    static WeaponStruct GetWeaponData();
    static float GetFireSpeedCost(const FireSpeedStruct& row);
    static float GetFireCost(const FirePowerStruct& row);
    static float GetCoinValueCost(const CoinLevelStruct& row);
    static float GetOfflineValueCost(const CoinLevelStruct& row);
    static float GetCoinValueTxt(const CoinLevelStruct& row);
    static std::string GetFireSpeedTxt(const FireSpeedStruct& row);
    static std::string GetFireTxt(const FirePowerStruct& row);
    static float GetWeaponScaleCostTxt(int slot, const WeaponLevelStruct& row);
    static float GetWeaponFireCostTxt(int slot, const WeaponLevelStruct& row);
    static std::string GetWeaponProp1Cost(int slot, int rowIndex);
    static std::string GetWeaponScaleTxt(int slot, const WeaponLevelStruct& row);
    static std::string GetWeaponFireTxt(int slot, const WeaponLevelStruct& row);

    // ---- Rarely used ----------------------------------------------------------------------------------
    static int getWeaponHFailCount();
    static float MsToHour(std::int64_t ms) { return static_cast<float>(ms) / 3600000.0f; }
    static bool IsGraded() { return GradeState == 1; }
    static std::int64_t GetShareDataTime();
    static void SetShareDataTime(std::int64_t value);

    // ---- Saved progress: load and saving setters ------------------------------------------------------
    static void InitPlayerPrefs();
    static void AddCurCoin(float delta);
    static void SetCurCoin(float value);
    static void SetCurDiamond(float value);
    static void SetCurHeartCount(int n);
    static void AddCurLevel(int n);
    static void SetCurLevel(int level);
    static void SetFireSpeed(int delta);
    static void SetFirePower(int delta);
    static void SetCoinCountLevel(int delta);
    static void SetCoinOffLineLevel(int delta);
    static void SetWeaponID(int id, bool save);
    static void SetWeaponLevel(int delta, int weapon, int property);
    static void SetWeaponMaxLevelFree(int weapon);
    static void SetOpenWeaponCount(int n);
    static void SetFailCount(int n);
    static void AddFailCount(int n);
    static void SetTutorialStat(TutorialStateType state);
    static void SetIsMusice(bool on);
    static void SetShake();
    static void SetGradeState(int v);
    static void SetActualLevelReject();
    static void SetIsEvaluate();
    static void SetTaskTime(std::int64_t ticks);
    static void SetRefreshTime(std::int64_t ms);
    static void SetTaskRefresh(int v);
    static void SetTaskLock(int v);
    static void SetTaskFirePowerCost(const std::string& unitText);
    static void SetShowVideoTimes(int n);
    static void UpdateADSTime(bool afterVideo);
    static void SetSlotProgress(int n);
    static void SetUpGradeFireSpeedCount(int n);
    static void SetUpGradeFirePowerCount(int n);
    static void SetUpGradeOfflineCount(int n);
    static void AddUpGradeFireSpeedCount(int n) { SetUpGradeFireSpeedCount(UpGradeFireSpeedCount + n); }
    static void AddUpGradeFirePowerCount(int n) { SetUpGradeFirePowerCount(UpGradeFirePowerCount + n); }
    static void AddUpGradeOfflineCount(int n) { SetUpGradeOfflineCount(UpGradeOfflineCount + n); }

    /// Reads a 64-bit value stored as decimal text; text that is not a decimal integer gives `def`.
    static std::int64_t GetLongPref(const std::string& key, std::int64_t def = 0);
    static void SetLongPref(const std::string& key, std::int64_t value);

    /// Puts every field back to its start value (a fresh process); hooks are kept.
    static void ResetToDefaults();

private:
    static void Send(const char* name);
    static inline std::int64_t _shareDataTime = -1;
};
