/*
 * Sells battle items for diamonds, with a selectable row per item and a count that can be held up
 * or down. PROPSHOP_INIT reloads prices and texts from the config and highlights the selected row.
 * Selecting, stepping and buying set the count through SetConverCount, which also works out the
 * total that ClickConver will spend. Item data, prices and row widgets share one index,
 * _selectIndex, so they have to stay in the same order. The purchase is complete before FlyPieces
 * draws it.
 */
#include "game/screens/itemshop/PropShopMediator.h"

#include "engine/core/Template.h"
#include "game/screens/itemshop/UIPropShopItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mvc/Notification.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/battle/rewards/FloatPiecePool.h"
#include "game/battle/rewards/FloatProp.h"
#include "game/battle/rewards/FloatRewards.h"
#include "game/core/AudioManager.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/data/GameUtils.h"
#include "game/data/ResPath.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/itemshop/UIPropShopItem.h"
#include "game/screens/widgets/ShopWidgets.h"
#include "game/services/AnalyticsEventReport.h"
#include "game/services/ServiceOptions.h"

using UN = UINotifications;
using VN = ViewNames;

PropShopMediator::PropShopMediator(PropShopView* view) : engine::Mediator(NAME, view), _view(view) {}

void PropShopMediator::OnRemove() {
    // The repeat's callback keeps a bare pointer to this mediator, so the timer must not outlive
    // it.
    StopRepeat();
    engine::Mediator::OnRemove();
}

std::vector<std::string> PropShopMediator::ListNotificationInterests() const {
    return {UN::PROPSHOP_INIT, UN::SET_DIAMOND};
}

void PropShopMediator::OnRegister() {
    PropShopView& v = V();
    _mainAtlas = "GameAtlas/MainAtlas";
    v.btnClose->onClick.AddListener([this] { ClickClose(); });
    v.eventAdd->ActionPointerDown = [this](engine::PointerEventData&) { ClickAddDown(); };
    v.eventAdd->ActionPointerUp = [this](engine::PointerEventData&) { ClickAddUp(); };
    v.eventSub->ActionPointerDown = [this](engine::PointerEventData&) { ClickSubDown(); };
    v.eventSub->ActionPointerUp = [this](engine::PointerEventData&) { ClickSubUp(); };
    v.btnConver->onClick.AddListener([this] { ClickConver(); });
    v.btnShop->onClick.AddListener([this] { ClickShop(); });
    // Sentence case like "Get more" beside it, where the language's text has a lower-case first letter.
    v.converTxt->SetText(ShopWidgets::UpperFirst(GameText::item_sale_purchase));
    v.useTxt->SetText(GameText::item_sale_use);
    v.getTxt->SetText(GameText::item_sale_get);
    v.getMoreTxt->SetText(GameText::item_sale_getmore);
    // The listener copies i, so it keeps its own row number after the loop has moved on.
    for (size_t i = 0; i < v.btnItem.size(); ++i)
        v.btnItem[i]->onClick.AddListener([this, i] { ClickSelect(static_cast<int>(i)); });
    if (ServiceOptions::Current().IsIPhone()) ShopWidgets::SetActive(v.btnShop, false);
}

void PropShopMediator::HandleNotification(const engine::Notification& n) {
    if (n.Name() == UN::PROPSHOP_INIT) {
        Init();
        RefreshDiamond();
    } else if (n.Name() == UN::SET_DIAMOND) {
        RefreshDiamond();
    }
}

void PropShopMediator::RefreshDiamond() {
    if (V().txtDiamond) V().txtDiamond->SetText(GameUtils::FloatToUnit(GameData::CurDiamond));
}

void PropShopMediator::SetItemList() {
    using velmoraGame::UIPropShopItem;
    _list.clear();
    engine::Transform& parent = *V().tranItemParent;
    for (engine::Transform* child : parent.children())
        if (auto* item = child->gameObject().GetComponent<UIPropShopItem>()) _list.push_back(item);
    if (!_list.empty()) return;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* card = engine::Templates::Instantiate(UIPropShopItem::TEMPLATE);
        auto* item = card ? card->GetComponent<UIPropShopItem>() : nullptr;
        if (!item) continue;
        item->SetParent(parent);
        if (item->btnBuy) item->btnBuy->onClick.AddListener([this, i] { ClickSelect(i); });
        _list.push_back(item);
    }
}

void PropShopMediator::Init() {
    StopRepeat();
    SetItemListData();
    // With no rows there is nothing to select, and the lines below would index empty lists.
    if (_costs.empty()) return;
    // The selection is kept from one opening to the next, so it can point past the end if the
    // config now has fewer rows; it then falls back to the first.
    if (_selectIndex >= static_cast<int>(_costs.size())) _selectIndex = 0;
    SetConverCount(1);
    // SetItemListData has just painted the rows as unselected, so the highlight has to be put back
    // after it.
    V().imaPropItemBg[static_cast<size_t>(_selectIndex)]->SetSprite(Sprite(PROP_BG_SELECT));
    V().imaCostIcon->SetSprite(Sprite(PropName(static_cast<size_t>(_selectIndex))));
    SetMaxConverCount(_costs[static_cast<size_t>(_selectIndex)]);
    GameFacade::Instance().SendNotification(UN::MAIN_PROPSHOP_TIP, false);
}

void PropShopMediator::SetItemListData() {
    PropShopView& v = V();
    _bateItemStructs = ConfigManager::Instance().BattleItemJson;
    // Takes the smaller of the config's rows and the view's rows: 7 items for 5 row widgets give
    // 5. _costs gets this size, and its size is later the limit for selecting a row and for
    // refreshing the owned numbers.
    const size_t rows = std::min(_bateItemStructs.size(), v.tranPropItem.size());
    _costs.assign(rows, 0);
    AnimPath.assign(rows, {});
    const std::array<const std::string*, 5> names = {&GameText::item_sale_title1, &GameText::item_sale_title2,
                                                     &GameText::item_sale_title3, &GameText::item_sale_title4,
                                                     &GameText::item_sale_title5};
    for (size_t i = 0; i < rows; ++i) {
        const BattleItemStruct& row = _bateItemStructs[i];
        if (i < names.size()) v.txtItemName[i]->SetText(*names[i]);
        v.txtItemOwnTxt[i]->SetText(GameText::item_sale_owned);
        v.txtItemValue[i]->SetText("x " + std::to_string(row.Price));
        _costs[i] = row.Price;
        v.imaPropItemBg[i]->SetSprite(Sprite(PROP_BG_UNSELECT));
        v.imaItemIcon[i]->SetSprite(Sprite(PropName(i)));
        AnimPath[i] = ShopWidgets::WorldPoint(v.tranPropItem[i]);
    }
    RefreshOwned();
}

void PropShopMediator::RefreshOwned() {
    PropShopView& v = V();
    const BattleItemManager& items = BattleItemManager::Instance();
    for (size_t i = 0; i < _costs.size(); ++i)
        v.txtItemOwn[i]->SetText(std::to_string(items.GetOwnBattleItem(_bateItemStructs[i].ID)));
}

void PropShopMediator::SetConverCount(int n) {
    _count = n;
    V().txtConverCount->SetText(std::to_string(n));
    SetUseCostValue(n);
}

// Stores the total as well as showing it: curCostDiamond_ is the amount ClickConver pays, so a
// change of count or row has to pass through here. At a price of 30, a count of 4 gives 120; with
// 100 diamonds the buy button goes off, and back at a count of 3, which costs 90, it comes on
// again.
void PropShopMediator::SetUseCostValue(int n) {
    PropShopView& v = V();
    curCostSelect_ = _costs.empty() ? 0 : _costs[static_cast<size_t>(_selectIndex)];
    const int total = n * curCostSelect_;
    v.txtCostValue->SetText(std::to_string(total));
    curCostDiamond_ = total;
    const bool enough = GameData::CurDiamond >= static_cast<float>(total);
    if (enough != v.btnConver->interactable()) ShopWidgets::SetButtonEnabled(v.btnConver, enough);
    v.txtCostNumber->SetText("x " + std::to_string(n));
}

// The whole number of items the balance covers: 100 diamonds at 30 each give 3. If that is 0, as
// with 20 diamonds, or the price is not positive, the limit is still 1, because the count shown
// starts at 1; the buy button is then what reflects whether it can be paid.
void PropShopMediator::SetMaxConverCount(int unitPrice) {
    const int have = static_cast<int>(GameData::CurDiamond);
    _maxConverCount = unitPrice > 0 ? have / unitPrice : 0;
    if (_maxConverCount == 0) _maxConverCount = 1;
}

void PropShopMediator::ClickSelect(int i) {
    if (i == _selectIndex || i < 0 || i >= static_cast<int>(_costs.size())) return;
    PropShopView& v = V();
    v.imaPropItemBg[static_cast<size_t>(i)]->SetSprite(Sprite(PROP_BG_SELECT));
    v.imaPropItemBg[static_cast<size_t>(_selectIndex)]->SetSprite(Sprite(PROP_BG_UNSELECT));
    // Must change before SetConverCount, which looks up the unit price by this index; otherwise
    // the total would still be that of the row just left.
    _selectIndex = i;
    SetConverCount(1);
    SetMaxConverCount(_costs[static_cast<size_t>(i)]);
    v.imaCostIcon->SetSprite(Sprite(PropName(static_cast<size_t>(i))));
}

void PropShopMediator::ClickAdd() {
    if (_count + 1 > _maxConverCount) {
        // A held plus keeps calling this at the limit, so the flag lets the tip out once per press
        // instead of at every repeat.
        if (!_tipSent) GameFacade::Instance().SendNotification(UN::TIP_ANIM, GameText::NOT_ENOUGH_DIAMONDS);
        _tipSent = true;
        return;
    }
    SetConverCount(_count + 1);
}

void PropShopMediator::ClickSub() {
    // The count stops at 1, unlike the coin exchange, where it can reach 0.
    if (_count - 1 > 0) SetConverCount(_count - 1);
}

// The first step comes at once, so a short tap counts as one. Held on, the waits between steps run
// 0.8, 0.6, 0.4 and 0.2 s, then about 0, after which every timer tick makes a step.
void PropShopMediator::StartRepeat(void (PropShopMediator::*step)()) {
    (this->*step)();
    // Ends any repeat still running from an earlier press, so two timers never step the count
    // together.
    StopRepeat();
    _timeMax = 0.8f;
    _curTime = 0;
    const float period = engine::Time::deltaTime > 0 ? engine::Time::deltaTime : 1.0f / 60.0f;
    _countTimer = engine::Timer::Register(
        period, nullptr,
        [this, step](float elapsed) {
            _curTime += elapsed;
            if (_curTime < _timeMax) return;
            (this->*step)();
            _curTime = 0;
            if (_timeMax > 0) _timeMax -= 0.2f;
        },
        true);
}

void PropShopMediator::StopRepeat() {
    if (_countTimer.IsRunning() && !_countTimer.IsCancelled()) _countTimer.Cancel();
    _countTimer = {};
}

void PropShopMediator::ClickAddDown() {
    // Cleared before StartRepeat, which calls ClickAdd straight away and may already need to send
    // the tip.
    _tipSent = false;
    StartRepeat(&PropShopMediator::ClickAdd);
}

void PropShopMediator::ClickAddUp() {
    StopRepeat();
    _curTime = 0;
}

void PropShopMediator::ClickSubDown() { StartRepeat(&PropShopMediator::ClickSub); }

void PropShopMediator::ClickSubUp() {
    StopRepeat();
    _curTime = 0;
}

void PropShopMediator::ClickConver() {
    if (_costs.empty() || _count < 1) return;
    const BattleItemStruct& row = _bateItemStructs[static_cast<size_t>(_selectIndex)];
    // Both saved here, at the press: the pieces below are only a picture of the purchase.
    if (!DiamondManager::Instance().ComsumeDiamond(curCostDiamond_)) return;
    // Reached only when the payment went through; a refused one has returned above with no item
    // given.
    BattleItemManager::Instance().SetBattleItemNumber(row.ID, _count, true);
    // Copied because SetConverCount(1) overwrites both members. After buying 4 at 30 each, the
    // report would otherwise say 1 item for 30 diamonds instead of 4 for 120.
    const int bought = _count;
    const int spent = curCostDiamond_;
    SetConverCount(1);
    RefreshOwned();
    AudioManager::Instance().PlaySound("coin", 0.8f, 4, 0.2f);
    PropShopView& v = V();
    // Where the row stands now: at the opening the panel was still popping in from scale 0.
    const auto sel = static_cast<size_t>(_selectIndex);
    AnimPath[sel] = ShopWidgets::WorldPoint(v.tranPropItem[sel]);
    // The cap limits only the pieces drawn; the items given and the report use the full count.
    FlyPieces(std::min(bought, MAX_PIECES), Sprite(PropName(static_cast<size_t>(_selectIndex))),
              ShopWidgets::WorldPoint(v.imaCostIcon), AnimPath[static_cast<size_t>(_selectIndex)]);
    AnalyticsEventReport::BuyItem(static_cast<float>(spent), bought, row.ID);
}

void PropShopMediator::FlyPieces(int n, const std::string& sprite, engine::Vec2 start, engine::Vec2 target) {
    // The circle burst, with each piece showing the boost bought. The pieces live in a pool of their own
    // (their own parent), so the icon never leaks into other screens' boost pieces.
    engine::Transform* parent = nullptr;
    // Looked up by name for each burst, so no pointer to the parent is held between bursts; the
    // first one creates it and later ones find it again.
    if (engine::GameObject* root = engine::Scene::Current().FindRoot(PIECE_PARENT)) parent = &root->transform();
    if (!parent) {
        // A root beside the reward layer, at its depth, so the pieces draw over the screens as its own do.
        parent = &engine::GameObject::Create(PIECE_PARENT)->transform();
        parent->SetLocalPosition({0, 0, static_cast<float>(FloatRewards::BURST_LAYER)});
    }
    for (int i = 0; i < n; ++i) {
        FloatProp* piece = FloatPiecePool::Instance().Take<FloatProp>(ResPath::FLOATPROP, parent);
        if (!piece) continue;
        piece->SetInit();
        // Set on each piece taken, since a pooled piece may still show the icon of an earlier
        // purchase.
        if (engine::Transform* t = piece->transform().Find("Sprite"))
            if (auto* r = t->gameObject().GetComponent<engine::SpriteRenderer>()) r->SetSprite(sprite);
        const float speed = engine::Random::Range(0.5f, 0.75f);
        const float distance = engine::Random::Range(2.5f, 4.3f);
        // Spreads the pieces evenly around the start: 4 pieces leave at 0, 90, 180 and 270
        // degrees. With n at 0 the loop does not run, so the division is never by zero.
        piece->Moving(start, 360.0f / static_cast<float>(n) * static_cast<float>(i), speed, target, distance, 0.25f);
    }
}

void PropShopMediator::ClickShop() {
    // Stopped here as well as on release, so a hold still in progress cannot go on changing the
    // count once the shop is hidden.
    StopRepeat();
    UIManager::Instance().HideView(VN::PROPSHOP_VIEW);
    UIManager::Instance().ShowView(VN::SHOP_VIEW, UN::SHOP_INIT);
}

void PropShopMediator::ClickClose() {
    StopRepeat();
    UIManager::Instance().HideView(VN::PROPSHOP_VIEW);
}
