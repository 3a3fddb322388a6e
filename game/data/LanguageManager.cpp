/*
 * Turns a locale code into a language, the language into a reader bound to one table column, and
 * that reader into the interface texts. DeviceLanguage is worked out anew on each call, whereas
 * Init keeps its reader in _text for GetText and CurrentColumn. A later override therefore changes
 * IsCn and its siblings at once, but the loaded texts stay as they are until Init runs again.
 */
#include "game/data/LanguageManager.h"

#include <cstdlib>

#include "engine/io/Log.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameText.h"
#include "game/data/ResetRegistry.h"

namespace {
// A function-local static is built on first use, so callers in other files may reach it during
// their own static initialisation. An empty optional means that no override is set.
std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

// Folds ASCII letters only, independent of the process locale; other bytes pass through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The set covers a full name such as "de_DE.UTF-8@euro". A colon is not in it, so a preference
// list like "pt:en" is refused as an override.
bool IsLocaleChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '@';
}

// Both helpers compare lower-case text, so they must be given parts of a code that has already
// been through Lower. Script and region tags are treated alike.
bool IsTraditionalTag(std::string_view t) { return t == "hant" || t == "tw" || t == "hk" || t == "mo"; }
bool IsSimplifiedTag(std::string_view t) { return t == "hans" || t == "cn" || t == "sg" || t == "my"; }
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Other: return "Other";
    }
    return "Unknown";
}

std::string LanguageText::GetTxt(int id) const {
    const std::vector<LanguageStruct>& rows = ConfigManager::Instance().LanguageJson;
    // Ids count from 1; anything else would read outside the table.
    if (id < 1 || static_cast<size_t>(id) > rows.size()) {
        engine::Log::Error("[LanguageText] GetTxt text id is not a row of Language: " + std::to_string(id) +
                           " (rows: " + std::to_string(rows.size()) + ")");
        return {};
    }
    // The member pointer fixed at construction selects the column, so id 1 reads row 0. The check
    // above also keeps id 0 from wrapping around in the unsigned subtraction.
    return rows[static_cast<size_t>(id) - 1].*_column;
}

LanguageManager& LanguageManager::Instance() {
    static LanguageManager instance;
    return instance;
}

void LanguageManager::Init() {
    // The old reader is replaced before any text is read, so running Init again switches every
    // text below to the current device language.
    _text = GetLanguage();
    const LanguageText& t = *_text;
    // Keeps one output per id in the same order. A bad id yields an empty string instead of being
    // dropped, so indexes into the resulting array still match the id list.
    auto list = [&t](const std::vector<int>& ids) {
        std::vector<std::string> out;
        out.reserve(ids.size());
        for (int id : ids) out.push_back(t.GetTxt(id));
        return out;
    };

    // The numbers here and below are 1-based row positions, not keys. Inserting a row in the
    // middle of the table shifts every later text, so new rows belong at the end.
    GameText::RESULT_TITLE = t.GetTxt(1);
    GameText::COLLECT = t.GetTxt(2);
    GameText::MAIN_PROPERTY_1 = t.GetTxt(3);
    GameText::MAIN_PROPERTY_2 = t.GetTxt(4);
    GameText::COIN_PROPERTY_1 = t.GetTxt(5);
    GameText::COIN_PROPERTY_2 = t.GetTxt(6);
    // Collected in a local first and then assigned as a whole, so a repeated Init replaces the
    // names rather than appending to them.
    std::vector<std::vector<std::string>> weaponNames;
    for (const std::vector<int>& ids : GameText::WEAPON_PROPTERY_NAME_IDS) weaponNames.push_back(list(ids));
    SetArry(GameText::WEAPON_PROPTERY_NAMES, weaponNames);
    GameText::BATTLE_PROGRESS = t.GetTxt(17);
    GameText::RESULT_100_CLEAR = t.GetTxt(18);
    GameText::BOSS_TIP = t.GetTxt(19);
    GameText::FINAL_WAVE = t.GetTxt(20);
    GameText::NO_THANKS = t.GetTxt(21);
    SetArry(GameText::TIPS, list(GameText::TIPS_IDS));
    GameText::DIALY_TASK_TITLE = t.GetTxt(31);
    SetArry(GameText::TASK_TITLE, list(GameText::TASK_TITLE_IDS));
    GameText::FREE = t.GetTxt(40);
    GameText::CONVERSION_TITLE = t.GetTxt(41);
    GameText::CONVERSION_USE_DIAMOND = t.GetTxt(42);
    GameText::CONVERT = t.GetTxt(43);
    GameText::MAX = t.GetTxt(44);
    GameText::ADS = t.GetTxt(45);
    GameText::UPGRED_LIMITED = t.GetTxt(46);
    GameText::FaceBookShareTitle = t.GetTxt(47);
    GameText::FaceBookShareContext = t.GetTxt(48);
    GameText::MessageShareTitle = t.GetTxt(49);
    GameText::MessageShareContext = t.GetTxt(50);
    GameText::TASK_COMPLETE = t.GetTxt(51);
    GameText::Shop_Title = t.GetTxt(52);
    GameText::Shop_diamondTitle = t.GetTxt(58);
    GameText::DIALOG_OFFLINE = t.GetTxt(74);
    GameText::DIALOG_TASK = t.GetTxt(75);
    GameText::UNLOCK = t.GetTxt(76);
    GameText::TUTORIAL_UPGARDEVIEW = t.GetTxt(77);
    GameText::TUTORIAL_UPGRADE_POWER = t.GetTxt(78);
    GameText::CONVERSION_GET_COIN = t.GetTxt(79);
    GameText::DIAMOND_NOT_ENOUGH = t.GetTxt(81);
    GameText::REVIVE = t.GetTxt(82);
    GameText::DIALY_TASK_TIME_TITLE = t.GetTxt(83);
    GameText::item_sale_title1 = t.GetTxt(84);
    GameText::item_sale_title2 = t.GetTxt(85);
    GameText::item_sale_title3 = t.GetTxt(86);
    GameText::item_sale_title4 = t.GetTxt(87);
    GameText::item_sale_title5 = t.GetTxt(88);
    GameText::FULL = t.GetTxt(91);
    GameText::Main_Tip_Shop = t.GetTxt(97);
    GameText::Share = t.GetTxt(102);
    GameText::BATTLE_ITEM_LIMIT_ITEM_TITLE = t.GetTxt(103);
    GameText::BATTLE_ITEM_NO_ITEM_TITLE = t.GetTxt(104);
    GameText::NOT_ENOUGH_DIAMONDS = t.GetTxt(105);
    GameText::NO_HIGHER_THAN_MAIN_WEAPON = t.GetTxt(106);
    GameText::LUCKYDRAW = t.GetTxt(107);
    GameText::LUCKYDRAW_CONFIRM = t.GetTxt(108);
    GameText::item_sale_getmore = t.GetTxt(109);
    GameText::item_sale_purchase = t.GetTxt(110);
    GameText::item_sale_get = t.GetTxt(112);
    GameText::item_sale_use = t.GetTxt(113);
    GameText::item_sale_owned = t.GetTxt(114);
    GameText::shareLink = t.GetTxt(115);
    SetArry(GameText::constellation_names, list(GameText::CONSTELLATION_NAME_IDS));
    GameText::unlock_success = t.GetTxt(155);
    GameText::unlock_content = t.GetTxt(156);
    GameText::level_unlock_weapon = t.GetTxt(163);
    GameText::level_click_tip = t.GetTxt(164);
    GameText::level_start_npc = t.GetTxt(165);
    GameText::clickAndContinues = t.GetTxt(166);
    GameText::story = t.GetTxt(167);
    // The node-tap question starts as a Chinese text; every other reader gets its own language from the
    // spare row, so only a Chinese player reads Chinese there.
    GameText::dialog_content = t.ColumnName() == std::string_view("Cn") ? GameTexts{}.dialog_content : t.GetTxt(118);
}

std::unique_ptr<LanguageText> LanguageManager::GetLanguage() const { return ReaderFor(DeviceLanguage()); }

std::unique_ptr<LanguageText> LanguageManager::ReaderFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return std::make_unique<LanguageTextCn>();
        case SystemLanguage::Korean: return std::make_unique<LanguageTextKorean>();
        case SystemLanguage::Portuguese: return std::make_unique<LanguageTextPortuguese>();
        case SystemLanguage::Spanish: return std::make_unique<LanguageTextSpanish>();
        case SystemLanguage::ChineseTraditional: return std::make_unique<LanguageTextTraditional>();
        // Unknown also lands here, so a machine whose locale is "C" shows English.
        default: return std::make_unique<LanguageTextEn>();
    }
}

// Before Init each call resolves the locale again and builds a temporary reader, so it follows an
// override immediately. After Init the column stays fixed.
std::string LanguageManager::GetText(int id) const {
    if (_text) return _text->GetTxt(id);
    return GetLanguage()->GetTxt(id);
}

std::string LanguageManager::CurrentColumn() const {
    if (_text) return _text->ColumnName();
    return GetLanguage()->ColumnName();
}

// Asks the device language, not the loaded reader. A bare "zh" counts as Chinese here, while
// "zh_TW" does not.
bool LanguageManager::IsCn() const {
    SystemLanguage l = DeviceLanguage();
    return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified;
}
bool LanguageManager::IsKorean() const { return DeviceLanguage() == SystemLanguage::Korean; }
bool LanguageManager::IsPortuguese() const { return DeviceLanguage() == SystemLanguage::Portuguese; }
bool LanguageManager::IsSpanish() const { return DeviceLanguage() == SystemLanguage::Spanish; }
bool LanguageManager::IsTraditional() const { return DeviceLanguage() == SystemLanguage::ChineseTraditional; }

// The copy is finished before target is touched, so passing the same vector twice works and a
// failed allocation leaves target as it was.
void LanguageManager::SetArry(std::vector<std::string>& target, const std::vector<std::string>& source) {
    std::vector<std::string> copy;
    copy.reserve(source.size());
    for (const std::string& s : source) copy.push_back(s);
    target = std::move(copy);
}

void LanguageManager::SetArry(std::vector<std::vector<std::string>>& target,
                              const std::vector<std::vector<std::string>>& source) {
    std::vector<std::vector<std::string>> copy(source.size());
    // Rows may differ in length, as each one is sized by the flat overload.
    for (size_t i = 0; i < source.size(); ++i) SetArry(copy[i], source[i]);
    target = std::move(copy);
}

// Lower-cases, cuts the codeset, splits into parts and matches the first part. "zh_Hant_TW.UTF-8"
// becomes zh, hant, tw and gives ChineseTraditional.
SystemLanguage LanguageManager::ParseLanguageCode(std::string_view code) {
    std::string c = Lower(code);
    // "de_DE.UTF-8@euro": the codeset and modifier say nothing about the language.
    if (size_t cut = c.find_first_of(".@"); cut != std::string::npos) c.resize(cut);
    // Tested after the cut so that "C.UTF-8" is recognised as no language too.
    if (c.empty() || c == "c" || c == "posix") return SystemLanguage::Unknown;

    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are skipped, so "pt__BR" still gives pt and br. At the last part end equals the
    // size, and start then moves one past it, which ends the loop.
    while (start <= c.size()) {
        size_t end = c.find_first_of("_-", start);
        if (end == std::string::npos) end = c.size();
        if (end > start) parts.push_back(c.substr(start, end - start));
        start = end + 1;
    }
    // Reached by a code made only of separators, such as "--"; parts[0] below needs at least one
    // entry.
    if (parts.empty()) return SystemLanguage::Unknown;
    const std::string& lang = parts[0];

    // Names as engines and the table spell them ("ChineseTraditional", "Cn", "Korean").
    if (lang == "chinesetraditional" || lang == "traditional") return SystemLanguage::ChineseTraditional;
    if (lang == "chinesesimplified" || lang == "cn") return SystemLanguage::ChineseSimplified;
    if (lang == "zh" || lang == "chinese" || lang == "zho" || lang == "chi") {
        // The first recognised tag decides, so "zh-Hans-HK" is simplified although "zh-HK" is
        // traditional.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (IsTraditionalTag(parts[i])) return SystemLanguage::ChineseTraditional;
            if (IsSimplifiedTag(parts[i])) return SystemLanguage::ChineseSimplified;
        }
        // No tag settled the script; ReaderFor maps this value to the Cn column as well.
        return SystemLanguage::Chinese;
    }
    if (lang == "ko" || lang == "kor" || lang == "korean") return SystemLanguage::Korean;
    // Regions are ignored outside Chinese, so "pt_PT" and "pt_BR" share one column.
    if (lang == "pt" || lang == "por" || lang == "portuguese") return SystemLanguage::Portuguese;
    if (lang == "es" || lang == "spa" || lang == "spanish") return SystemLanguage::Spanish;
    if (lang == "ru" || lang == "rus" || lang == "russian") return SystemLanguage::Russian;
    if (lang == "de" || lang == "deu" || lang == "ger" || lang == "german") return SystemLanguage::German;
    if (lang == "en" || lang == "eng" || lang == "english") return SystemLanguage::English;
    return SystemLanguage::Other;
}

std::string LanguageManager::LocaleFromEnvironment(const EnvLookup& lookup) {
    // Unset and empty variables both come back as an empty string, so the code below needs a
    // single test.
    auto get = [&lookup](const char* name) -> std::string {
        if (lookup) return lookup(name).value_or(std::string());
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    // LANGUAGE is the user's ordered preference list ("pt_BR:pt:en"); its first entry wins.
    std::string list = get("LANGUAGE");
    size_t start = 0;
    // Skips empty entries, so ":pt:en" gives "pt". The entry is returned whether or not the game
    // has a column for it: "fr:pt" gives "fr" and ends in English.
    while (start < list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) return list.substr(start, end - start);
        start = end + 1;
    }
    // The first non-empty value stops the search. With LC_ALL=C, a LANG of pt_BR is not looked at.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = get(name);
        if (!v.empty()) return v;
    }
    return {};
}

// Checks the whole code before storing, so a refused one leaves an earlier override in place. The
// language itself need not be known: "xx" is accepted and maps to Other. Call it before Init if
// the loaded texts are to follow.
bool LanguageManager::SetLanguageOverride(std::string_view code) {
    if (code.empty()) return false;
    for (char ch : code)
        if (!IsLocaleChar(ch)) return false;
    Override() = std::string(code);
    return true;
}

void LanguageManager::ClearLanguageOverride() { Override().reset(); }

// The reference stays bound to the live value, so a later set or clear shows through it.
const std::optional<std::string>& LanguageManager::LanguageOverride() { return Override(); }

SystemLanguage LanguageManager::DeviceLanguage() {
    // An override that maps to Unknown, such as "C", still keeps the environment from being
    // consulted.
    if (Override()) return ParseLanguageCode(*Override());
    return ParseLanguageCode(LocaleFromEnvironment());
}

namespace {
// The constant exists for its initialiser, which registers the reset step. That step drops the
// override only; the reader in _text stays until the next Init.
[[maybe_unused]] const bool kReset =
    ResetRegistry::Add(ResetRegistry::kTablesAndTexts, "LanguageManager override", [] { LanguageManager::ClearLanguageOverride(); });
}  // namespace
