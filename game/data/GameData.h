#pragma once
// The game's one global state store: tuning constants, the running battle's flags and counters, and the
// player's saved progress and settings. The mutable state lives in three plain records (GameRunState,
// SavedProgress, PlayerSettings) whose default member initialisers are the start values; GameData's
// static names refer into them, so every subsystem reads and writes `GameData::CurLevel` as before.
// Saving setters write their preference key at once, so the process may end at any moment without loss.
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

/// Side weapons, and their property levels (two per weapon).
inline constexpr int kWeaponCount = 5;
inline constexpr int kWeaponLevelCount = 2 * kWeaponCount;

/// The running game's state: tuning that a level may change, the battle's flags and counters, the
/// offers of the upgrade panel and the records the progress load creates. A fresh process has these
/// values.
struct GameRunState {
    engine::Vec3 Player_InitPos{0, -2.5f, 0};
    engine::Vec2 BarrierInitPos{0, 10.2f};
    int BarrierBackAngleMin = 150;
    int BarrierBackAngleMax = 180;
    int BarrierInitAngleMin = 170;
    int BarrierInitAngleMax = 190;
    int BarrierDivideAngleMin = 30;
    int BarrierDivideAngleMax = 80;
    int BarrierGreenBallAngleMin = -40;
    int BarrierGreenBallAngleMax = 40;
    int OffLineTime = 86400;
    int ShowOfflineAdsTime = 1200;
    std::string PlayerBulletResPath = "GameObject/Bullet/bullet_main1";
    BulletType PlayerBulletType = BulletType::SmallBullet;
    GameStateType GameState = GameStateType::Main;
    bool IsGamePause = false;
    bool IsGameAuto = false;
    bool IsDie = false;
    bool IsHurt = false;
    float CurGetCoin = 0;
    int HitCount = 0;
    int NeedHitCount = 0;
    float HitCountHp = 0;
    int ShowValue = 0;
    int DropItemsInLevel = 0;
    std::vector<int> CoinInCurrentLevel{};
    std::vector<ItemKind> ItemsInCurrentLevel{};
    ::ReviveType ReviveType = ::ReviveType::One;
    int ReviveCountMax = 1;
    int ReviveCount = 0;
    ::LevelType LevelType = ::LevelType::Common;
    int Addfirespeed = 0;
    int Bullettimes = 1;
    float WeakenVenomSpeedFactor = 1;
    float EnhanceVenomSpeedFactor = 1;
    float ExpandVenomScaleFactor = 1;
    float EnhanceBulletDamageFactor = 1;
    bool IsPlayerBulletEnhanced = false;
    bool IsPlayerCoinBullet = false;
    engine::Vec2 TouchPos{};
    engine::Vec3 ClickStartPos{};
    engine::Vec2 CoinRecoverTopLeftPos{};
    engine::Vec2 DiamondRecoverTopLeftPos{};
    engine::Vec2 MainViewPropBtnPos{};
    engine::Vec2 CoinRecoverPos{};
    float BallRedValue = 0;
    int isCanUpadteMain = 0;
    int isCanUpadteCoin = 0;
    int isCanUpadteWeapon = 0;
    int FreeUpGradeIndex = -1;
    int FreeUpGradeCount = 0;
    int PreWeaponID = -1;
    int TempWeaponID = -1;
    int MaxWeaponState = 0;
    int OffLineCoin = 0;
    std::int64_t curTime = 0;
    GameTestMode GameTest = GameTestMode::NoTest;
    bool IsGameManagerTest = false;
    bool WithOutSDK = false;
    std::shared_ptr<::NpcData> NpcData{};
    std::shared_ptr<::BattleItemData> BattleItemData{};
    /// Ship travel of the run; the game-flow command clears it, nothing else writes it.
    float MoveDistance = 0;
    /// Set while the battle layer shakes.
    bool IsLayerShake = false;
};

/// The player's saved progress as it is in memory (each saving setter also writes its key at once).
struct SavedProgress {
    /// Per side weapon: 0 while its maximum-level trial is free, 1 when not (saved).
    std::array<int, kWeaponCount> WeaponMaxLevelFree = {1, 1, 1, 1, 1};
    /// Side-weapon property levels, index 2 x weapon + property (saved).
    std::array<int, kWeaponLevelCount> WeaponLevels = {};
    int CurLevel = 0;
    float CurCoin = 0;
    float CurDiamond = 0;
    int CurHeart = 1;
    int PlayerType = 0;
    int FailCount = 0;
    int TutorialState = 0;
    int FireSpeedLevel = 0;
    int FirePowerLevel = 0;
    int CoinCountLevel = 0;
    int CoinOffLineLevel = 0;
    int WeaponID = -1;
    int OpenWeaponCount = 0;
    std::int64_t OfflineTimeRecord = 0;
    int SlotProgress = 0;
    int GradeState = 0;
    int IsEvaluate = 0;
    int ActualLevelReject = -1;
    int TaskLock = 0;
    int TaskRefresh = 0;
    std::string TaskFirePowerCost = "0";
    std::int64_t TaskTime = 0;
    std::int64_t RefreshTime = 0;
    int ShowVideoTimes = 0;
    int UpGradeFireSpeedCount = 0;
    int UpGradeFirePowerCount = 0;
    int UpGradeOfflineCount = 0;
    /// The last share's time, read from its key on first use (-1 until then).
    std::int64_t ShareDataTime = -1;
};

/// The player's sound and vibration settings.
struct PlayerSettings {
    float BGM_VOLUME = 1;
    float SOUND_VOLUME = 1;
    bool IsMusice = true;
    /// 0 = vibration on, 1 = off (saved).
    int ShakeFlag = 0;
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
    static constexpr int WEAPON_COUNT = kWeaponCount;
    static constexpr int WEAPON_LEVEL_COUNT = kWeaponLevelCount;

    // ---- Build settings and fixed tables (kept across a reset) ------------------------------------------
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
    /// Ad unit ids of the rewarded video and the interstitial (build settings).
    static inline std::string AD_VEDIO;
    static inline std::string AD_INTER;
    static inline std::string gamePackName;

    // ---- The game state: three plain records, put back to their start values by assignment ------------
    static inline GameRunState Run{};
    static inline SavedProgress Saved{};
    static inline PlayerSettings Settings{};

    // ---- Run state (names into GameData::Run) ----------------------------------------------------------
    static inline engine::Vec3& Player_InitPos = Run.Player_InitPos;
    static inline engine::Vec2& BarrierInitPos = Run.BarrierInitPos;
    static inline int& BarrierBackAngleMin = Run.BarrierBackAngleMin;
    static inline int& BarrierBackAngleMax = Run.BarrierBackAngleMax;
    static inline int& BarrierInitAngleMin = Run.BarrierInitAngleMin;
    static inline int& BarrierInitAngleMax = Run.BarrierInitAngleMax;
    static inline int& BarrierDivideAngleMin = Run.BarrierDivideAngleMin;
    static inline int& BarrierDivideAngleMax = Run.BarrierDivideAngleMax;
    static inline int& BarrierGreenBallAngleMin = Run.BarrierGreenBallAngleMin;
    static inline int& BarrierGreenBallAngleMax = Run.BarrierGreenBallAngleMax;
    static inline int& OffLineTime = Run.OffLineTime;
    static inline int& ShowOfflineAdsTime = Run.ShowOfflineAdsTime;
    static inline std::string& PlayerBulletResPath = Run.PlayerBulletResPath;
    static inline BulletType& PlayerBulletType = Run.PlayerBulletType;
    static inline GameStateType& GameState = Run.GameState;
    static inline bool& IsGamePause = Run.IsGamePause;
    static inline bool& IsGameAuto = Run.IsGameAuto;
    static inline bool& IsDie = Run.IsDie;
    static inline bool& IsHurt = Run.IsHurt;
    static inline float& CurGetCoin = Run.CurGetCoin;
    static inline int& HitCount = Run.HitCount;
    static inline int& NeedHitCount = Run.NeedHitCount;
    static inline float& HitCountHp = Run.HitCountHp;
    static inline int& ShowValue = Run.ShowValue;
    static inline int& DropItemsInLevel = Run.DropItemsInLevel;
    static inline std::vector<int>& CoinInCurrentLevel = Run.CoinInCurrentLevel;
    static inline std::vector<ItemKind>& ItemsInCurrentLevel = Run.ItemsInCurrentLevel;
    static inline ::ReviveType& ReviveType = Run.ReviveType;
    static inline int& ReviveCountMax = Run.ReviveCountMax;
    static inline int& ReviveCount = Run.ReviveCount;
    static inline ::LevelType& LevelType = Run.LevelType;
    static inline int& Addfirespeed = Run.Addfirespeed;
    static inline int& Bullettimes = Run.Bullettimes;
    static inline float& WeakenVenomSpeedFactor = Run.WeakenVenomSpeedFactor;
    static inline float& EnhanceVenomSpeedFactor = Run.EnhanceVenomSpeedFactor;
    static inline float& ExpandVenomScaleFactor = Run.ExpandVenomScaleFactor;
    static inline float& EnhanceBulletDamageFactor = Run.EnhanceBulletDamageFactor;
    static inline bool& IsPlayerBulletEnhanced = Run.IsPlayerBulletEnhanced;
    static inline bool& IsPlayerCoinBullet = Run.IsPlayerCoinBullet;
    static inline engine::Vec2& TouchPos = Run.TouchPos;
    static inline engine::Vec3& ClickStartPos = Run.ClickStartPos;
    static inline engine::Vec2& CoinRecoverTopLeftPos = Run.CoinRecoverTopLeftPos;
    static inline engine::Vec2& DiamondRecoverTopLeftPos = Run.DiamondRecoverTopLeftPos;
    static inline engine::Vec2& MainViewPropBtnPos = Run.MainViewPropBtnPos;
    static inline engine::Vec2& CoinRecoverPos = Run.CoinRecoverPos;
    static inline float& BallRedValue = Run.BallRedValue;
    static inline int& isCanUpadteMain = Run.isCanUpadteMain;
    static inline int& isCanUpadteCoin = Run.isCanUpadteCoin;
    static inline int& isCanUpadteWeapon = Run.isCanUpadteWeapon;
    static inline int& FreeUpGradeIndex = Run.FreeUpGradeIndex;
    static inline int& FreeUpGradeCount = Run.FreeUpGradeCount;
    static inline int& PreWeaponID = Run.PreWeaponID;
    static inline int& TempWeaponID = Run.TempWeaponID;
    static inline int& MaxWeaponState = Run.MaxWeaponState;
    static inline int& OffLineCoin = Run.OffLineCoin;
    static inline std::int64_t& curTime = Run.curTime;
    static inline GameTestMode& GameTest = Run.GameTest;
    static inline bool& IsGameManagerTest = Run.IsGameManagerTest;
    static inline bool& WithOutSDK = Run.WithOutSDK;
    static inline std::shared_ptr<::NpcData>& NpcData = Run.NpcData;
    static inline std::shared_ptr<::BattleItemData>& BattleItemData = Run.BattleItemData;
    /// Ship travel of the run; the game-flow command clears it, nothing else writes it.
    static inline float& MoveDistance = Run.MoveDistance;
    /// Set while the battle layer shakes.
    static inline bool& IsLayerShake = Run.IsLayerShake;

    // ---- Saved progress (names into GameData::Saved) ---------------------------------------------------
    /// Per side weapon: 0 while its maximum-level trial is free, 1 when not (saved).
    static inline std::array<int, WEAPON_COUNT>& WeaponMaxLevelFree = Saved.WeaponMaxLevelFree;
    /// Side-weapon property levels, index 2 x weapon + property (saved).
    static inline std::array<int, WEAPON_LEVEL_COUNT>& WeaponLevels = Saved.WeaponLevels;
    static inline int& CurLevel = Saved.CurLevel;
    static inline float& CurCoin = Saved.CurCoin;
    static inline float& CurDiamond = Saved.CurDiamond;
    static inline int& CurHeart = Saved.CurHeart;
    static inline int& PlayerType = Saved.PlayerType;
    static inline int& FailCount = Saved.FailCount;
    static inline int& TutorialState = Saved.TutorialState;
    static inline int& FireSpeedLevel = Saved.FireSpeedLevel;
    static inline int& FirePowerLevel = Saved.FirePowerLevel;
    static inline int& CoinCountLevel = Saved.CoinCountLevel;
    static inline int& CoinOffLineLevel = Saved.CoinOffLineLevel;
    static inline int& WeaponID = Saved.WeaponID;
    static inline int& OpenWeaponCount = Saved.OpenWeaponCount;
    static inline std::int64_t& OfflineTimeRecord = Saved.OfflineTimeRecord;
    static inline int& SlotProgress = Saved.SlotProgress;
    static inline int& GradeState = Saved.GradeState;
    static inline int& IsEvaluate = Saved.IsEvaluate;
    static inline int& ActualLevelReject = Saved.ActualLevelReject;
    static inline int& TaskLock = Saved.TaskLock;
    static inline int& TaskRefresh = Saved.TaskRefresh;
    static inline std::string& TaskFirePowerCost = Saved.TaskFirePowerCost;
    static inline std::int64_t& TaskTime = Saved.TaskTime;
    static inline std::int64_t& RefreshTime = Saved.RefreshTime;
    static inline int& ShowVideoTimes = Saved.ShowVideoTimes;
    static inline int& UpGradeFireSpeedCount = Saved.UpGradeFireSpeedCount;
    static inline int& UpGradeFirePowerCount = Saved.UpGradeFirePowerCount;
    static inline int& UpGradeOfflineCount = Saved.UpGradeOfflineCount;

    // ---- Settings (names into GameData::Settings) ------------------------------------------------------
    static inline float& BGM_VOLUME = Settings.BGM_VOLUME;
    static inline float& SOUND_VOLUME = Settings.SOUND_VOLUME;
    static inline bool& IsMusice = Settings.IsMusice;
    /// 0 = vibration on, 1 = off (saved).
    static inline int& ShakeFlag = Settings.ShakeFlag;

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

    /// Puts the run, the saved progress and the settings back to their start values (a fresh process);
    /// build settings and hooks are kept.
    static void ResetToDefaults();

private:
    static void Send(const char* name);
};
