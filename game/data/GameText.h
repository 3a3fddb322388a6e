#pragma once
// The player-visible texts. Every field starts with an English value and `LanguageManager::Init`
// overwrites most of them with the texts of their ids in the device language; screens read the fields.
#include <string>
#include <string_view>
#include <vector>

class GameText {
public:
    GameText() = delete;

    static std::string RESULT_TITLE;
    static std::string COLLECT;
    static std::string MAIN_PROPERTY_1;
    static std::string MAIN_PROPERTY_2;
    static std::string COIN_PROPERTY_1;
    static std::string COIN_PROPERTY_2;
    /// Two property names per side weapon 0..4.
    static std::vector<std::vector<std::string>> WEAPON_PROPTERY_NAMES;
    static std::string BATTLE_PROGRESS;
    static std::string RESULT_100_CLEAR;
    static std::string BOSS_TIP;
    static std::string FINAL_WAVE;
    static std::string NO_THANKS;
    /// The nine result-screen tips.
    static std::vector<std::string> TIPS;
    static std::string DIALY_TASK_TITLE;
    /// Mission titles by task type - 1.
    static std::vector<std::string> TASK_TITLE;
    static std::string FREE;
    static std::string CONVERSION_TITLE;
    static std::string CONVERSION_USE_DIAMOND;
    static std::string CONVERT;
    static std::string MAX;
    static std::string ADS;
    static std::string UPGRED_LIMITED;
    static std::string FaceBookShareTitle;
    static std::string FaceBookShareContext;
    static std::string MessageShareTitle;
    static std::string MessageShareContext;
    static std::string TASK_COMPLETE;
    static std::string Shop_Title;
    static std::string Shop_diamondTitle;
    static std::string DIALOG_OFFLINE;
    static std::string DIALOG_TASK;
    static std::string UNLOCK;
    static std::string TUTORIAL_UPGARDEVIEW;
    static std::string TUTORIAL_UPGRADE_POWER;
    static std::string CONVERSION_GET_COIN;
    static std::string DIAMOND_NOT_ENOUGH;
    static std::string REVIVE;
    static std::string DIALY_TASK_TIME_TITLE;
    static std::string item_sale_title1;
    static std::string item_sale_title2;
    static std::string item_sale_title3;
    static std::string item_sale_title4;
    static std::string item_sale_title5;
    static std::string FULL;
    static std::string Main_Tip_Shop;
    static std::string Share;
    static std::string BATTLE_ITEM_LIMIT_ITEM_TITLE;
    static std::string BATTLE_ITEM_NO_ITEM_TITLE;
    static std::string NOT_ENOUGH_DIAMONDS;
    static std::string NO_HIGHER_THAN_MAIN_WEAPON;
    static std::string LUCKYDRAW;
    static std::string LUCKYDRAW_CONFIRM;
    static std::string item_sale_getmore;
    static std::string item_sale_purchase;
    static std::string item_sale_get;
    static std::string item_sale_use;
    static std::string item_sale_owned;
    static std::string shareLink;
    /// Thirteen level-map chapter names.
    static std::vector<std::string> constellation_names;
    static std::string unlock_success;
    static std::string unlock_content;
    static std::string level_unlock_weapon;
    static std::string level_click_tip;
    static std::string level_start_npc;
    static std::string clickAndContinues;
    static std::string story;

    // Not replaced by `Init`: they keep their start values.
    static std::string ShareTips;
    static std::string dialog_content;
    static std::string npcName;
    /// Battle-item names by item id - 1.
    static std::vector<std::string> BUFF_PROPS;

    /// Text ids of the array fields, in element order.
    static const std::vector<std::vector<int>> WEAPON_PROPTERY_NAME_IDS;
    static const std::vector<int> TIPS_IDS;
    static const std::vector<int> TASK_TITLE_IDS;
    static const std::vector<int> CONSTELLATION_NAME_IDS;

    /// Puts every field back to its start value (tests, a second start-up).
    static void ResetToDefaults();

    /// Fills the "{0}", "{1}", ... slots of a format text; a slot without an argument stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    static std::string Format(std::string_view format, std::string_view arg0);
    static std::string Format(std::string_view format, long long arg0);
};
