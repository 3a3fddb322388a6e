/*
 * Gathers the strings by which mediators are named and screen notifications are sent and matched.
 * A sender passes one of these constants to the facade, and a mediator returns the ones it wants
 * from its interest list, so both sides depend on the same text. Names and notifications share one
 * struct and one type, and the compiler cannot catch a mix-up between them. The constants are
 * plain character pointers: comparing two of them with == compares addresses, so one side has to
 * be a std::string.
 */
#pragma once
// Mediator names and the screen notifications they handle.

struct UINotifications {
    // Mediator names.
    static constexpr const char* MAIN = "MAIN";
    static constexpr const char* BATTLE = "BATTLE";
    static constexpr const char* RESULT = "RESULT";
    static constexpr const char* BACKGROUND = "BACKGROUND";
    static constexpr const char* PROPERTY = "PROPERTY";
    static constexpr const char* GRADE = "GRADE";
    static constexpr const char* DIALOG = "DIALOG";
    static constexpr const char* TUTORIAL = "TUTORIAL";
    // TestView and TestMediator spell this name as the literal "TEST", so a change here has to be
    // made there too.
    static constexpr const char* TEST = "TEST";
    static constexpr const char* DAILYTASK = "DAILYTASK";
    static constexpr const char* TIP = "TIP";
    static constexpr const char* SHOP = "SHOP";
    static constexpr const char* CONVERSION = "CONVERSION";
    static constexpr const char* LUCKYDRAWBOX = "LUCKYDRAWBOX";
    static constexpr const char* PROPSHOP = "PROPSHOP";
    static constexpr const char* SLOTS = "SLOTS";
    // A name of its own, separate from TUTORIAL; the two are not interchangeable.
    static constexpr const char* ITEM_TUTORIAL = "ITEM_TUTORIAL";
    // Two letters longer than DIALOG and a different mediator name, so a slip between them still
    // compiles.
    static constexpr const char* DIALOGUE = "DIALOGUE";
    static constexpr const char* STORY = "STORY";
    static constexpr const char* LEVEL = "LEVEL";

    // Main screen.
    static constexpr const char* MAIN_INIT = "MAIN_INIT";
    static constexpr const char* MAIN_HIDE = "MAIN_HIDE";
    static constexpr const char* MAIN_TIP_SET_ACTIVE = "MAIN_TIP_SET_ACTIVE";
    static constexpr const char* MAIN_GET_OFFLINE = "MAIN_GET_OFFLINE";
    static constexpr const char* MAIN_SET_CLICK_OFFLINE_STATE = "MAIN_SET_CLICK_OFFLINE_STATE";
    static constexpr const char* MAIN_TASK_TIP = "MAIN_TASK_TIP";
    static constexpr const char* MAIN_PROPSHOP_TIP = "MAIN_PROPSHOP_TIP";
    // Distinct from BATTLE_START_GAME: a mediator that lists one does not receive the other.
    static constexpr const char* MAIN_START_GAME = "MAIN_START_GAME";
    static constexpr const char* MAIN_EXTEND_INACTIVE = "MAIN_EXTEND_INACTIVE";
    static constexpr const char* SET_COIN = "SET_COIN";
    static constexpr const char* SET_DIAMOND = "SET_DIAMOND";
    // The text carries a BATTLE_ prefix that the constant lacks, so a search through logs needs
    // the string, not the constant's name.
    static constexpr const char* VIEW_GET_COIN_ANI = "BATTLE_VIEW_GET_COIN_ANI";

    // Upgrade panel.
    static constexpr const char* PROPERTY_INIT = "PROPERTY_INIT";
    // The tutorial command sends this without a body after it tops up the coins, so a handler must
    // not count on one.
    static constexpr const char* PROPERTY_REFRESH_VIEW = "PROPERTY_REFRESH_VIEW";
    static constexpr const char* PROPERTY_NEW_WEAPON_TIP = "PROPERTY_NEW_WEAPON_TIP";
    static constexpr const char* PROPERTY_HIDE_VIEW = "PROPERTY_HIDE_VIEW";
    static constexpr const char* PROPERTY_GOLD_REFRESH_GUIDE = "PROPERTY_GOLD_REFRESH_GUIDE";

    // Backgrounds.
    static constexpr const char* BG_INIT = "BG_INIT";
    static constexpr const char* BG_CHANGE = "BG_CHANGE";
    // Begins with the whole text of BG_CHANGE, so handlers must compare complete strings; a prefix
    // test would confuse the two.
    static constexpr const char* BG_CHANGE_TEST = "BG_CHANGE_TEST";
    static constexpr const char* BG_ZOOM = "BG_ZOOM";
    static constexpr const char* BG_MOVE = "BG_MOVE";

    // Battle screen.
    static constexpr const char* BATTLE_VIEW_INIT = "BATTLE_INIT";
    // Constant and text are spelled differently, BOSSTPIS against BOSSTIPS. Code that writes the
    // string by hand must follow the text. The same goes for the constant above, whose text lacks
    // VIEW.
    static constexpr const char* BATTLE_VIEW_BOSSTPIS = "BATTLE_BOSSTIPS";
    static constexpr const char* BATTLE_START_GAME = "BATTLE_START_GAME";
    static constexpr const char* BATTLE_END_GAME = "BATTLE_END_GAME";
    static constexpr const char* BATTLE_EXIT_GAME = "BATTLE_EXIT_GAME";
    static constexpr const char* BATTLE_PASS_GAME = "BATTLE_PASS_GAME";
    static constexpr const char* BATTLE_HIDE = "BATTLE_HIDE";
    static constexpr const char* BATTLE_SET_PROGRESS = "BATTLE_SET_PROGRESS";
    // Here too the text is shorter than the constant: logs show "BATTLE_MARK".
    static constexpr const char* BATTLE_GAMING_MARK = "BATTLE_MARK";
    static constexpr const char* BATTLE_GAIN_ITEM = "BATTLE_GAIN_ITEM";
    static constexpr const char* BATTLE_ROLE_BEHIT = "BATTLE_ROLE_BEHIT";
    static constexpr const char* BATTLE_ROLE_REVIVE = "BATTLE_ROLE_REVIVE";
    static constexpr const char* BATTLE_LEVEL_RESULT_MOVEDOWN = "BATTLE_LEVEL_RESULT_MOVEDOWN";
    static constexpr const char* BATTLE_WALL_ACTIVE = "BATTLE_WALL_ACTIVE";
    static constexpr const char* BATTLE_ITEM_STATE_TIMEOUT = "BATTLE_ITEM_STATE_TIMEOUT";
    static constexpr const char* BATTLE_ITEM_STATE_START = "BATTLE_ITEM_STATE_START";
    static constexpr const char* SHARE_SUCCESS = "SHARE_SUCCESS";
    static constexpr const char* SHARE_FAIL = "SHARE_FAIL";
    // Separate from SET_COIN, which has its own string in the main-screen group.
    static constexpr const char* SET_TEMPCOIN = "SET_TEMPCOIN";

    // Result screen.
    static constexpr const char* CONTINUE_INIT = "CONTINUE_INIT";
    static constexpr const char* DIAMOND_CONTINUE_INIT = "DIAMOND_CONTINUE_INIT";
    // CONTINUE_INIT is contained in this text and in the one above, so the three can be told apart
    // by full comparison alone.
    static constexpr const char* CONTINUE_INIT_NOAD = "CONTINUE_INIT_NOAD";
    static constexpr const char* RESULT_INIT = "RESULT_INIT";
    static constexpr const char* PASS_INIT = "PASS_INIT";
    static constexpr const char* DIE_INIT = "DIE_INIT";
    static constexpr const char* RESULT_VIEW_HIDE = "RESULT_VIEW_HIDE";

    // Dialog screen.
    static constexpr const char* DIALOG_OFFLINE = "DIALOG_OFFLINE";
    static constexpr const char* DIALOG_TASK = "DIALOG_TASK";
    static constexpr const char* DIALOG_COMMON = "DIALOG_COMMON";
    static constexpr const char* DIALOG_DOWNLOAD = "DIALOG_DOWNLOAD";

    // Tutorial screen.
    static constexpr const char* TUTORIAL_GAMING_TIP = "TUTORIAL_GAMING_TIP";
    // The body is a vector of std::any holding the tab's Button pointer and then its Vec3
    // position. The spelling UPGARED occurs in constant and text alike, so change both sides
    // together or not at all.
    static constexpr const char* TUTORIAL_OPEN_UPGAREDVIEW = "TUTORIAL_OPEN_UPGAREDVIEW";
    // The body is a single Button pointer, not the vector that the notification above carries.
    static constexpr const char* TUTORIAL_UPGARED_POWER = "TUTORIAL_UPGARED_POWER";

    // Daily tasks.
    static constexpr const char* TASK_INIT = "TASK_INIT";
    static constexpr const char* TASK_REWARD = "TASK_REWARD";
    static constexpr const char* TASK_ITEM_REFRESH = "TASK_ITEM_REFRESH";

    // Toasts.
    static constexpr const char* TIP_ANIM = "TIP_ANIM";

    // Diamond shop, coin exchange, item shop, lucky draw.
    static constexpr const char* SHOP_INIT = "SHOP_INIT";
    static constexpr const char* CONVERSION_INIT = "CONVERSION_INIT";
    static constexpr const char* PROPSHOP_INIT = "PROPSHOP_INIT";
    // Extends the text of PROPSHOP_BUY further down; that one is a notification of its own.
    static constexpr const char* PROPSHOP_BUY_SUCCESS = "PROPSHOP_BUY_SUCCESS";
    static constexpr const char* PROPSHOP_BUY_FAIL = "PROPSHOP_BUY_FAIL";
    static constexpr const char* LUCK_DRAW_BOX_INIT = "LUCK_DRAW_BOX_INIT";

    // Dialogue, level map, story.
    static constexpr const char* SHOW_DIALOGUE = "SHOW_DIALOGUE";
    // Starts with the text of SHOW_DIALOGUE, so match the complete string here as well.
    static constexpr const char* SHOW_DIALOGUE_TIP = "SHOW_DIALOGUE_TIP";
    static constexpr const char* LEVEL_VIEW_SHOW = "LEVEL_VIEW_SHOW";
    static constexpr const char* LEVEL_VIEW_ITEM_HIDE = "LEVEL_VIEW_ITEM_HIDE";
    static constexpr const char* LEVEL_VIEW_ITEM_SHOW = "LEVEL_VIEW_ITEM_SHOW";
    static constexpr const char* STORY_VIEW_SHOW = "STORY_VIEW_SHOW";

    // Listed by no mediator.
    static constexpr const char* SET_HEART = "SET_HEART";
    static constexpr const char* SET_SCORE = "SET_SCORE";
    // TestMediator hands over an empty interest list, so it does not ask for this one.
    static constexpr const char* TEST_INIT = "TEST_INIT";
    // Not a variant that BATTLE_SET_PROGRESS listeners also get: the longer text makes it a
    // separate notification.
    static constexpr const char* BATTLE_SET_PROGRESS_TIMER = "BATTLE_SET_PROGRESS_TIMER";
    static constexpr const char* BATTLE_SET_ICE = "BATTLE_SET_ICE";
    static constexpr const char* PROPSHOP_HIDE = "PROPSHOP_HIDE";
    static constexpr const char* PROPSHOP_BUY = "PROPSHOP_BUY";
};
