/*
 * Holds fixed words as compile-time constants in three sets, told apart by their prefixes:
 * VEDIO_TYPE_, GOLD_TYPE_ and GOLDCOST_TYPE_. There is no state and nothing to construct; callers
 * name the constant directly.
 */
#pragma once
// Path words that callers pass to the ad manager and the event report: video rewards, coin sources and
// coin sinks.

struct AnalyticsType {
    // These are C strings: == between two of them compares addresses, so compare the text, for
    // example through std::string.
    static constexpr const char* VEDIO_TYPE_FAILED = "failed";
    static constexpr const char* VEDIO_TYPE_SUC = "suc";
    static constexpr const char* VEDIO_TYPE_RETRY = "retry";
    static constexpr const char* VEDIO_TYPE_GETGOLD = "getgold";
    static constexpr const char* VEDIO_TYPE_MAXWEAPON = "maxweapon";
    static constexpr const char* VEDIO_TYPE_OFFLINE_GOLD = "offlinegold";
    static constexpr const char* VEDIO_TYPE_LUCKY_REWARD = "luckyReward";
    static constexpr const char* VEDIO_TYPE_OFFLINE_DIAMOND = "offlinediamond";
    static constexpr const char* VEDIO_TYPE_RESULT_DIAMOND = "resultdiamond";
    // The numbered words follow no common pattern: "levelup_main_1" has underscores,
    // "weaponlevelup1" has none. Use the constants instead of assembling a word from a name and a
    // number.
    static constexpr const char* VEDIO_TYPE_LEVELUP_MAIN1 = "levelup_main_1";
    static constexpr const char* VEDIO_TYPE_LEVELUP_MAIN2 = "levelup_main_2";
    static constexpr const char* VEDIO_TYPE_WEAPONLEVELUP1 = "weaponlevelup1";
    static constexpr const char* VEDIO_TYPE_WEAPONLEVELUP2 = "weaponlevelup2";
    static constexpr const char* VEDIO_TYPE_GOLDUP1 = "goldup1";
    static constexpr const char* VEDIO_TYPE_GOLDUP2 = "goldup2";
    static constexpr const char* VEDIO_TYPE_TASK_GOLD = "taskgold";
    static constexpr const char* VEDIO_TYPE_SHOP_BUY_DIAMOND = "shopbuydiamond";

    // "result" is also the beginning of "resultX3" and "resultX6", so a prefix test would take all
    // three for the same source.
    static constexpr const char* GOLD_TYPE_RESULT = "result";
    static constexpr const char* GOLD_TYPE_RESULTX3 = "resultX3";
    static constexpr const char* GOLD_TYPE_RESULTX6 = "resultX6";
    static constexpr const char* GOLD_TYPE_LUCKY = "lucky";
    static constexpr const char* GOLD_TYPE_OFFLINE = "offline";

    static constexpr const char* GOLDCOST_TYPE_MAIN_Speed = "mainspeed";
    static constexpr const char* GOLDCOST_TYPE_MAIN_Fire = "mainfire";
    static constexpr const char* GOLDCOST_TYPE_WEAPON_Speed = "weaponspeed";
    static constexpr const char* GOLDCOST_TYPE_WEAPON_Fire = "weaponfire";
    // Differs from the video words "goldup1" and "goldup2" by the missing number alone.
    static constexpr const char* GOLDCOST_TYPE_Gold = "goldup";
    static constexpr const char* GOLDCOST_TYPE_Offline = "offlineup";
};
