/*
 * Holds the text by which a notification is matched to the work it triggers. DailyTaskCommand and
 * DialogueCheckCommand compare the incoming name with these constants to choose their case, so the
 * sender and the receiver must share the same text. Changing a value here changes it for both
 * sides, while a name written out by hand elsewhere would stop matching.
 */
#pragma once
// Notification names that the game facade maps to commands.

struct CommandNotifications {
    static constexpr const char* GAME_MAIN = "GAME_MAIN";
    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* GAME_PASS = "GAME_PASS";
    static constexpr const char* GAME_FAIL = "GAME_FAIL";
    static constexpr const char* GAME_CONTINUE = "GAME_CONTINUE";
    static constexpr const char* GAME_RESULT = "GAME_RESULT";
    static constexpr const char* GAME_AD_UPGRADE = "GAME_AD_UPGRADE";
    static constexpr const char* MAIN_PORPERTY_UPGRADE = "MAIN_PORPERTY_UPGRADE";
    static constexpr const char* WEAPON_PORPERTY_UPGRADE = "WEAPON_PORPERTY_UPGRADE";
    static constexpr const char* COIN_PORPERTY_UPGRADE = "COIN_PORPERTY_UPGRADE";
    static constexpr const char* MAIN_PORPERTY_UPGRADE_FREE = "MAIN_PORPERTY_UPGRADE_FREE";
    static constexpr const char* WEAPON_PORPERTY_UPGRADE_FREE = "WEAPON_PORPERTY_UPGRADE_FREE";
    static constexpr const char* COIN_PORPERTY_UPGRADE_FREE = "COIN_PORPERTY_UPGRADE_FREE";
    static constexpr const char* PORPERTY_SHOW = "PORPERTY_SHOW";
    static constexpr const char* PORPERTY_UPGRADE_FREE_FAIL = "PORPERTY_UPGRADE_FREE_FAIL";
    static constexpr const char* TUTORIAL_SET_STEP = "TUTORIAL_SET_STEP";
    static constexpr const char* DIALOGUE_CHECK_START = "DIALOGUE_CHECK_START";
    // The text lacks the _RESULT of the constant's name, so anything that spells the notification
    // out must use DIALOGUE_CHECK.
    static constexpr const char* DIALOGUE_CHECK_RESULT = "DIALOGUE_CHECK";
    // The body must be an int mission slot, as for TASK_GETREWARD_FINAL; DailyTaskCommand logs an
    // error and does nothing otherwise.
    static constexpr const char* TASK_GETREWARD = "TASK_GETREWARD";
    static constexpr const char* TASK_UPGRADE = "TASK_UPGRADE";
    static constexpr const char* TASK_GETREWARD_FINAL = "TASK_GETREWARD_FINAL";
    static constexpr const char* TASK_COIN_MULT = "TASK_COIN_MULT";
    static constexpr const char* TASK_REFRESH = "TASK_REFRESH";  // not mapped to a command
};
