/*
 * Holds event ids and parameter texts as constants, together with the functions that turn values
 * into parameters. A caller takes the list from SetCommonParam, appends ready "type@..." constants
 * or results of Format and Param, and sends it under one of the ids. The overloads pick the number
 * text by argument type and then meet in the string_view versions, so the static type of a value
 * decides how many digits are written. OutputFire is the one piece of state that can be changed
 * here.
 */
#pragma once
// Analytics event ids, parameter templates ("key@{0}") and the seven common parameters.
//
//   auto args = AnalyticsEvent::SetCommonParam();                       // lvId .. life, in order
//   args.push_back(AnalyticsEvent::ADSVIDEOREWARD_CONTINUE);           // "type@复活"
//   AnalyticsManager::Instance().OnEventByArgs(AnalyticsEvent::ADSVIDEOREWARD, args);
//
// Numbers are written in the "C" locale: integers in plain decimal, floats with up to 7 and doubles
// with up to 15 significant digits, in exponent form ("1.9E+10") when very large or small.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Everything in it is static, so it serves as a namespace and needs no instance.
struct AnalyticsEvent {
    // ---- Event ids ------------------------------------------------------------------------------------
    static constexpr const char* START_BATTLE = "StartBattle";
    static constexpr const char* GAMEBASEBATTLE = "GameBaseBattle";
    static constexpr const char* BATTLESUC = "BattleSuc";
    static constexpr const char* BATTLEFAILED = "BattleFailed";
    static constexpr const char* BATTLERETRY = "BattleRetry";
    static constexpr const char* GETADSFAILED = "GetADSFailed";
    static constexpr const char* GAMEBASELOADSUC = "GameBaseLoadSuc";
    static constexpr const char* GAMEBASELOADTIME = "GameBaseLoadTime";
    static constexpr const char* GROWNUP = "Grownup";
    static constexpr const char* GROWNUPWEAPON = "GrownupWeapon";
    static constexpr const char* ADSVIDEOREWARD = "ADSVideoReward";
    static constexpr const char* ADSVIDEOREWARD_MAX_WEAPON = "ADSVedioMaxWeapon";
    static constexpr const char* GETOFFLINEGOLD = "GetOfflineGold";
    static constexpr const char* CLICK = "Click";
    // Ids without a sender in the game.
    static constexpr const char* ADSVIDEOSCREEN = "ADSVideoScreen";
    static constexpr const char* GAMEBASELOAD = "GameBaseLoad";
    static constexpr const char* ADSCHECK = "ADSCheck";

    // ---- Common parameter templates -------------------------------------------------------------------
    static constexpr const char* GAME_COMMOND_PARAM_LvId = "lvId@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_FailedTimes = "failedTimes@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_CurGold = "curGold@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_SpeedLv = "speedLv@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_FireLv = "fireLv@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_TotalFireValue = "totalFireValue@{0}";
    static constexpr const char* GAME_COMMOND_PARAM_Life = "life@{0}";

    // ---- Other parameter templates --------------------------------------------------------------------
    static constexpr const char* PARAM_TYPE = "type@{0}";
    static constexpr const char* PARAM_FAILEDTIMES = "failedtimes@{0}";  // lower case t: BattleSuc's own key
    // Same text as GAME_COMMOND_PARAM_LvId, so a list that already holds the common parameters
    // would get the lvId key twice if this were added.
    static constexpr const char* PARAM_LVID = "lvId@{0}";
    static constexpr const char* PARAM_PROGRESS = "progress@{0}";
    static constexpr const char* PARAM_USEITEM = "useItem@{0}";
    static constexpr const char* PARAM_COST = "cost@{0}";
    static constexpr const char* PARAM_ID = "id@{0}";
    static constexpr const char* PARAM_VIDEO = "video@{0}";

    // ---- Type parameters ------------------------------------------------------------------------------
    static constexpr const char* BATTLE_TYPE_TUTORIAL = "type@新手战斗";
    static constexpr const char* BATTLE_TYPE_COMMON = "type@战斗";
    static constexpr const char* GETADSFAILED_TYPE = "type@2";
    // "Beginner reaches the home page", then "reaches the home page"; the two load-time values
    // below mean "beginner's first load" and "load".
    static constexpr const char* LOADSUC_TYPE_TUTORIAL = "type@新手登录首页";
    static constexpr const char* LOADSUC_TYPE_COMMON = "type@登录首页";
    static constexpr const char* LOADTIME_TYPE_TUTORIAL = "type@新手第一次加载";
    static constexpr const char* LOADTIME_TYPE_COMMON = "type@加载";
    // The four values mean fire speed, fire power, coins and offline. They are shorter than the
    // ADSVIDEOREWARD texts, which add "upgrade", so the two groups are not interchangeable.
    static constexpr const char* GROWNUP_TYPE_FIRESPEED = "type@射速";
    static constexpr const char* GROWNUP_TYPE_FIREPOWER = "type@火力";
    static constexpr const char* GROWNUP_TYPE_GOLD = "type@金币";
    static constexpr const char* GROWNUP_TYPE_OFFLINE = "type@离线";

    // In order: upgrades of fire speed, fire power, the coin system and offline; upgrades of the
    // secondary weapon's fire speed and fire power; then max-level trial, offline coins, revive
    // and coins from the result screen.
    static constexpr const char* ADSVIDEOREWARD_FIRESPEED = "type@射速升级";
    static constexpr const char* ADSVIDEOREWARD_FIREPOWER = "type@火力升级";
    static constexpr const char* ADSVIDEOREWARD_GOLD = "type@金币系统升级";
    static constexpr const char* ADSVIDEOREWARD_OFFLINE = "type@离线升级";
    static constexpr const char* ADSVIDEOREWARD_WEAPONFIRESPEED = "type@副武器射速升级";
    static constexpr const char* ADSVIDEOREWARD_WEAPONFIREPOWER = "type@副武器火力升级";
    static constexpr const char* ADSVIDEOREWARD_MAXWEAPON = "type@满级试用";
    static constexpr const char* ADSVIDEOREWARD_OFFLINE_GOLD = "type@离线金币";
    static constexpr const char* ADSVIDEOREWARD_CONTINUE = "type@复活";
    static constexpr const char* ADSVIDEOREWARD_RESULT = "type@结算界面获取金币";

    // Identical to ADSVIDEOREWARD_CONTINUE, so only the event id it is sent with tells a click
    // from a reward.
    static constexpr const char* CLICK_CONTINUE = "type@复活";
    // "Result coins by watching a video", against plain "result coins" in the next constant. The
    // one after means "tap the lucky grand prize", and the last three name the main weapon,
    // secondary weapon and coins/offline tabs.
    static constexpr const char* CLICK_RESULT_AD = "type@结算看视频获取金币";
    static constexpr const char* CLICK_RESULT = "type@结算获取金币";
    static constexpr const char* CLICK_LUCKY_AD = "type@点击幸运大奖";
    static constexpr const char* CLICK_TAB_Main = "type@主武器Tab";
    static constexpr const char* CLICK_TAB_Weapon = "type@副武器Tab";
    static constexpr const char* CLICK_TAB_Gold = "type@金币离线Tab";

    // ---- Builders -------------------------------------------------------------------------------------
    /// The seven common parameters, read from the game state now.
    static std::vector<std::string> SetCommonParam();
    // A second name for the same list; a change to SetCommonParam reaches callers of both.
    static std::vector<std::string> SetCommonParam1() { return SetCommonParam(); }

    /// `templ` with "{0}" replaced by `value`.
    static std::string Format(std::string_view templ, std::string_view value);
    // bool and char arguments are promoted to int and land here, so true is written as "1" and 'a'
    // as "97". A std::size_t matches no overload better than another and has to be cast by the
    // caller.
    static std::string Format(std::string_view templ, int value) { return Format(templ, std::to_string(value)); }
    static std::string Format(std::string_view templ, std::int64_t value) { return Format(templ, std::to_string(value)); }
    // Kept apart from the double version because of the digits: 0.1f gives "0.1" here, but widened
    // to double it would give "0.100000001490116".
    static std::string Format(std::string_view templ, float value) { return Format(templ, FloatText(value)); }
    static std::string Format(std::string_view templ, double value) { return Format(templ, DoubleText(value)); }
    // Without this overload a string literal would be ambiguous, as it converts equally well to
    // string_view and std::string. The pointer must not be null, since string_view measures its
    // length.
    static std::string Format(std::string_view templ, const char* value) { return Format(templ, std::string_view(value)); }
    static std::string Format(std::string_view templ, const std::string& value) {
        return Format(templ, std::string_view(value));
    }

    /// key + "@" + value.
    static std::string Param(std::string_view key, std::string_view value);
    // Param takes the bare key and adds the "@" itself: Param("lvId", 5) and Format("lvId@{0}", 5)
    // both give "lvId@5". The overloads mirror those of Format, with the same rules for argument
    // types.
    static std::string Param(std::string_view key, const char* value) { return Param(key, std::string_view(value)); }
    static std::string Param(std::string_view key, const std::string& value) { return Param(key, std::string_view(value)); }
    static std::string Param(std::string_view key, int value) { return Param(key, std::to_string(value)); }
    static std::string Param(std::string_view key, std::int64_t value) { return Param(key, std::to_string(value)); }
    static std::string Param(std::string_view key, float value) { return Param(key, FloatText(value)); }
    static std::string Param(std::string_view key, double value) { return Param(key, DoubleText(value)); }

    /// General number text: up to 7 significant digits ("0.25", "1.9E+10", "1E-06").
    static std::string FloatText(float value);
    /// The same with up to 15 significant digits.
    static std::string DoubleText(double value);
    // Shared by both functions above, which pass 7 and 15. digits must be at least 1 and small
    // enough for sign, digits, point and exponent to fit the 64-character buffer. Not-a-number and
    // infinities are written as "NaN", "Infinity" and "-Infinity".
    static std::string GeneralText(double value, int digits);

    /// The fire output of the player's set-up (fire-speed count times fire-power value); the battle
    /// connects it to its role manager. 0 while unset.
    static inline std::function<double()> OutputFire;
};
