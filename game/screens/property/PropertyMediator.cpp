/*
 * Runs a three-tab upgrade panel: main gun, side weapon and coins. Notifications and button
 * presses come in, GameData and the config tables are read, and the result is written straight to
 * the view's texts, sprites and buttons. _index holds the open tab, or -1 when the panel is
 * lowered, and decides whether the ship must be lifted or lowered. Upgrades are not applied here:
 * a press sends a command, starts a reward video or opens the conversion view, and a later refresh
 * notification redraws the rows. GameData::FreeUpGradeIndex numbers the six rows across the tabs:
 * 0 and 1 main, 2 and 3 side weapon, 4 and 5 coin.
 */
#include "game/screens/property/PropertyMediator.h"

#include <charconv>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/mvc/Notification.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/GuideManager.h"
#include "game/data/LanguageManager.h"
#include "game/screens/property/PropertyView.h"
#include "game/screens/property/UIWeaponItem.h"
#include "game/core/ResourceManager.h"
#include "game/data/MaxWeaponManager.h"
#include "engine/io/Log.h"
#include <algorithm>
#include "game/services/AdManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsEventReport.h"

using UN = UINotifications;
using CN = CommandNotifications;
using VN = ViewNames;

namespace {
// Text ids of the tab labels (common UI words of the language table).
constexpr int kTabLabelIds[3] = {129, 130, 131};
// The first side weapon comes with this shown level; tab 1 stays locked below it.
constexpr int kWeaponTabLevel = 6;

// These overloads accept null, so view fields that are not assigned can be passed without a check
// at each call.
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Reads the object's own flag, so an object switched on under a hidden parent still counts as
// active.
bool IsActive(const engine::GameObject* go) { return go && go->activeSelf(); }

void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
template <class T>
void Send(const std::string& name, T body) {
    GameFacade::Instance().SendNotification(name, body);
}

void Click(const char* type) { AnalyticsManager::Instance().OnEventByArgs("Click", {std::string("type@") + type}); }

// Replaces the first "{0}" only, and text without the mark comes back unchanged. "Lv{0}" with 6
// gives "Lv6".
std::string Fill(std::string text, int value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

// A double as plain decimal text: the shortest form that reads back the same ("6", "7.5").
std::string DecimalText(double v) {
    // The shortest form of a double needs at most 24 characters, so 32 is enough room.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Levels count from 0, so a table of 10 rows has top level 9. An empty table gives -1, which makes
// level 0 already count as the top.
int TopLevel(std::size_t rows) { return static_cast<int>(rows) - 1; }

void PlaySubViewIn(engine::Component* panel) {
    if (!panel) return;
    if (auto* ani = panel->gameObject().GetComponent<engine::Animator>()) ani->Play(PropertyMediator::ANIM_SUBVIEW_IN);
}

constexpr engine::Color kWhite = engine::Color::White();
}  // namespace

// The view is kept as a raw pointer and V() dereferences it unchecked, so it must be non-null and
// outlive its use here.
PropertyMediator::PropertyMediator(PropertyView* view)
    : engine::Mediator(NAME, static_cast<BaseView*>(view)), _view(view) {}

void PropertyMediator::OnRemove() {
    engine::Mediator::OnRemove();
    // Replacing the pointer drops the old counter, so each weak_ptr held by a pending video
    // callback expires and the callback returns before touching this object.
    _alive = std::make_shared<int>(0);
}

// The names listed here are the ones HandleNotification branches on, so change both together.
std::vector<std::string> PropertyMediator::ListNotificationInterests() const {
    return {UN::PROPERTY_INIT,      UN::SET_COIN,          UN::PROPERTY_REFRESH_VIEW, UN::PROPERTY_NEW_WEAPON_TIP,
            UN::PROPERTY_HIDE_VIEW, UN::PROPERTY_GOLD_REFRESH_GUIDE};
}

void PropertyMediator::OnRegister() {
    PropertyView& v = V();
    // The index is captured by value because the listener runs long after the loop has ended.
    for (int i = 0; i < 3; ++i) v.btnPropertys[i]->onClick.AddListener([this, i] { OnClickProperty(i); });
    for (int i = 0; i < 2; ++i) {
        v.btnMainUpGrades[i]->onClick.AddListener([this, i] { OnClickMainUpGrade(i); });
        v.btnWeaponUpGrades[i]->onClick.AddListener([this, i] { OnClickWeaponUpGrade(i); });
        v.btnCoinUpGrades[i]->onClick.AddListener([this, i] { OnClickCoinUpGrade(i); });
    }
    // Both atlas paths must be set before BuildWeaponList, which puts _weaponAtlas in front of
    // each icon name.
    _weaponAtlas = "GameAtlas/WeaponAtlas";
    _mainAtlas = "GameAtlas/MainAtlas";
    BuildWeaponList();

    const LanguageManager& lang = LanguageManager::Instance();
    for (int i = 0; i < 3; ++i) {
        if (!v.txtTabs[i]) continue;
        std::string label = lang.GetText(kTabLabelIds[i]);
        // An empty lookup leaves the text that the label already has.
        if (!label.empty()) v.txtTabs[i]->SetText(std::move(label));
    }
    if (v.txtLock) v.txtLock->SetText(Fill(GameText::UNLOCK, kWeaponTabLevel));
}

void PropertyMediator::HandleNotification(const engine::Notification& n) {
    const std::string& name = n.Name();
    if (name == UN::PROPERTY_INIT) {
        InitProperty();
    } else if (name == UN::SET_COIN || name == UN::PROPERTY_REFRESH_VIEW) {
        RefreshView();
    } else if (name == UN::PROPERTY_NEW_WEAPON_TIP) {
        SetActive(V().objNewWeaponTip, true);
    } else if (name == UN::PROPERTY_HIDE_VIEW) {
        CloseOpenTab();
    } else if (name == UN::PROPERTY_GOLD_REFRESH_GUIDE) {
        SetGuideTipSetActive(-1, false);
    }
}

// Brings the whole panel to its closed starting state and redraws all it shows. It can run more
// than once, so it must not assume that the panel is already lowered.
void PropertyMediator::InitProperty() {
    PropertyView& v = V();
    // The coin exchange sends an init while a tab may still be open: close it first, or the panel would
    // stay raised (and the ship lifted) with no open tab to lower it.
    if (_index != -1) {
        // A show just before keeps its in animation, which the lowering would cut short.
        const bool comingIn = v.ani && v.ani->currentStateName() == PropertyView::ANIM_IN && v.ani->normalizedTime() < 1;
        // Read before CloseOpenTab, which starts the lowering animation on the same animator and
        // would lose this position.
        const float at = comingIn ? v.ani->normalizedTime() : 0.0f;
        CloseOpenTab();
        if (comingIn) v.ani->Play(PropertyView::ANIM_IN, 0, at);
    }
    _index = -1;
    // Taken over before the weapon list is drawn, so that SelectWeapon later compares a press with
    // the weapon really in use.
    _weaponID = GameData::WeaponID;
    CheckMainUpGradeTip();
    CheckCoinUpGradeTip();
    // CurLevel is one below the shown level: the tab is locked for CurLevel 0 to 4 and opens at 5,
    // which is shown as level 6.
    if (GameData::CurLevel < kWeaponTabLevel - 1) {
        SetActive(v.btnPropertys[1], false);
        SetActive(v.objLock, true);
    } else {
        SetActive(v.btnPropertys[1], true);
        SetActive(v.objLock, false);
        CheckWeaponUpGradeTip();
        SetWeaponIcon();
        SetWeaponTabView();
        SetWeaponLockState();
    }
    SetMainTabView();
    SetCoinTabView();
    SetPropertyTabSprites();
    SetActive(v.btnSelcet, false);
    SetMaxWeaponState();
    // With index -1 no finger matches, so each takes the opposite of false: all three show if the
    // guide has tips.
    SetGuideTipSetActive(-1, false);
}

// Redraws numbers, buttons and hint marks after coins or levels change. The open tab, the ship and
// the weapon list stay as they are.
void PropertyMediator::RefreshView() {
    CheckMainUpGradeTip();
    CheckWeaponUpGradeTip();
    CheckCoinUpGradeTip();
    SetMainTabView();
    if (GameData::WeaponID >= 0) SetWeaponTabView();
    SetCoinTabView();
}

// Handles a press on a tab button, with three outcomes: a press on the open tab closes the panel,
// a press with no tab open raises it, and a press on another tab swaps the sub-panels while the
// ship stays lifted.
void PropertyMediator::OnClickProperty(int tab) {
    PropertyView& v = V();
    if (tab < 0 || tab > 2) return;
    if (IsActive(v.objNewWeaponTip)) {
        SetActive(v.objNewWeaponTip, false);
        // SetMaxWeaponState withholds the trial offer while the new-weapon tip shows, so it is
        // asked again once the tip is gone.
        SetMaxWeaponState();
    }
    std::array<engine::RectTransform*, 3> panels{v.tranMain, v.tranWeapon, v.tranCoin};
    if (_index == tab) {
        for (auto* p : panels) SetActive(p, false);
        _index = -1;
        Send(UN::MAIN_TIP_SET_ACTIVE, true);
        Click("主武器Tab");
        SetGuideTipSetActive(-1, false);
        MoveShip(-SHIP_LIFT);
    } else {
        for (int i = 0; i < 3; ++i) SetActive(panels[i], i == tab);
        // For tab 0 this passes -1 with true, which hides all three fingers. For tab 1 or 2 it
        // leaves just that tab's finger on.
        SetGuideTipSetActive(tab == 0 ? -1 : tab, true);
        static constexpr const char* kTabClicks[3] = {"主武器Tab", "副武器Tab", "金币离线Tab"};
        Click(kTabClicks[tab]);
        Send(UN::MAIN_TIP_SET_ACTIVE, false);
        // Lifts only from the closed state. Going from tab 1 to tab 2 must not call MoveShip
        // again, as its distance is relative and the ship would end 3.4 units up instead of 1.7.
        if (_index == -1) {
            MoveShip(SHIP_LIFT);
            PlaySubViewIn(panels[tab]);
            Send(UN::MAIN_EXTEND_INACTIVE);
        }
        _index = tab;
    }
    // Must follow the change of _index, which picks the selected sprite.
    SetPropertyTabSprites();
    if (GameData::OpenWeaponCount > 0) SetWeaponTabView();
    SetCoinTabView();
    if (_index == -1) {
        if (v.ani) v.ani->Play(ANIM_TAB_DOWN);
        UIManager::Instance().SetPropertyViewShow(false);
    } else {
        if (v.ani) v.ani->Play(ANIM_TAB_UP);
        UIManager::Instance().SetPropertyViewShow(true);
        // Has to come after SetGuideTipSetActive above, because that call hides the arrow this one
        // may show.
        SendGuideUp(tab);
    }
}

// Closes the panel without a press, so no click event is reported.
void PropertyMediator::CloseOpenTab() {
    PropertyView& v = V();
    // Without this return a second close would lower the ship by another SHIP_LIFT, since the move
    // is relative.
    if (_index == -1) return;
    _index = -1;
    for (engine::RectTransform* p : {v.tranMain, v.tranWeapon, v.tranCoin})
        if (p && p->gameObject().activeSelf()) p->gameObject().SetActive(false);
    Send(UN::MAIN_TIP_SET_ACTIVE, true);
    SetPropertyTabSprites();
    if (v.ani) v.ani->Play(ANIM_TAB_DOWN);
    UIManager::Instance().SetPropertyViewShow(false);
    MoveShip(-SHIP_LIFT);
    SetGuideTipSetActive(-1, false);
}

// Moves the leader by dy from where it stands. Each lift needs exactly one matching lowering;
// _index in the callers keeps them paired.
void PropertyMediator::MoveShip(float dy) {
    engine::Transform* ship = RoleManager::Instance().GetLeader();
    if (!ship) return;
    // Finishing the running move first makes the start height exact. If a lift from 0 to 1.7 is
    // interrupted at 0.9, completing it gives a target of 0, while starting from 0.9 would end at
    // -0.8.
    if (_shipTween.IsActive()) _shipTween.Complete();
    _shipTween = engine::DOMoveY(*ship, ship->localPosition().y + dy, SHIP_LIFT_TIME);
}

void PropertyMediator::SetPropertyTabSprites() {
    for (int i = 0; i < 3; ++i) {
        engine::Button* tab = V().btnPropertys[i];
        if (auto* image = tab ? tab->gameObject().GetComponent<engine::Image>() : nullptr)
            image->SetSprite(Sprite(i == _index ? PROP_SELECT : PROP_UNSELECT));
    }
}

// Finger i gets flag and the others get !flag, so (1, true) shows finger 1 alone, (-1, true) shows
// none and (-1, false) shows all three. Without guide tips everything stays hidden.
void PropertyMediator::SetGuideTipSetActive(int i, bool flag) {
    PropertyView& v = V();
    HideGuideArrows();
    for (engine::Transform* finger : v.tranGuideTips)
        if (finger) finger->gameObject().SetActive(false);
    if (!GuideManager::Instance().HasGuideTips()) return;
    for (int k = 0; k < 3; ++k)
        if (v.tranGuideTips[k]) v.tranGuideTips[k]->gameObject().SetActive(k == i ? flag : !flag);
}

void PropertyMediator::HideGuideArrows() {
    if (V().upTranSpeed) V().upTranSpeed->gameObject().SetActive(false);
    if (V().upTranFire) V().upTranFire->gameObject().SetActive(false);
}

// Shows at most one arrow: an answer of 2 from IsGuideToUpgrade points at fire speed, 1 at fire
// power, and other values at nothing. The matching flag is set in GuideManager as soon as the
// arrow appears, not when the upgrade is bought.
void PropertyMediator::SendGuideUp(int tab) {
    HideGuideArrows();
    if (tab != 0) return;
    GuideManager& guide = GuideManager::Instance();
    const int which = guide.IsGuideToUpgrade();
    if (which == 2) {
        V().upTranSpeed->gameObject().SetActive(true);
        guide.SetGuideFireSpeed(true);
    } else if (which == 1) {
        V().upTranFire->gameObject().SetActive(true);
        guide.SetGuideFirePower(true);
    }
}

void PropertyMediator::CheckMainUpGradeTip() {
    engine::Transform* tip = V().tranUpGradeTips[0];
    auto* image = tip->gameObject().GetComponent<engine::Image>();
    // A free offer on either main row takes precedence over the coin check. This path returns
    // early and leaves isCanUpadteMain at its last value.
    if (GameData::FreeUpGradeIndex == 0 || GameData::FreeUpGradeIndex == 1) {
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(FREE_UPGRADE_TIP));
        return;
    }
    const ConfigManager& config = ConfigManager::Instance();
    // Fire speed counts only below its top level, so a maxed row cannot light the mark however
    // many coins there are.
    const bool speedOpen = GameData::FireSpeedLevel < TopLevel(config.FireSpeedJson.size());
    const float speedCost = GameData::GetFireSpeedCost(GameData::GetFireSpeedData());
    const float fireCost = GameData::GetFireCost(GameData::GetFirePowerData());
    if ((speedOpen && speedCost <= GameData::CurCoin) || fireCost <= GameData::CurCoin) {
        GameData::isCanUpadteMain = 1;
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(UPGRADE_TIP));
    } else {
        GameData::isCanUpadteMain = 0;
        tip->gameObject().SetActive(false);
    }
}

void PropertyMediator::CheckCoinUpGradeTip() {
    engine::Transform* tip = V().tranUpGradeTips[2];
    auto* image = tip->gameObject().GetComponent<engine::Image>();
    // Rows 4 and 5 belong to this tab. As on the main tab, the free mark replaces the coin check
    // and isCanUpadteCoin is not written.
    if (GameData::FreeUpGradeIndex == 4 || GameData::FreeUpGradeIndex == 5) {
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(FREE_UPGRADE_TIP));
        return;
    }
    const float valueCost = GameData::GetCoinValueCost(GameData::GetCoinLevelData(GameData::CoinCountLevel));
    const float offlineCost = GameData::GetOfflineValueCost(GameData::GetCoinLevelData(GameData::CoinOffLineLevel));
    // One affordable row of the two is enough to light the mark.
    if (GameData::CurCoin >= valueCost || GameData::CurCoin >= offlineCost) {
        GameData::isCanUpadteCoin = 1;
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(UPGRADE_TIP));
    } else {
        GameData::isCanUpadteCoin = 0;
        tip->gameObject().SetActive(false);
    }
}

// ---- Side-weapon tab -------------------------------------------------------------------------------------

namespace {
// Clamps the level into the table, so with 10 rows level 12 reads row 9 and level -1 reads row 0.
// An empty table yields a static default row, which keeps the returned reference valid.
const WeaponLevelStruct& LevelRow(int level) {
    static const WeaponLevelStruct empty{};
    const auto& rows = ConfigManager::Instance().WeaponLevelJson;
    if (rows.empty()) return empty;
    level = std::clamp(level, 0, static_cast<int>(rows.size()) - 1);
    return rows[static_cast<size_t>(level)];
}
// from_chars leaves v untouched when it finds no number or one too large for int, so the fallback
// survives. It stops at the first non-digit: "12x" gives 12.
int ParseId(const std::string& text, int fallback) {
    int v = fallback;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
}  // namespace

// Creates one entry per weapon row, in row order, so an index into _itemList is also an index into
// WeaponJson. Other methods rely on this.
void PropertyMediator::BuildWeaponList() {
    PropertyView& v = V();
    if (!v.tranListParent) return;
    const auto& rows = ConfigManager::Instance().WeaponJson;
    for (size_t j = 0; j < rows.size(); ++j) {
        auto* item = ResourceManager::Instance().ResLoad<UIWeaponItem>(UIWeaponItem::PATH);
        if (!item) {
            engine::Log::Error(std::string("resource error: ") + UIWeaponItem::PATH + " UIWeaponItem");
            // Stops at the first failed load and keeps the entries made so far. The list can
            // therefore be shorter than the table, which is why later code checks indexes against
            // _itemList.size().
            return;
        }
        item->SetParent(v.tranListParent->transform());
        item->SetOnClick([this](int id) { OnClickWeaponSelect(id); });
        item->SetIcon(_weaponAtlas + "/" + rows[j].ImageName);
        item->ID = ParseId(rows[j].ID, static_cast<int>(j));
        if (static_cast<int>(j) < GameData::OpenWeaponCount && item->TxtContent) item->TxtContent->SetText("");
        _itemList.push_back(item);
    }
}

void PropertyMediator::SetWeaponIcon() {
    if (GameData::WeaponID < 0) return;
    const WeaponStruct row = GameData::GetWeaponData();
    for (engine::Image* img : V().imgWeapons) {
        if (!img) continue;
        img->SetSprite(_weaponAtlas + "/" + row.ImageName);
        img->SetNativeSize();
    }
}

// Moves the single selection frame under the given entry, rather than keeping one frame per entry.
// An index outside the list leaves the frame where it is.
void PropertyMediator::SelectFrame(int id) {
    PropertyView& v = V();
    if (!v.tranSelectWeapon || id < 0 || id >= static_cast<int>(_itemList.size())) return;
    if (!v.tranSelectWeapon->gameObject().activeSelf()) v.tranSelectWeapon->gameObject().SetActive(true);
    v.tranSelectWeapon->transform().SetParent(&_itemList[static_cast<size_t>(id)]->transform(), false);
    // Under the icon: the frame lights the entry up behind its weapon.
    v.tranSelectWeapon->transform().SetAsFirstSibling();
    // Scale and position are set again after each change of parent, so the frame sits the same way
    // on every entry.
    v.tranSelectWeapon->transform().SetLocalScale({1, 1, 1});
    v.tranSelectWeapon->SetAnchoredPosition({0, 8.5f});
}

// Entries below OpenWeaponCount are unlocked and the rest show their unlock level. With a count of
// 2, entries 0 and 1 are open.
void PropertyMediator::SetWeaponLockState() {
    const auto& rows = ConfigManager::Instance().WeaponJson;
    const int n = static_cast<int>(_itemList.size());
    for (int k = 0; k < n; ++k) {
        if (k < GameData::OpenWeaponCount) {
            _itemList[static_cast<size_t>(k)]->SetUnLock(Sprite(WEAPON_ITEM_SELECT));
            if (k == GameData::WeaponID) SelectFrame(k);
        } else {
            _itemList[static_cast<size_t>(k)]->SetLock(Sprite(WEAPON_ITEM_LOCK), rows[static_cast<size_t>(k)].UnLockLevel);
        }
    }
    // Runs after the loop because the trial weapon may be one the loop has just locked. State 1
    // opens it outright, while state 3 does so only if a video is loaded.
    const int temp = GameData::TempWeaponID;
    if (temp > 0 && temp != GameData::WeaponID && temp < n &&
        (GameData::MaxWeaponState == 1 ||
         (GameData::MaxWeaponState == 3 && AdManager::Instance().IsLoad(GameData::AD_VEDIO, "SetWeaponLockState"))))
        _itemList[static_cast<size_t>(temp)]->SetUnLock(Sprite(WEAPON_ITEM_SELECT));
}

void PropertyMediator::OnClickWeaponSelect(int id) {
    // In state 3 the trial weapon has to be earned: the press starts a video, and the selection
    // happens in MaxWeaponVideoDone.
    if (id == GameData::TempWeaponID && GameData::MaxWeaponState == 3) {
        std::weak_ptr<int> alive = _alive;
        AdManager::Instance().ShowVideo(GameData::AD_VEDIO, "maxweapon", [this, alive](bool watched) {
            if (!alive.expired()) MaxWeaponVideoDone(watched);
        });
        return;
    }
    // PreWeaponID remembers the last pick that was not the trial weapon.
    if (id != GameData::TempWeaponID) GameData::PreWeaponID = id;
    SelectWeapon(id);
}

// Switches the ship to weapon id and redraws the tab. An id outside the list is ignored.
void PropertyMediator::SelectWeapon(int id) {
    PropertyView& v = V();
    const int n = static_cast<int>(_itemList.size());
    if (id < 0 || id >= n) return;
    // Picking the current weapon again skips the switch but still redraws below.
    // MaxWeaponVideoDone needs that, since the state may have changed while the weapon did not.
    if (id != _weaponID) {
        if (auto* img = _itemList[static_cast<size_t>(id)]->gameObject().GetComponent<engine::Image>())
            img->SetSprite(Sprite(WEAPON_ITEM_SELECT));
        SelectFrame(id);
        if (_weaponID >= 0 && _weaponID < n)
            if (auto* img = _itemList[static_cast<size_t>(_weaponID)]->gameObject().GetComponent<engine::Image>())
                img->SetSprite(Sprite(WEAPON_ITEM_UN_SELECT));
        // Updated only after the old entry has had its sprite reset, because the lines above still
        // use the previous value.
        _weaponID = id;
        // A trial weapon beyond the unlocked ones is never saved as the choice.
        GameData::SetWeaponID(id, id < GameData::OpenWeaponCount);
        RoleManager::Instance().ChangeLeaderWeapon();
        SetWeaponIcon();
        // The free tip is hidden while the trial weapon itself is selected and returns when
        // another one is picked.
        if (GameData::TempWeaponID >= 0) SetActive(v.rectTranFreeTip, id != GameData::TempWeaponID);
    }
    SetWeaponTabView();
    CheckWeaponUpGradeTip();
}

// Fills both rows of the side-weapon tab: row 0 is scale, row 1 is fire power. It runs in order
// from level to texts to button state, as the button step may overwrite the price text.
void PropertyMediator::SetWeaponTabView() {
    PropertyView& v = V();
    const int id = GameData::WeaponID;
    const auto& rows = ConfigManager::Instance().WeaponJson;
    if (id < 0 || id >= static_cast<int>(rows.size())) return;
    const WeaponStruct& row = rows[static_cast<size_t>(id)];
    // LevelMax holds a count of levels, so 10 becomes top level 9, shown as Lv10. A missing entry
    // gives 0, which makes the row count as maxed.
    for (int k = 0; k < 2; ++k) _levelMaxs[static_cast<size_t>(k)] = k < static_cast<int>(row.LevelMax.size()) ? row.LevelMax[static_cast<size_t>(k)] - 1 : 0;
    // A running trial shows the weapon at its top levels, whatever the saved ones are. Both rows
    // then read as maxed and their buttons are disabled, so a trial weapon cannot be upgraded.
    const bool trial = GameData::TempWeaponID == id && (GameData::MaxWeaponState == 1 || GameData::MaxWeaponState == 4);
    std::array<int, 2> levels{};
    for (int k = 0; k < 2; ++k)
        levels[static_cast<size_t>(k)] = trial ? _levelMaxs[static_cast<size_t>(k)] : GameData::GetWeaponLevel(2 * id, k);
    const int weapon = ParseId(row.ID, id);
    for (int k = 0; k < 2; ++k) {
        const size_t K = static_cast<size_t>(k);
        const WeaponLevelStruct& lr = LevelRow(levels[K]);
        const std::string value = k == 0 ? GameData::GetWeaponScaleTxt(id, lr) : GameData::GetWeaponFireTxt(id, lr);
        const float price = trial ? 0.0f : (k == 0 ? GameData::GetWeaponScaleCostTxt(id, lr) : GameData::GetWeaponFireCostTxt(id, lr));
        std::string name;
        // Both indexes are checked against the name table. A weapon without a name there still
        // gets its level text.
        if (weapon >= 0 && weapon < static_cast<int>(GameText::WEAPON_PROPTERY_NAMES.size()) &&
            K < GameText::WEAPON_PROPTERY_NAMES[static_cast<size_t>(weapon)].size())
            name = GameText::WEAPON_PROPTERY_NAMES[static_cast<size_t>(weapon)][K];
        v.txtWeaponUpGradeTitles[K]->SetText(name + " (Lv" + std::to_string(levels[K] + 1) + ")");
        v.txtWeaponLevels[K]->SetText(value);
        engine::Text* cost = v.txtWeaponUpGradeCosts[K];
        cost->SetText(price != 0 ? GameUtils::FloatToUnit(price) : "");
        engine::Button* button = v.btnWeaponUpGrades[K];
        engine::Image* icon = v.imgWeaponUpGradeIcons[K];
        const bool top = levels[K] >= _levelMaxs[K];
        const bool free = GameData::FreeUpGradeIndex == k + 2;
        const bool affordable = price <= GameData::CurCoin;
        // SetPriceButton must run before the fire power limit below, which overrides the look it
        // gives.
        SetPriceButton(button, icon, cost, top, free, affordable, true);
        // A side weapon's fire power never passes the main gun's.
        if (!top && !free && affordable && k == 1 && levels[K] >= GameData::FirePowerLevel) {
            // With the main gun at level 4, a side weapon at 3 may still rise but one at 4 is
            // held. Only affordable rows get here: one that is too dear keeps its price colour and
            // stays enabled, so a press still leads to the conversion view.
            if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(Sprite(UPGRADE_INACTIVE));
            cost->SetText(GameText::UPGRED_LIMITED);
            icon->SetAlpha(0);
            button->SetEnabled(false);
        }
    }
}

void PropertyMediator::OnClickWeaponUpGrade(int row) {
    _propertyIndex = row;
    if (GameData::FreeUpGradeIndex == row + 2) {
        // The free offer is tested first, since its text is white too and would otherwise pass as
        // an affordable price.
        ShowFreeVideo(row == 0 ? "weaponlevelup1" : "weaponlevelup2", CN::WEAPON_PORPERTY_UPGRADE_FREE);
    } else if (V().txtWeaponUpGradeCosts[static_cast<size_t>(row)]->color() != kWhite) {
        UIManager::Instance().ShowView(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    } else {
        Send(CN::WEAPON_PORPERTY_UPGRADE, row);
    }
}

// True if at least one row could be bought now. It applies the same limits as SetWeaponTabView,
// including fire power staying below the main gun's level, so keep the two in step.
bool PropertyMediator::IsWeaponUpGradeTip() const {
    const int id = GameData::WeaponID;
    const auto& rows = ConfigManager::Instance().WeaponJson;
    if (id < 0 || id >= static_cast<int>(rows.size())) return false;
    const WeaponStruct& row = rows[static_cast<size_t>(id)];
    // Both limits are read below, so a row with fewer than two gives no hint.
    if (row.LevelMax.size() < 2) return false;
    const int l0 = GameData::GetWeaponLevel(2 * id, 0), l1 = GameData::GetWeaponLevel(2 * id, 1);
    const float p0 = GameData::GetWeaponScaleCostTxt(id, LevelRow(l0));
    const float p1 = GameData::GetWeaponFireCostTxt(id, LevelRow(l1));
    return (GameData::CurCoin >= p0 && l0 < row.LevelMax[0] - 1) ||
           (GameData::CurCoin >= p1 && l1 < GameData::FirePowerLevel && l1 < row.LevelMax[1] - 1);
}

void PropertyMediator::CheckWeaponUpGradeTip() {
    engine::Transform* tip = V().tranUpGradeTips[1];
    if (!tip) return;
    auto* image = tip->gameObject().GetComponent<engine::Image>();
    if (GameData::FreeUpGradeIndex == 2 || GameData::FreeUpGradeIndex == 3) {
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(FREE_UPGRADE_TIP));
        return;
    }
    // The coin mark is held back while a trial weapon is set or the new-weapon tip is showing.
    if (IsWeaponUpGradeTip() && GameData::TempWeaponID < 0 && !IsActive(V().objNewWeaponTip)) {
        GameData::isCanUpadteWeapon = 1;
        tip->gameObject().SetActive(true);
        if (image) image->SetSprite(Sprite(UPGRADE_TIP));
    } else {
        GameData::isCanUpadteWeapon = 0;
        tip->gameObject().SetActive(false);
    }
}

// Shows or hides the trial offer. It needs a non-zero state, no new-weapon tip, a valid trial
// entry, and either state 1, which costs no video, or a loaded video.
void PropertyMediator::SetMaxWeaponState() {
    PropertyView& v = V();
    const int state = GameData::MaxWeaponState;
    const bool offerable = AdManager::Instance().IsLoad(GameData::AD_VEDIO, "SetMaxWeaponState");
    const int temp = GameData::TempWeaponID;
    if (state != 0 && !IsActive(v.objNewWeaponTip) && (state == 1 || offerable) && temp >= 0 &&
        temp < static_cast<int>(_itemList.size())) {
        SetActive(v.rectTranFreeTip, true);
        SetActive(v.objMaxWeapon, true);
        if (v.objMaxWeapon) {
            // The one offer badge is moved onto the trial weapon's entry, so it follows whichever
            // weapon is on offer.
            v.objMaxWeapon->transform().SetParent(&_itemList[static_cast<size_t>(temp)]->transform(), false);
            // On the entry's lower edge, inside the list's clip.
            if (auto* rt = v.objMaxWeapon->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, -58});
        }
        if (v.txtContent) v.txtContent->SetText(state == 1 ? GameText::FREE : GameText::ADS);
        MaxWeaponManager::Instance().SetMaxOpenToday(1);
    } else {
        SetActive(v.rectTranFreeTip, false);
        SetActive(v.objMaxWeapon, false);
    }
}

// Receives the video's answer for the trial weapon, either starting the trial or withdrawing the
// offer.
void PropertyMediator::MaxWeaponVideoDone(bool watched) {
    PropertyView& v = V();
    if (watched) {
        // State 4 must be set before SelectWeapon, because SetWeaponTabView reads it to show the
        // trial at top levels.
        GameData::SetMaxWeaponState(4);
        SelectWeapon(GameData::TempWeaponID);
        if (v.txtContent) v.txtContent->SetText("");
        const std::string id = std::to_string(GameData::TempWeaponID);
        AnalyticsManager::Instance().OnEventByArgs("ADSVedioMaxWeapon", {"id@" + id});
        AnalyticsManager::Instance().OnEventByArgs("ADSVideoReward", {std::string("type@满级试用")});
        AnalyticsEventReport::SendMaxWeapon(true, GameData::TempWeaponID);
    } else {
        GameData::SetMaxWeaponState(0);
        // Cleared before the redraws: CheckWeaponUpGradeTip gives no coin mark while a trial
        // weapon is set, and SetWeaponLockState would otherwise still consider it for unlocking.
        GameData::SetTempWeaponID(-1);
        SelectWeapon(GameData::WeaponID);
        SetWeaponLockState();
        SetActive(v.rectTranFreeTip, false);
        SetActive(v.objMaxWeapon, false);
    }
}

// Draws fire speed as row 0 and fire power as row 1. The arrays share that order with
// FreeUpGradeIndex and with the row number sent on a press.
void PropertyMediator::SetMainTabView() {
    PropertyView& v = V();
    const ConfigManager& config = ConfigManager::Instance();
    const FireSpeedStruct speed = GameData::GetFireSpeedData();
    const FirePowerStruct power = GameData::GetFirePowerData();
    const std::array<float, 2> prices{GameData::GetFireSpeedCost(speed), GameData::GetFireCost(power)};
    const std::array<int, 2> levels{GameData::FireSpeedLevel, GameData::FirePowerLevel};
    const std::array<bool, 2> top{levels[0] >= TopLevel(config.FireSpeedJson.size()),
                                  levels[1] >= TopLevel(config.FirePowerJson.size())};
    const std::array<std::string, 2> titles{GameText::MAIN_PROPERTY_1, GameText::MAIN_PROPERTY_2};
    const std::array<std::string, 2> values{GameData::GetFireSpeedTxt(speed), GameData::GetFireTxt(power)};
    for (int r = 0; r < 2; ++r) {
        v.txtMainUpGradeTitles[r]->SetText(Fill(titles[r], levels[r] + 1));
        v.txtMainLevels[r]->SetText(values[r]);
        // Written first because SetPriceButton replaces the price with the "max" or "free" text
        // where one applies.
        v.txtMainUpGradeCosts[r]->SetText(GameUtils::FloatToUnit(prices[r]));
        SetPriceButton(v.btnMainUpGrades[r], v.imgMainUpGradeIcons[r], v.txtMainUpGradeCosts[r], top[r],
                       GameData::FreeUpGradeIndex == r, prices[r] <= GameData::CurCoin, false);
    }
}

// Draws coin value as row 0 and offline income as row 1. Both rows climb the same table, so they
// share one top level but keep separate levels.
void PropertyMediator::SetCoinTabView() {
    PropertyView& v = V();
    const int topLevel = TopLevel(ConfigManager::Instance().CoinLevelJson.size());
    const CoinLevelStruct value = GameData::GetCoinLevelData(GameData::CoinCountLevel);
    const CoinLevelStruct offline = GameData::GetCoinLevelData(GameData::CoinOffLineLevel);
    const std::array<float, 2> prices{GameData::GetCoinValueCost(value), GameData::GetOfflineValueCost(offline)};
    const std::array<int, 2> levels{GameData::CoinCountLevel, GameData::CoinOffLineLevel};
    const std::array<std::string, 2> titles{GameText::COIN_PROPERTY_1, GameText::COIN_PROPERTY_2};
    const std::array<std::string, 2> values{GameUtils::FloatToUnit(GameData::GetCoinValueTxt(value)),
                                            DecimalText(offline.OffLine)};
    for (int r = 0; r < 2; ++r) {
        v.txtCoinUpGradeTitles[r]->SetText(Fill(titles[r], levels[r] + 1));
        v.txtCoinLevels[r]->SetText(values[r]);
        v.txtCoinUpGradeCosts[r]->SetText(GameUtils::FloatToUnit(prices[r]));
        SetPriceButton(v.btnCoinUpGrades[r], v.imgCoinUpGradeIcons[r], v.txtCoinUpGradeCosts[r],
                       levels[r] >= topLevel, GameData::FreeUpGradeIndex == r + 4, prices[r] <= GameData::CurCoin,
                       true);
    }
}

// Top level wins over a free offer, and a free offer over the price. The text colour it leaves is
// also state: the click handlers read anything but white as "not enough coins".
void PropertyMediator::SetPriceButton(engine::Button* button, engine::Image* icon, engine::Text* cost, bool topLevel,
                                      bool free, bool affordable, bool enableWhenPriced) {
    auto* image = button->gameObject().GetComponent<engine::Image>();
    auto* iconRect = icon->gameObject().GetComponent<engine::RectTransform>();
    if (topLevel) {
        button->SetEnabled(false);
        if (image) image->SetSprite(Sprite(UPGRADE_INACTIVE));
        cost->SetText(GameText::MAX);
        // "Max" stands alone on the grey button: no price colour, no coin beside it.
        cost->SetColor(kWhite);
        icon->SetAlpha(0);
        return;
    }
    // Undoes the hidden icon left by an earlier "max" or limited state.
    icon->SetAlpha(1);
    if (free) {
        button->SetEnabled(true);
        if (image) image->SetSprite(Sprite(UPGRADE_GREEN));
        cost->SetText(GameText::FREE);
        cost->SetColor(kWhite);
        icon->SetSprite(Sprite(ADICON));
        // The video icon and the coin need different sizes, and one image serves for both, so each
        // branch sets its own.
        if (iconRect) iconRect->SetSizeDelta({77, 56.5f});
        return;
    }
    cost->SetColor(affordable ? kWhite : col);
    if (image) image->SetSprite(Sprite(UPGRADE_ACTIVE));
    icon->SetSprite(Sprite(COINICON));
    if (iconRect) iconRect->SetSizeDelta({60, 60});
    if (enableWhenPriced) button->SetEnabled(true);
}

// Any press on a main row dismisses the guide arrows, whether or not an upgrade follows.
void PropertyMediator::OnClickMainUpGrade(int row) {
    HideGuideArrows();
    _propertyIndex = row;
    if (GameData::FreeUpGradeIndex == row) {
        ShowFreeVideo(row == 0 ? "levelup_main_1" : "levelup_main_2", CN::MAIN_PORPERTY_UPGRADE_FREE);
    } else if (V().txtMainUpGradeCosts[row]->color() != kWhite) {
        UIManager::Instance().ShowView(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    } else {
        Send(CN::MAIN_PORPERTY_UPGRADE, row);
    }
}

void PropertyMediator::OnClickCoinUpGrade(int row) {
    // Stored before the video starts, because the answer in ShowFreeVideo reads the row from here.
    _propertyIndex = row;
    if (GameData::FreeUpGradeIndex == row + 4) {
        ShowFreeVideo(row == 0 ? "goldup1" : "goldup2", CN::COIN_PORPERTY_UPGRADE_FREE);
    } else if (V().txtCoinUpGradeCosts[row]->color() != kWhite) {
        UIManager::Instance().ShowView(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    } else {
        Send(CN::COIN_PORPERTY_UPGRADE, row);
    }
}

// Plays a reward video, then sends the given upgrade command with the row, or the failure command
// if it was not watched to a reward.
void PropertyMediator::ShowFreeVideo(const char* path, const char* upgradeName) {
    std::weak_ptr<int> alive = _alive;
    // The command name is copied into the callback as a string, so the answer does not depend on
    // the caller's pointer.
    AdManager::Instance().ShowVideo(GameData::AD_VEDIO, path, [this, alive, upgrade = std::string(upgradeName)](bool watched) {
        // Must come first: once the mediator has been removed, _propertyIndex may no longer be
        // read.
        if (alive.expired()) return;
        if (watched) Send(upgrade, _propertyIndex);
        else Send(std::string(CN::PORPERTY_UPGRADE_FREE_FAIL));
    });
}
