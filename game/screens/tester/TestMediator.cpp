/*
 * Runs the in-game test panel: a main list opens one tool panel at a time, and each tool reads its
 * input fields and writes the values into GameData, the loaded config tables or Prefs. The Init
 * methods fill the fields when the mediator registers; the OnEnter methods apply them. An OnEnter
 * method reads and checks into locals first and writes only when nothing was refused, so a refusal
 * leaves the game as it was and the panel open with a notice. Levels and ids are mostly shown from
 * 1 but stored from 0.
 */
#include "game/screens/tester/TestMediator.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/role/Player.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/UINotifications.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/screens/background/BackgroundMediator.h"
#include "game/screens/tester/TestView.h"
#include "game/screens/tester/TesterInput.h"
#include "game/services/ServiceOptions.h"

#ifndef CELLBURST_VERSION
// Used when the build does not define a version, so the label still has text.
#define CELLBURST_VERSION "dev"
#endif

using engine::Prefs;
using UN = UINotifications;
using CN = CommandNotifications;

namespace {
ConfigManager& Config() {
    return ConfigManager::Instance();
}

// Accepts null, so panels and labels absent from the resource are skipped.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

std::string TextOf(const engine::InputField* input) {
    return input ? input->text() : std::string();
}
// A missing field counts as empty, like one holding only blanks; tools with optional fields then
// pass over it.
bool IsEmpty(const engine::InputField* input) {
    return tester::Trim(TextOf(input)).empty();
}
void Show(engine::InputField* input, const std::string& text) {
    if (input) input->SetText(text);
}
std::string Int(int v) {
    return std::to_string(v);
}
// Caps the size before the cast, so a table length can be compared with int levels and ids.
int Rows(size_t n) {
    return static_cast<int>(std::min<size_t>(n, INT_MAX));
}

/// The side weapon's top property level: its `LevelMax` and the WeaponLevel table, whichever is lower.
int TopWeaponLevel(int weapon, int property) {
    const ConfigManager& c = Config();
    // The result counts from 0. With 50 WeaponLevel rows and a LevelMax of 30 it is min(49, 29) =
    // 29.
    int top = Rows(c.WeaponLevelJson.size()) - 1;
    if (weapon >= 0 && weapon < Rows(c.WeaponJson.size())) {
        const auto& max = c.WeaponJson[static_cast<size_t>(weapon)].LevelMax;
        if (property < static_cast<int>(max.size()))
            top = std::min(top, max[static_cast<size_t>(property)] - 1);
    }
    // An empty table gives -1 above; the floor keeps the result usable as an index.
    return std::max(top, 0);
}

void StoreWeaponLevel(int weapon, int property, int level) {
    // Each weapon owns two neighbouring entries: weapon 3, property 1 is entry 7, saved as
    // "WeaponLevel_7". The array access is unchecked, so callers must pass a weapon below
    // WEAPON_COUNT and a property of 0 or 1.
    const int index = 2 * weapon + property;
    GameData::WeaponLevels[static_cast<size_t>(index)] = level;
    Prefs::SetInt("WeaponLevel_" + std::to_string(index), level);
}

int BackgroundCount() {
    return ServiceOptions::Current().IsIPhone() ? BackgroundMediator::BG_COUNT
                                    : static_cast<int>(ResPath::BACKGROUNDS.size());
}
}  // namespace

// The position of a name is also its index into a level's ItemsDropWeight, so reordering the list
// would make OnEnterDropItem pick other items.
const std::array<std::string, 8>& TestMediator::ItemNames() {
    static const std::array<std::string, 8> names = {"病毒减速", "射速",     "火力",     "金币",
                                                     "飞机减速", "病毒加速", "病毒放大", "僚机"};
    return names;
}

TestMediator::TestMediator(TestView* view) : engine::Mediator(NAME, view), _view(view) {}

void TestMediator::OnRegister() {
    engine::Mediator::OnRegister();
    TestView& v = V();
    if (v.txtVersions) v.txtVersions->SetText(CELLBURST_VERSION);
    // The buttons are used without a null check and must exist in the resource; the version and id
    // labels are optional.
    v.btnEnter->onClick.AddListener([this] { OnClickEnter(); });
    v.btnClose->onClick.AddListener([this] { OnClickClose(); });
    v.btnVenomAngle->onClick.AddListener([this] { OpenTool(V().tranVenomAngle); });
    v.btnWeapon->onClick.AddListener([this] { OpenTool(V().tranWeapon); });
    v.btnLevel->onClick.AddListener([this] { OpenTool(V().tranLevel); });
    v.btnChangeWeapon->onClick.AddListener([this] { OpenTool(V().tranChangeWeapon); });
    v.btnChangeBG->onClick.AddListener([this] { OpenTool(V().tranChangeBG); });
    v.btnChangePlayer->onClick.AddListener([this] { OpenTool(V().tranChangePlayer); });
    v.btnDropItem->onClick.AddListener([this] { OpenTool(V().tranDropItem); });

    v.btnEnterAngle->onClick.AddListener([this] { OnEnterVenomAngle(); });
    v.btnEnterWeapon->onClick.AddListener([this] { OnEnterWeapon(); });
    v.btnEnterLevel->onClick.AddListener([this] { OnEnterLevel(); });
    v.btnEnterChange->onClick.AddListener([this] { OnEnterChangeWeapon(); });
    v.btnEnterChangeBG->onClick.AddListener([this] { OnEnterChangeBG(); });
    v.btnEnterChangePlayer->onClick.AddListener([this] { OnEnterChangePlayer(); });
    v.btnEnterItem->onClick.AddListener([this] { OnEnterDropItem(); });

    if (v.txtGaId) v.txtGaId->SetText(GameData::GetGaid());
    // These run once, at registration. They also add the dropdown listeners, so calling
    // InitVenomAngle or InitDropItem again would double them.
    InitVenomAngle();
    InitWeapon();
    InitLevel();
    InitDropItem();
}

void TestMediator::OnRemove() {
    engine::Mediator::OnRemove();
}

// ---- Navigation ------------------------------------------------------------------------------------

void TestMediator::OnClickEnter() {
    // Every change of panel clears the notice, so a refusal never stays visible beside a tool it
    // does not belong to.
    ClearNotice();
    SetActive(V().tranMain, true);
    SendNotification(UN::PROPERTY_HIDE_VIEW);
}

void TestMediator::OnClickClose() {
    ClearNotice();
    SetActive(V().tranMain, false);
}

void TestMediator::OpenTool(engine::RectTransform* panel) {
    ClearNotice();
    SetActive(V().tranMain, false);
    SetActive(panel, true);
}

void TestMediator::BackToList(engine::RectTransform* panel) {
    ClearNotice();
    SetActive(V().tranMain, true);
    SetActive(panel, false);
}

void TestMediator::Reject(const std::string& field, const std::string& text, const std::string& why) {
    // Kept and logged even when the resource has no notice label, so the reason is not lost.
    _lastRejection = field + ": \"" + text + "\" refused, " + why;
    engine::Log::Warn("[TEST] " + _lastRejection);
    if (V().txtNotice) {
        V().txtNotice->SetText(_lastRejection);
        SetActive(V().txtNotice, true);
    }
}

void TestMediator::ClearNotice() {
    _lastRejection.clear();
    SetActive(V().txtNotice, false);
}

// Both limits are inclusive. `out` is written only on success; on failure the reason has already
// been shown, so callers just return.
bool TestMediator::ReadInt(const std::string& field, const engine::InputField* input, int lo, int hi,
                           int& out) {
    const std::string text = TextOf(input);
    const auto value = tester::ParseInt(text);
    if (!value) {
        Reject(field, text, "needs a whole number");
        return false;
    }
    if (*value < lo || *value > hi) {
        // INT_MIN and INT_MAX stand for an open side and are left out of the message: limits
        // INT_MIN and 5 read "at most 5", 1 and INT_MAX "at least 1", 1 and 50 "1 to 50".
        const std::string range = lo == INT_MIN   ? "at most " + Int(hi)
                                  : hi == INT_MAX ? "at least " + Int(lo)
                                                  : Int(lo) + " to " + Int(hi);
        Reject(field, text, "needs " + range);
        return false;
    }
    out = *value;
    return true;
}

// Works in double because coin and diamond amounts can exceed an int. It checks no range; callers
// compare with 0 and FLT_MAX themselves.
bool TestMediator::ReadWhole(const std::string& field, const engine::InputField* input, double& out) {
    const std::string text = TextOf(input);
    const auto value = tester::ParseWhole(text);
    if (!value) {
        Reject(field, text, "needs a whole number");
        return false;
    }
    out = *value;
    return true;
}

bool TestMediator::ReadReal(const std::string& field, const engine::InputField* input, double& out) {
    const std::string text = TextOf(input);
    const auto value = tester::ParseReal(text);
    if (!value) {
        Reject(field, text, "needs a number");
        return false;
    }
    out = *value;
    return true;
}

void TestMediator::RestartMain() {
    // Set before the send, so that whatever answers GAME_MAIN already finds the Result state.
    GameData::GameState = GameStateType::Result;
    SendNotification(CN::GAME_MAIN);
}

// ---- Filling ---------------------------------------------------------------------------------------

void TestMediator::InitVenomAngle() {
    TestView& v = V();
    // Minimum and maximum in pairs. OnEnterVenomAngle reads the fields back by the same positions,
    // so the two lists and the assignments there must keep one order.
    const int angles[TestView::ANGLE_INPUTS] = {
        GameData::BarrierBackAngleMin,      GameData::BarrierBackAngleMax,
        GameData::BarrierInitAngleMin,      GameData::BarrierInitAngleMax,
        GameData::BarrierDivideAngleMin,    GameData::BarrierDivideAngleMax,
        GameData::BarrierGreenBallAngleMin, GameData::BarrierGreenBallAngleMax};
    for (int i = 0; i < TestView::ANGLE_INPUTS; ++i) Show(v.inputAngleParams[i], Int(angles[i]));
    if (v.dropVenom) {
        std::vector<std::string> rows;
        // The options are the row numbers themselves, from 0, so the dropdown's value indexes
        // VenomJson directly.
        for (size_t i = 0; i < Config().VenomJson.size(); ++i) rows.push_back(std::to_string(i));
        v.dropVenom->ClearOptions();
        v.dropVenom->AddOptions(rows);
        // Selects the first row silently; the speed field is filled by the direct call at the end
        // instead.
        v.dropVenom->SetValueWithoutNotify(0);
        v.dropVenom->onValueChanged.AddListener([this](int) { InitVenomProperty(); });
    }
    InitVenomProperty();
}

void TestMediator::InitVenomProperty() {
    TestView& v = V();
    const auto& venoms = Config().VenomJson;
    // Without a dropdown the first row is used. OnEnterVenomAngle picks its row the same way, so
    // the speed shown belongs to the row that will be changed.
    const int row = v.dropVenom ? v.dropVenom->value() : 0;
    if (row < 0 || row >= Rows(venoms.size())) {
        Show(v.inputPropertyParams[0], "");
        return;
    }
    Show(v.inputPropertyParams[0], tester::RealText(venoms[static_cast<size_t>(row)].MoveSpeed));
}

void TestMediator::InitWeapon() {
    TestView& v = V();
    const int weapon = GameData::WeaponID;
    // With no side weapon, or an id beyond the count, the level array must not be read; both
    // levels become -1 and appear as 0.
    const bool chosen = weapon >= 0 && weapon < GameData::WEAPON_COUNT;
    const int prop0 = chosen ? GameData::WeaponLevels[static_cast<size_t>(2 * weapon)] : -1;
    const int prop1 = chosen ? GameData::WeaponLevels[static_cast<size_t>(2 * weapon + 1)] : -1;
    const int common = Config().CommonJson.empty() ? 0 : static_cast<int>(Config().CommonJson[0].Value);
    const int values[TestView::WEAPON_INPUTS] = {
        GameData::FireSpeedLevel, GameData::FirePowerLevel,   weapon, prop0, prop1,
        GameData::CoinCountLevel, GameData::CoinOffLineLevel, common};
    // Stored values count from 0 and the fields from 1: level 4 shows as 5, and weapon -1, meaning
    // none, shows as 0. OnEnterWeapon undoes this.
    for (int i = 0; i < TestView::WEAPON_INPUTS; ++i) Show(v.inputWeaponParams[i], Int(values[i] + 1));
}

void TestMediator::InitLevel() {
    Show(V().inputLevelParams[0], Int(GameData::CurLevel + 1));
    Show(V().inputGoldParams[0], tester::WholeText(GameData::CurCoin));
}

void TestMediator::InitDropItem() {
    TestView& v = V();
    if (v.dropItem) {
        v.dropItem->ClearOptions();
        v.dropItem->AddOptions(std::vector<std::string>(ItemNames().begin(), ItemNames().end()));
        v.dropItem->SetValueWithoutNotify(0);
        // Choosing an entry only copies its name into the text field. The tool reads that field,
        // so a typed name works as well.
        v.dropItem->onValueChanged.AddListener([this](int i) {
            if (i >= 0 && i < static_cast<int>(ItemNames().size()))
                Show(V().inputDropItemParams[0], ItemNames()[static_cast<size_t>(i)]);
        });
    }
    Show(v.inputDropItemParams[0], ItemNames()[0]);
}

void TestMediator::InitChangeWeapon() {
    Show(V().inputChangeWeaponParams[0], Int(GameData::WeaponID + 1));
}

// ---- Tools -----------------------------------------------------------------------------------------

void TestMediator::OnEnterVenomAngle() {
    TestView& v = V();
    static const char* const names[TestView::ANGLE_INPUTS] = {
        "BarrierBackAngleMin",      "BarrierBackAngleMax",     "BarrierInitAngleMin",
        "BarrierInitAngleMax",      "BarrierDivideAngleMin",   "BarrierDivideAngleMax",
        "BarrierGreenBallAngleMin", "BarrierGreenBallAngleMax"};
    // All eight are collected before any is stored, so a bad last field does not leave half the
    // angles changed.
    int angles[TestView::ANGLE_INPUTS];
    for (int i = 0; i < TestView::ANGLE_INPUTS; ++i)
        if (!ReadInt(std::string("virus angle ") + names[i], v.inputAngleParams[i], INT_MIN, INT_MAX,
                     angles[i]))
            return;
    auto& venoms = Config().VenomJson;
    const int row = v.dropVenom ? v.dropVenom->value() : 0;
    double speed = 0;
    // Without a valid row the speed field is neither read nor stored, but the angles still apply.
    const bool hasRow = row >= 0 && row < Rows(venoms.size());
    if (hasRow) {
        if (!ReadReal("virus MoveSpeed", v.inputPropertyParams[0], speed)) return;
        if (speed < 0) {
            Reject("virus MoveSpeed", TextOf(v.inputPropertyParams[0]), "needs 0 or more");
            return;
        }
    }
    GameData::BarrierBackAngleMin = angles[0];
    GameData::BarrierBackAngleMax = angles[1];
    GameData::BarrierInitAngleMin = angles[2];
    GameData::BarrierInitAngleMax = angles[3];
    GameData::BarrierDivideAngleMin = angles[4];
    GameData::BarrierDivideAngleMax = angles[5];
    GameData::BarrierGreenBallAngleMin = angles[6];
    GameData::BarrierGreenBallAngleMax = angles[7];
    // Changes the loaded table only; nothing is written to Prefs here.
    if (hasRow) venoms[static_cast<size_t>(row)].MoveSpeed = speed;
    BackToList(v.tranVenomAngle);
}

void TestMediator::OnEnterWeapon() {
    TestView& v = V();
    const ConfigManager& c = Config();
    const auto& in = v.inputWeaponParams;
    int speed = 0, power = 0, weapon = 0, coin = 0, offline = 0, common = 0;
    // Every field is the level as shown (from 1); the weapon field 0 means no side weapon.
    if (!ReadInt("FireSpeedLevel", in[0], 1, Rows(c.FireSpeedJson.size()), speed)) return;
    if (!ReadInt("FirePowerLevel", in[1], 1, Rows(c.FirePowerJson.size()), power)) return;
    // WEAPON_COUNT limits the choice as well as the table, because StoreWeaponLevel indexes the
    // level array by weapon.
    if (!ReadInt("WeaponID", in[2], 0, std::min(Rows(c.WeaponJson.size()), int{GameData::WEAPON_COUNT}),
                 weapon))
        return;
    // Entering 0 gives -1. The two weapon level fields are then not read, and the current weapon
    // and its levels stay as they are.
    const int w = weapon - 1;
    int levels[2] = {0, 0};
    if (w >= 0) {
        for (int p = 0; p < 2; ++p) {
            int shown = 0;
            // The upper limit is shown from 1, so a top level of 29 accepts 30. There is no lower
            // limit: 0 or a negative entry is taken as level 0 rather than refused.
            if (!ReadInt("WeaponLevel_" + Int(2 * w + p), in[3 + p], INT_MIN, TopWeaponLevel(w, p) + 1,
                         shown))
                return;
            levels[p] = std::max(shown - 1, 0);
        }
    }
    if (!ReadInt("CoinCountLevel", in[5], 1, Rows(c.CoinLevelJson.size()), coin)) return;
    if (!ReadInt("CoinOffLineLevel", in[6], 1, Rows(c.CoinLevelJson.size()), offline)) return;
    if (!ReadInt("Common Value", in[7], 1, INT_MAX, common)) return;

    // Every field has been accepted by now, so the writes below go through together. The fields
    // count from 1, so an entered 5 is stored as 4.
    GameData::FireSpeedLevel = speed - 1;
    Prefs::SetInt("FireSpeedLevel", GameData::FireSpeedLevel);
    GameData::FirePowerLevel = power - 1;
    Prefs::SetInt("FirePowerLevel", GameData::FirePowerLevel);
    if (w >= 0) {
        GameData::PreWeaponID = w;
        GameData::SetWeaponID(w, true);
        StoreWeaponLevel(w, 0, levels[0]);
        StoreWeaponLevel(w, 1, levels[1]);
        // Follows the two stores, so the ship's weapon is changed with the new levels already in
        // place.
        RoleManager::Instance().ChangeLeaderWeapon();
    }
    GameData::CoinCountLevel = coin - 1;
    Prefs::SetInt("CoinCountLevel", GameData::CoinCountLevel);
    GameData::CoinOffLineLevel = offline - 1;
    Prefs::SetInt("CoinOffLineLevel", GameData::CoinOffLineLevel);
    // The field is checked even when the table is empty, but there is then no row to hold the
    // value.
    if (!Config().CommonJson.empty()) Config().CommonJson[0].Value = common - 1;
    BackToList(v.tranWeapon);
    RestartMain();
}

void TestMediator::OnEnterLevel() {
    TestView& v = V();
    const ConfigManager& c = Config();
    // A level needs a row in both tables; the shorter one sets the highest level that can be
    // entered.
    const int levels = std::min(Rows(c.LevelJson.size()), Rows(c.TestWeaponJson.size()));
    int level = 0;
    if (levels < 1) {
        Reject("level", TextOf(v.inputLevelParams[0]), "no level has a TestWeapon row");
        return;
    }
    if (!ReadInt("level", v.inputLevelParams[0], 1, levels, level)) return;
    double gold = 0;
    if (!ReadWhole("gold", v.inputGoldParams[0], gold)) return;
    // The amount is cast to float below, and a double beyond FLT_MAX has no defined result there.
    if (gold < 0 || gold > FLT_MAX) {
        Reject("gold", TextOf(v.inputGoldParams[0]), "needs 0 or more");
        return;
    }
    const TestWeaponStruct row = c.TestWeaponJson[static_cast<size_t>(level - 1)];
    // A preset outside the upgrade tables would leave levels no screen can show.
    const auto fits = [](int v, size_t rows) { return v >= 1 && v <= Rows(rows); };
    // Speed, Power and Coin are checked because they are stored unclamped. WeaponLevel is not,
    // since it is clamped when stored.
    if (!fits(row.Speed, c.FireSpeedJson.size()) || !fits(row.Power, c.FirePowerJson.size()) ||
        !fits(row.Coin, c.CoinLevelJson.size())) {
        Reject("level", TextOf(v.inputLevelParams[0]),
               "TestWeapon row " + Int(level - 1) + " lies outside the upgrade tables");
        return;
    }

    GameData::SetCurLevel(level - 1);
    RoleManager& role = RoleManager::Instance();
    // A preset needs a side weapon to put its levels on, so a game without one gets weapon 0.
    if (GameData::WeaponID < 0) {
        GameData::SetWeaponID(0, true);
        role.ChangeLeaderWeapon();
    }
    GameData::SetCurCoin(static_cast<float>(gold));
    GameData::FireSpeedLevel = row.Speed - 1;
    Prefs::SetInt("FireSpeedLevel", GameData::FireSpeedLevel);
    GameData::FirePowerLevel = row.Power - 1;
    Prefs::SetInt("FirePowerLevel", GameData::FirePowerLevel);
    // Read after the fallback above, so it holds weapon 0 if none was chosen before.
    const int w = GameData::WeaponID;
    GameData::SetWeaponID(w, true);
    if (w >= 0 && w < GameData::WEAPON_COUNT) {
        // Kept within the weapon's top level, the one the saved progress reads back.
        StoreWeaponLevel(w, 0, std::min(std::max(row.WeaponLevel - 1, 0), TopWeaponLevel(w, 0)));
        // The second property follows the preset's Power, not its WeaponLevel. With Power 40 and a
        // top level of 29 the stored level is min(39, 29) = 29.
        StoreWeaponLevel(w, 1, std::min(std::max(row.Power - 1, 0), TopWeaponLevel(w, 1)));
    }
    role.ChangeLeaderWeapon();
    GameData::PreWeaponID = GameData::WeaponID;
    // Only the coin count level comes from the preset; CoinOffLineLevel keeps its value.
    GameData::CoinCountLevel = row.Coin - 1;
    Prefs::SetInt("CoinCountLevel", GameData::CoinCountLevel);
    // Refills the weapon panel from the new state; otherwise its old numbers would be written back
    // the next time that tool is confirmed.
    InitWeapon();
    BackToList(v.tranLevel);
    RestartMain();
}

void TestMediator::OnEnterChangeWeapon() {
    TestView& v = V();
    engine::InputField* input = v.inputChangeWeaponParams[0];
    // An empty field means no trial: the panel closes without a refusal.
    if (IsEmpty(input)) {
        BackToList(v.tranChangeWeapon);
        return;
    }
    int shown = 0;
    const int weapons = std::min(Rows(Config().WeaponJson.size()), int{GameData::WEAPON_COUNT});
    if (!ReadInt("weapon trial", input, INT_MIN, weapons, shown)) return;
    const int id = shown - 1;
    // 0 and negative entries pass the reading but change nothing; 3 tries weapon 2.
    if (id >= 0) {
        // MaxWeaponState is 1 only while the weapon is swapped, and the saved value goes back
        // right after. An early return added between the two would leave it at 1.
        const int keep = GameData::MaxWeaponState;
        GameData::TempWeaponID = id;
        GameData::SetWeaponID(id, false);
        GameData::MaxWeaponState = 1;
        RoleManager::Instance().PauseLeaderWeapon();
        RoleManager::Instance().ChangeLeaderWeapon();
        GameData::MaxWeaponState = keep;
    }
    BackToList(v.tranChangeWeapon);
}

void TestMediator::OnEnterChangeBG() {
    TestView& v = V();
    if (!IsEmpty(v.inputChangeBG)) {
        int shown = 0;
        if (!ReadInt("background", v.inputChangeBG, INT_MIN, BackgroundCount(), shown)) return;
        // The field counts from 1, so 3 sends background 2; 0 or less just closes the panel.
        if (shown - 1 >= 0) SendNotification(UN::BG_CHANGE_TEST, shown - 1);
    }
    BackToList(v.tranChangeBG);
}

void TestMediator::OnEnterChangePlayer() {
    TestView& v = V();
    // Read in order; a negative speed or diamond count ends the reading, and nothing is applied unless
    // every field read holds a fitting value.
    bool setSpeed = false, setDiamond = false, addItems = false;
    double speed = 0, diamond = 0;
    int itemId = 0, itemCount = 0;
    bool go = true;
    if (!IsEmpty(v.inputChangePlayer)) {
        if (!ReadReal("ship speed", v.inputChangePlayer, speed)) return;
        // This ends the reading without a refusal, and what was accepted earlier still applies:
        // speed 2 with diamonds -1 sets the speed and skips both the diamonds and the items.
        if (speed < 0 || speed > FLT_MAX)
            go = false;
        else
            setSpeed = true;
    }
    if (go && !IsEmpty(v.inputChangeDiamond)) {
        if (!ReadWhole("diamonds", v.inputChangeDiamond, diamond)) return;
        if (diamond < 0 || diamond > FLT_MAX)
            go = false;
        else
            setDiamond = true;
    }
    // Both fields are needed; an id without a count, or the reverse, is ignored.
    if (go && !IsEmpty(v.inputChangeBattleItemID) && !IsEmpty(v.inputChangeBattleItemNums)) {
        const int ids = Rows(Config().BattleItemJson.size());
        if (!ReadInt("battle item id", v.inputChangeBattleItemID, INT_MIN, ids, itemId)) return;
        if (!ReadInt("battle item count", v.inputChangeBattleItemNums, INT_MIN, INT_MAX, itemCount)) return;
        // Ids count from 1 here and are passed on unshifted. A zero or negative id or count is
        // accepted but adds nothing.
        addItems = itemId > 0 && itemCount > 0;
    }
    if (setSpeed) {
        // There may be no ship at the moment; the other values are applied all the same.
        if (Player* ship = RoleManager::Instance().GetLeaderObj())
            ship->TestSpeedScale(static_cast<float>(speed));
        else
            engine::Log::Warn("[TEST] ship speed: no ship to set it on");
    }
    if (setDiamond) GameData::CurDiamond = static_cast<float>(diamond);
    if (addItems) BattleItemManager::Instance().SetBattleItemNumber(itemId, itemCount, true);
    BackToList(v.tranChangePlayer);
}

void TestMediator::OnEnterDropItem() {
    TestView& v = V();
    const std::string text = TextOf(v.inputDropItemParams[0]);
    const auto& names = ItemNames();
    // Blanks around the name are dropped, but the rest must match an entry exactly.
    const auto it = std::find(names.begin(), names.end(), tester::Trim(text));
    if (it == names.end()) {
        Reject("item name", text, "not one of the eight item names");
        return;
    }
    auto& levels = Config().LevelJson;
    // CurLevel indexes the table directly below, so a level without a row has to be refused first.
    if (GameData::CurLevel < 0 || GameData::CurLevel >= Rows(levels.size())) {
        Reject("item name", text, "the current level " + Int(GameData::CurLevel) + " has no Level row");
        return;
    }
    const size_t i = static_cast<size_t>(it - names.begin());
    LevelStruct& row = levels[static_cast<size_t>(GameData::CurLevel)];
    // A row without drop counts gets one entry, so that the write to entry 0 is valid.
    if (row.ItemsDropNum.empty()) row.ItemsDropNum.resize(1);
    row.ItemsDropNum[0] = 10;
    // Grows a short list to eight and leaves a longer one its length. All weights are then cleared
    // and one is set, so item 3 gives 0, 0, 0, 100, 0, 0, 0, 0 and is the only one with any
    // weight.
    if (row.ItemsDropWeight.size() < names.size()) row.ItemsDropWeight.resize(names.size());
    std::fill(row.ItemsDropWeight.begin(), row.ItemsDropWeight.end(), 0);
    row.ItemsDropWeight[i] = 100;
    BackToList(v.tranDropItem);
}
