/*
 * Keeps the display texts in one struct object and gives each of its fields a static name that
 * refers into that object. A language change or a reset assigns new values to the same object, so
 * code that reads through the names sees the new text without being told. Texts with slots are
 * templates: they go through Format or FormatInto before they are shown. The id lists pair with
 * the list fields by position, so a list and its ids have to change together.
 */
#pragma once
// The player-visible texts. Every field starts with an English value and `LanguageManager::Init`
// overwrites most of them with the texts of their ids in the device language; screens read the fields.
#include <string>
#include <string_view>
#include <vector>

/// The player-visible texts: each starts with its English value; `LanguageManager::Init` replaces most
/// of them with the device language's.
struct GameTexts {
    std::string RESULT_TITLE = "You earned";
    std::string COLLECT = "Collect";
    // "{0}" is the slot for the level: Format with 12 gives "Fire Rate(Lv12)". A replacement text
    // has to keep the slot, or the number silently disappears from the label.
    std::string MAIN_PROPERTY_1 = "Fire Rate(Lv{0})";
    std::string MAIN_PROPERTY_2 = "Fire Power(Lv{0})";
    std::string COIN_PROPERTY_1 = "Coin Value(Lv{0})";
    std::string COIN_PROPERTY_2 = "Daily Earning(Lv{0})";
    /// Two property names per side weapon 0..4.
    std::vector<std::vector<std::string>> WEAPON_PROPTERY_NAMES = {{"Range", "Fire Power"},
                                                                   {"Rate", "Fire Power"},
                                                                   {"Strength", "Fire Power"},
                                                                   {"Strength", "Fire Power"},
                                                                   {"Strength", "Fire Power"}};
    // The percent sign is plain text after the slot, so the argument is the bare number: 35 gives
    // "Virus to clear: 35%".
    std::string BATTLE_PROGRESS = "Virus to clear: {0}%";
    std::string RESULT_100_CLEAR = "100% Clear";
    std::string BOSS_TIP = "Giant Virus invading";
    std::string FINAL_WAVE = "Final wave";
    std::string NO_THANKS = "No Thanks";
    /// The nine result-screen tips.
    std::vector<std::string> TIPS = {"Try to collect blue items",
                                     "Items may appear when virus explodes",
                                     "Viruses will slow down when you stop attacking",
                                     "Upgrade weapons to speed up the clear power",
                                     "Virus\u2019s color means the difficulty of clearing it",
                                     "Clear the self-healing virus first",
                                     "Upgrade \u2018Coin Value\u2019 to earn more coins",
                                     "Try to avoid red items",
                                     "Avoid viruses to protect the head of airship"};
    std::string DIALY_TASK_TITLE = "DAILY MISSIONS";
    /// Mission titles by task type - 1.
    std::vector<std::string> TASK_TITLE = {"Login game",       "Revive 3 times", "Claim coin bonus 3 times",
                                           "Upgrade 5 times",  "Collect 20 items", "Pass 5 levels",
                                           "Destroy 1000 viruses", "Complete all 5 missions"};
    std::string FREE = "Free";
    std::string CONVERSION_TITLE = "Use diamonds to convert coins";
    // The slot takes the diamond amount, and the counterpart CONVERSION_GET_COIN takes the coins:
    // 20 gives "Use 20".
    std::string CONVERSION_USE_DIAMOND = "Use {0}";
    std::string CONVERT = "Convert";
    std::string MAX = "Max";
    std::string ADS = "ADS";
    std::string UPGRED_LIMITED = "limited";
    std::string FaceBookShareTitle = "Cellburst";
    std::string FaceBookShareContext = "I'm clearing viruses in Cellburst. Can you beat my level?";
    std::string MessageShareTitle = "Cellburst";
    std::string MessageShareContext = "Play Cellburst with me and clear the galaxy of viruses!";
    // The colour tags are part of the text, so a replacement must bring its own tags to keep the
    // colour. Format leaves them alone because it reacts to braces only.
    std::string TASK_COMPLETE = "<color=#FFDB00>Complete!</color>";
    std::string Shop_Title = "SHOP";
    // The arrows and the double spaces are part of the value, not added by layout code here.
    std::string Shop_diamondTitle = ">>   DIAMONDS   <<";
    // No space follows the colon, so the argument lands directly behind it: "1.5K" gives "Daily
    // earnings:1.5K".
    std::string DIALOG_OFFLINE = "Daily earnings:{0}";
    std::string DIALOG_TASK = "Mission reward:{0}";
    std::string UNLOCK = "Level {0}";
    std::string TUTORIAL_UPGARDEVIEW = "The main weapon can be upgraded";
    std::string TUTORIAL_UPGRADE_POWER = "Click here to upgrade your firepower";
    std::string CONVERSION_GET_COIN = "get {0}";
    // A separate field from NOT_ENOUGH_DIAMONDS, which differs in its capital letter; changing one
    // leaves the other as it was.
    std::string DIAMOND_NOT_ENOUGH = "not enough diamonds";
    std::string REVIVE = "REVIVE";
    std::string DIALY_TASK_TIME_TITLE = "Refresh time:";
    // The five sale titles start with the same English words, so they can be told apart only once
    // they have been given different texts.
    std::string item_sale_title1 = "Fire power up";
    std::string item_sale_title2 = "Fire power up";
    std::string item_sale_title3 = "Fire power up";
    std::string item_sale_title4 = "Fire power up";
    std::string item_sale_title5 = "Fire power up";
    std::string FULL = "FULL";
    std::string Main_Tip_Shop = "SPECIAL OFFER!";
    std::string Share = "Gain 10 diamonds for sharing game first time every day";
    std::string BATTLE_ITEM_LIMIT_ITEM_TITLE = "Use item";
    // The line break is part of the text and splits the label over two lines.
    std::string BATTLE_ITEM_NO_ITEM_TITLE = "NO\nITEMS";
    std::string NOT_ENOUGH_DIAMONDS = "Not enough diamonds";
    std::string NO_HIGHER_THAN_MAIN_WEAPON = "Can't be higher than Main_Weapon";
    std::string LUCKYDRAW = "LUCKY DRAW";
    std::string LUCKYDRAW_CONFIRM = "CONFIRM";
    std::string item_sale_getmore = "Get more";
    std::string item_sale_purchase = "purchase";
    std::string item_sale_get = "get";
    std::string item_sale_use = "use";
    std::string item_sale_owned = "Owned";
    std::string shareLink =
        "Easy to play, hard to master! Dare you CHALLENGE me in this crazy shooting game? Click here! ";
    /// Thirteen level-map chapter names.
    std::vector<std::string> constellation_names = {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座",
                                                    "处女座", "天秤座", "天蝎座", "人马座", "摩羯座",
                                                    "宝瓶座", "双鱼座", "河外星系"};
    // This text and the next three start in Chinese rather than English, so that is what a reader
    // gets until they are replaced.
    std::string unlock_success = "恭喜解锁";
    // The slot sits inside the sentence: Format with 5 gives "通过关卡5解锁". The braces must be the
    // plain ASCII ones, since full-width braces are not recognised as a slot.
    std::string unlock_content = "通过关卡{0}解锁";
    std::string level_unlock_weapon = "通关解锁获得:";
    std::string level_click_tip = "通过{0}，解锁新副炮";
    // The compiler joins the two literals, so the space at the end of the first one is what
    // separates the sentences.
    std::string level_start_npc =
        "An alien spherical mutant creature has attacked the whole galaxy. Our home is in deadly danger. "
        "It's time to protect our own home. Go warrior!";
    std::string clickAndContinues = "ljfhdfld";
    std::string story;

    /// The level map's node-tap question; `Init` keeps this start value for the "Cn" column and reads
    /// text 118 for every other column.
    std::string dialog_content = "是否进入关卡名字，消灭外星生物?";

    // Not replaced by `Init`: they keep their start values.
    std::string ShareTips = "Share Fail";
    std::string npcName = "Ravu";
    /// Battle-item names by item id - 1.
    std::vector<std::string> BUFF_PROPS = {"Fire power up", "Fire rate up", "Weaken virus", "Protective shield",
                                           "Ultrasonic wave"};
};

// Static access to the texts in use, plus the slot filling. A new text needs a field in GameTexts
// and a reference here; a list text that is loaded by id also needs an id list in the same element
// order.
class GameText {
public:
    // Everything in the class is static, so creating an object of it is ruled out.
    GameText() = delete;

    /// The texts in use; GameText's names refer into it.
    static inline GameTexts Texts{};

    // Each name is bound once to a field of Texts and cannot be bound elsewhere later. Assigning
    // through it writes the field itself, and assigning a whole new GameTexts to Texts keeps the
    // names valid because the object stays in place. A view or character pointer taken from a
    // text, however, may dangle after such an assignment, so read the text again instead of
    // keeping one.
    static inline std::string& RESULT_TITLE = Texts.RESULT_TITLE;
    static inline std::string& COLLECT = Texts.COLLECT;
    static inline std::string& MAIN_PROPERTY_1 = Texts.MAIN_PROPERTY_1;
    static inline std::string& MAIN_PROPERTY_2 = Texts.MAIN_PROPERTY_2;
    static inline std::string& COIN_PROPERTY_1 = Texts.COIN_PROPERTY_1;
    // Assigning to these lists may move their elements, so do not hold a reference to an element
    // across a language change or a reset.
    static inline std::string& COIN_PROPERTY_2 = Texts.COIN_PROPERTY_2;
    /// Two property names per side weapon 0..4.
    static inline std::vector<std::vector<std::string>>& WEAPON_PROPTERY_NAMES = Texts.WEAPON_PROPTERY_NAMES;
    static inline std::string& BATTLE_PROGRESS = Texts.BATTLE_PROGRESS;
    static inline std::string& RESULT_100_CLEAR = Texts.RESULT_100_CLEAR;
    static inline std::string& BOSS_TIP = Texts.BOSS_TIP;
    static inline std::string& FINAL_WAVE = Texts.FINAL_WAVE;
    static inline std::string& NO_THANKS = Texts.NO_THANKS;
    /// The nine result-screen tips.
    static inline std::vector<std::string>& TIPS = Texts.TIPS;
    static inline std::string& DIALY_TASK_TITLE = Texts.DIALY_TASK_TITLE;
    /// Mission titles by task type - 1.
    static inline std::vector<std::string>& TASK_TITLE = Texts.TASK_TITLE;
    static inline std::string& FREE = Texts.FREE;
    static inline std::string& CONVERSION_TITLE = Texts.CONVERSION_TITLE;
    // A template, not a finished label: read directly it shows the characters "{0}".
    static inline std::string& CONVERSION_USE_DIAMOND = Texts.CONVERSION_USE_DIAMOND;
    static inline std::string& CONVERT = Texts.CONVERT;
    static inline std::string& MAX = Texts.MAX;
    static inline std::string& ADS = Texts.ADS;
    static inline std::string& UPGRED_LIMITED = Texts.UPGRED_LIMITED;
    static inline std::string& FaceBookShareTitle = Texts.FaceBookShareTitle;
    static inline std::string& FaceBookShareContext = Texts.FaceBookShareContext;
    static inline std::string& MessageShareTitle = Texts.MessageShareTitle;
    static inline std::string& MessageShareContext = Texts.MessageShareContext;
    static inline std::string& TASK_COMPLETE = Texts.TASK_COMPLETE;
    static inline std::string& Shop_Title = Texts.Shop_Title;
    static inline std::string& Shop_diamondTitle = Texts.Shop_diamondTitle;
    static inline std::string& DIALOG_OFFLINE = Texts.DIALOG_OFFLINE;
    static inline std::string& DIALOG_TASK = Texts.DIALOG_TASK;
    // Takes the level number: 8 gives "Level 8".
    static inline std::string& UNLOCK = Texts.UNLOCK;
    static inline std::string& TUTORIAL_UPGARDEVIEW = Texts.TUTORIAL_UPGARDEVIEW;
    static inline std::string& TUTORIAL_UPGRADE_POWER = Texts.TUTORIAL_UPGRADE_POWER;
    static inline std::string& CONVERSION_GET_COIN = Texts.CONVERSION_GET_COIN;
    static inline std::string& DIAMOND_NOT_ENOUGH = Texts.DIAMOND_NOT_ENOUGH;
    static inline std::string& REVIVE = Texts.REVIVE;
    static inline std::string& DIALY_TASK_TIME_TITLE = Texts.DIALY_TASK_TIME_TITLE;
    static inline std::string& item_sale_title1 = Texts.item_sale_title1;
    static inline std::string& item_sale_title2 = Texts.item_sale_title2;
    static inline std::string& item_sale_title3 = Texts.item_sale_title3;
    static inline std::string& item_sale_title4 = Texts.item_sale_title4;
    static inline std::string& item_sale_title5 = Texts.item_sale_title5;
    static inline std::string& FULL = Texts.FULL;
    static inline std::string& Main_Tip_Shop = Texts.Main_Tip_Shop;
    static inline std::string& Share = Texts.Share;
    static inline std::string& BATTLE_ITEM_LIMIT_ITEM_TITLE = Texts.BATTLE_ITEM_LIMIT_ITEM_TITLE;
    static inline std::string& BATTLE_ITEM_NO_ITEM_TITLE = Texts.BATTLE_ITEM_NO_ITEM_TITLE;
    static inline std::string& NOT_ENOUGH_DIAMONDS = Texts.NOT_ENOUGH_DIAMONDS;
    static inline std::string& NO_HIGHER_THAN_MAIN_WEAPON = Texts.NO_HIGHER_THAN_MAIN_WEAPON;
    static inline std::string& LUCKYDRAW = Texts.LUCKYDRAW;
    static inline std::string& LUCKYDRAW_CONFIRM = Texts.LUCKYDRAW_CONFIRM;
    static inline std::string& item_sale_getmore = Texts.item_sale_getmore;
    static inline std::string& item_sale_purchase = Texts.item_sale_purchase;
    static inline std::string& item_sale_get = Texts.item_sale_get;
    static inline std::string& item_sale_use = Texts.item_sale_use;
    static inline std::string& item_sale_owned = Texts.item_sale_owned;
    static inline std::string& shareLink = Texts.shareLink;
    /// Thirteen level-map chapter names.
    static inline std::vector<std::string>& constellation_names = Texts.constellation_names;
    static inline std::string& unlock_success = Texts.unlock_success;
    static inline std::string& unlock_content = Texts.unlock_content;
    static inline std::string& level_unlock_weapon = Texts.level_unlock_weapon;
    // Format returns a new string and leaves the template untouched, so the same text can be
    // filled again for another level.
    static inline std::string& level_click_tip = Texts.level_click_tip;
    static inline std::string& level_start_npc = Texts.level_start_npc;
    static inline std::string& clickAndContinues = Texts.clickAndContinues;
    static inline std::string& story = Texts.story;

    /// Text 118, or the Chinese start value for the "Cn" column.
    static inline std::string& dialog_content = Texts.dialog_content;

    // Not replaced by `Init`: they keep their start values.
    static inline std::string& ShareTips = Texts.ShareTips;
    static inline std::string& npcName = Texts.npcName;
    /// Battle-item names by item id - 1.
    static inline std::vector<std::string>& BUFF_PROPS = Texts.BUFF_PROPS;

    /// Text ids of the array fields, in element order.
    static const std::vector<std::vector<int>> WEAPON_PROPTERY_NAME_IDS;
    // Nine ids for the nine start values of TIPS: id k belongs to tip k. Like the other id lists
    // it is built during static initialisation of GameText.cpp, so static initialisers in other
    // sources must not rely on it.
    static const std::vector<int> TIPS_IDS;
    // Eight ids, one per mission title. The title of task type 1 is element 0, with id 32.
    static const std::vector<int> TASK_TITLE_IDS;
    // Thirteen ids, one per chapter name; look the id up here rather than adding to the first one,
    // because the last breaks the sequence.
    static const std::vector<int> CONSTELLATION_NAME_IDS;

    /// Puts every text back to its start value (tests, a second start-up).
    static void ResetToDefaults() { Texts = GameTexts{}; }

    /// Fills the "{0}", "{1}", ... slots of a format text; a slot without an argument stays as written.
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    // One argument fills every "{0}" in the format, also when the slot occurs twice; "{1}" stays
    // as written. The text is inserted as it is, and braces inside it are not expanded again.
    static std::string Format(std::string_view format, std::string_view arg0);
    // Writes the number in plain decimal, without grouping or unit: 1500 stays "1500". For "1.5K",
    // pass the result of GameUtils::FloatToUnit to the text overload. A float given here is
    // converted to a whole number and loses its fraction.
    static std::string Format(std::string_view format, long long arg0);
    /// Format with one number, written into `out` (whose memory is reused).
    static void FormatInto(std::string& out, std::string_view format, long long arg0);
};
