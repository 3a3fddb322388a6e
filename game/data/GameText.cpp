#include "game/data/GameText.h"

#include <charconv>

std::string GameText::RESULT_TITLE;
std::string GameText::COLLECT;
std::string GameText::MAIN_PROPERTY_1;
std::string GameText::MAIN_PROPERTY_2;
std::string GameText::COIN_PROPERTY_1;
std::string GameText::COIN_PROPERTY_2;
std::vector<std::vector<std::string>> GameText::WEAPON_PROPTERY_NAMES;
std::string GameText::BATTLE_PROGRESS;
std::string GameText::RESULT_100_CLEAR;
std::string GameText::BOSS_TIP;
std::string GameText::FINAL_WAVE;
std::string GameText::NO_THANKS;
std::vector<std::string> GameText::TIPS;
std::string GameText::DIALY_TASK_TITLE;
std::vector<std::string> GameText::TASK_TITLE;
std::string GameText::FREE;
std::string GameText::CONVERSION_TITLE;
std::string GameText::CONVERSION_USE_DIAMOND;
std::string GameText::CONVERT;
std::string GameText::MAX;
std::string GameText::ADS;
std::string GameText::UPGRED_LIMITED;
std::string GameText::FaceBookShareTitle;
std::string GameText::FaceBookShareContext;
std::string GameText::MessageShareTitle;
std::string GameText::MessageShareContext;
std::string GameText::TASK_COMPLETE;
std::string GameText::Shop_Title;
std::string GameText::Shop_diamondTitle;
std::string GameText::DIALOG_OFFLINE;
std::string GameText::DIALOG_TASK;
std::string GameText::UNLOCK;
std::string GameText::TUTORIAL_UPGARDEVIEW;
std::string GameText::TUTORIAL_UPGRADE_POWER;
std::string GameText::CONVERSION_GET_COIN;
std::string GameText::DIAMOND_NOT_ENOUGH;
std::string GameText::REVIVE;
std::string GameText::DIALY_TASK_TIME_TITLE;
std::string GameText::item_sale_title1;
std::string GameText::item_sale_title2;
std::string GameText::item_sale_title3;
std::string GameText::item_sale_title4;
std::string GameText::item_sale_title5;
std::string GameText::FULL;
std::string GameText::Main_Tip_Shop;
std::string GameText::Share;
std::string GameText::BATTLE_ITEM_LIMIT_ITEM_TITLE;
std::string GameText::BATTLE_ITEM_NO_ITEM_TITLE;
std::string GameText::NOT_ENOUGH_DIAMONDS;
std::string GameText::NO_HIGHER_THAN_MAIN_WEAPON;
std::string GameText::LUCKYDRAW;
std::string GameText::LUCKYDRAW_CONFIRM;
std::string GameText::item_sale_getmore;
std::string GameText::item_sale_purchase;
std::string GameText::item_sale_get;
std::string GameText::item_sale_use;
std::string GameText::item_sale_owned;
std::string GameText::shareLink;
std::vector<std::string> GameText::constellation_names;
std::string GameText::unlock_success;
std::string GameText::unlock_content;
std::string GameText::level_unlock_weapon;
std::string GameText::level_click_tip;
std::string GameText::level_start_npc;
std::string GameText::clickAndContinues;
std::string GameText::story;
std::string GameText::ShareTips;
std::string GameText::dialog_content;
std::string GameText::npcName;
std::vector<std::string> GameText::BUFF_PROPS;

const std::vector<std::vector<int>> GameText::WEAPON_PROPTERY_NAME_IDS = {{7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}};
const std::vector<int> GameText::TIPS_IDS = {22, 23, 24, 25, 26, 27, 28, 29, 30};
const std::vector<int> GameText::TASK_TITLE_IDS = {32, 33, 34, 35, 36, 37, 38, 39};
const std::vector<int> GameText::CONSTELLATION_NAME_IDS = {143, 144, 145, 146, 147, 148, 149,
                                                           150, 151, 152, 153, 154, 162};

void GameText::ResetToDefaults() {
    RESULT_TITLE = "You earned";
    COLLECT = "Collect";
    MAIN_PROPERTY_1 = "Fire Rate(Lv{0})";
    MAIN_PROPERTY_2 = "Fire Power(Lv{0})";
    COIN_PROPERTY_1 = "Coin Value(Lv{0})";
    COIN_PROPERTY_2 = "Daily Earning(Lv{0})";
    WEAPON_PROPTERY_NAMES = {{"Range", "Fire Power"},
                             {"Rate", "Fire Power"},
                             {"Strength", "Fire Power"},
                             {"Strength", "Fire Power"},
                             {"Strength", "Fire Power"}};
    BATTLE_PROGRESS = "Virus to clear: {0}%";
    RESULT_100_CLEAR = "100% Clear";
    BOSS_TIP = "Giant Virus invading";
    FINAL_WAVE = "Final wave";
    NO_THANKS = "No Thanks";
    TIPS = {"Try to collect blue items",
            "Items may appear when virus explodes",
            "Viruses will slow down when you stop attacking",
            "Upgrade weapons to speed up the clear power",
            "Virus\u2019s color means the difficulty of clearing it",
            "Clear the self-healing virus first",
            "Upgrade \u2018Coin Value\u2019 to earn more coins",
            "Try to avoid red items",
            "Avoid viruses to protect the head of airship"};
    DIALY_TASK_TITLE = "DAILY MISSIONS";
    TASK_TITLE = {"Login game",     "Revive 3 times", "Claim coin bonus 3 times", "Upgrade 5 times",
                  "Collect 20 items", "Pass 5 levels", "Destroy 1000 viruses",     "Complete all 5 missions"};
    FREE = "Free";
    CONVERSION_TITLE = "Use diamonds to convert coins";
    CONVERSION_USE_DIAMOND = "Use {0}";
    CONVERT = "Convert";
    MAX = "Max";
    ADS = "ADS";
    UPGRED_LIMITED = "limited";
    FaceBookShareTitle = "Cellburst";
    FaceBookShareContext = "I'm clearing viruses in Cellburst. Can you beat my level?";
    MessageShareTitle = "Cellburst";
    MessageShareContext = "Play Cellburst with me and clear the galaxy of viruses!";
    TASK_COMPLETE = "<color=#FFDB00>Complete!</color>";
    Shop_Title = "SHOP";
    Shop_diamondTitle = ">>   DIAMONDS   <<";
    DIALOG_OFFLINE = "Daily earnings:{0}";
    DIALOG_TASK = "Mission reward:{0}";
    UNLOCK = "Level {0}";
    TUTORIAL_UPGARDEVIEW = "The main weapon can be upgraded";
    TUTORIAL_UPGRADE_POWER = "Click here to upgrade your firepower";
    CONVERSION_GET_COIN = "get {0}";
    DIAMOND_NOT_ENOUGH = "not enough diamonds";
    REVIVE = "REVIVE";
    DIALY_TASK_TIME_TITLE = "Refresh time:";
    item_sale_title1 = "Fire power up";
    item_sale_title2 = "Fire power up";
    item_sale_title3 = "Fire power up";
    item_sale_title4 = "Fire power up";
    item_sale_title5 = "Fire power up";
    FULL = "FULL";
    Main_Tip_Shop = "SPECIAL OFFER!";
    Share = "Gain 10 diamonds for sharing game first time every day";
    BATTLE_ITEM_LIMIT_ITEM_TITLE = "Use item";
    BATTLE_ITEM_NO_ITEM_TITLE = "NO\nITEMS";
    NOT_ENOUGH_DIAMONDS = "Not enough diamonds";
    NO_HIGHER_THAN_MAIN_WEAPON = "Can't be higher than Main_Weapon";
    LUCKYDRAW = "LUCKY DRAW";
    LUCKYDRAW_CONFIRM = "CONFIRM";
    item_sale_getmore = "Get more";
    item_sale_purchase = "purchase";
    item_sale_get = "get";
    item_sale_use = "use";
    item_sale_owned = "Owned";
    shareLink = "Easy to play, hard to master! Dare you CHALLENGE me in this crazy shooting game? Click here! ";
    constellation_names = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座",
                           "天蝎座", "人马座", "摩羯座", "宝瓶座", "双鱼座", "河外星系"};
    unlock_success = "恭喜解锁";
    unlock_content = "通过关卡{0}解锁";
    level_unlock_weapon = "通关解锁获得:";
    level_click_tip = "通过{0}，解锁新副炮";
    level_start_npc =
        "An alien spherical mutant creature has attacked the whole galaxy. Our home is in deadly danger. "
        "It's time to protect our own home. Go warrior!";
    clickAndContinues = "ljfhdfld";
    story.clear();
    ShareTips = "Share Fail";
    dialog_content = "是否进入关卡名字，消灭外星生物?";
    npcName = "Ravu";
    BUFF_PROPS = {"Fire power up", "Fire rate up", "Weaken virus", "Protective shield", "Ultrasonic wave"};
}

namespace {
// Start values are set before any code of the game runs.
const bool kDefaultsSet = (GameText::ResetToDefaults(), true);
}  // namespace

std::string GameText::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                if (ec == std::errc() && end == digits.data() + digits.size() && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += format[i];
        ++i;
    }
    return out;
}

std::string GameText::Format(std::string_view format, std::string_view arg0) {
    return Format(format, std::vector<std::string>{std::string(arg0)});
}

std::string GameText::Format(std::string_view format, long long arg0) {
    return Format(format, std::vector<std::string>{std::to_string(arg0)});
}
