#pragma once
// The item shop's logic: the row selection, the count with hold-repeat plus and minus, the total price
// and the purchase. A purchase spends the diamonds and adds the boosts, both saved at the press; the
// pieces that fly to the row only show it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/mvc/Mediator.h"
#include "engine/time/Timer.h"
#include "game/data/ConfigStructs.h"

class PropShopView;
namespace velmoraGame {
class UIPropShopItem;
}

class PropShopMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "PROPSHOP";
    static constexpr const char* PROP_POWER = "daoju_1";
    static constexpr const char* PROP_RATE = "daoju_2";
    static constexpr const char* PROP_VIRUS = "daoju_3";
    static constexpr const char* PROP_SHIELD = "daoju_4";
    static constexpr const char* PROP_WAVE = "daoju_5";
    static constexpr const char* PROP_BG_UNSELECT = "daoju_xuanzhe_1";
    static constexpr const char* PROP_BG_SELECT = "daoju_xuanzhe_2";
    /// The most pieces one purchase flies, however many boosts it buys.
    static constexpr int MAX_PIECES = 20;
    /// The parent of this shop's pieces on the reward layer.
    static constexpr const char* PIECE_PARENT = "PropShopPieces";

    explicit PropShopMediator(PropShopView* view);

    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void OnRegister() override;
    void HandleNotification(const engine::Notification& n) override;

    int count() const { return _count; }
    int maxConverCount() const { return _maxConverCount; }
    int selectIndex() const { return _selectIndex; }
    int curCostDiamond() const { return curCostDiamond_; }

    // Presses, as the buttons make them.
    void ClickSelect(int i);
    void ClickAddDown();
    void ClickAddUp();
    void ClickSubDown();
    void ClickSubUp();
    void ClickConver();
    void ClickShop();
    void ClickClose();

    /// The second list builder, which nothing in the game calls: the cards already under the list's
    /// content, or else five new ones from the card template, each selecting its index when bought.
    void SetItemList();
    const std::vector<velmoraGame::UIPropShopItem*>& list() const { return _list; }

private:
    PropShopView& V() const { return *_view; }
    void Init();
    void SetItemListData();
    void RefreshOwned();
    void RefreshDiamond();
    void SetConverCount(int n);
    void SetUseCostValue(int n);
    void SetMaxConverCount(int unitPrice);
    void ClickAdd();
    void ClickSub();
    void StartRepeat(void (PropShopMediator::*step)());
    void StopRepeat();
    void FlyPieces(int n, const std::string& sprite, engine::Vec2 start, engine::Vec2 target);
    std::string Sprite(const std::string& name) const { return _mainAtlas + "/" + name; }
    std::string PropName(size_t i) const { return i < 5 ? _propNames[i] : _propNames[0]; }

    PropShopView* _view;
    std::vector<velmoraGame::UIPropShopItem*> _list;
    int _count = 1;
    int _maxConverCount = 1;
    int _selectIndex = 0;
    std::vector<int> _costs;
    int curCostSelect_ = 0;
    int curCostDiamond_ = 0;
    engine::Timer _countTimer;
    float _timeMax = 0.8f;
    float _curTime = 0;
    // A copy of the loaded table: the shop never reloads or frees rows that others point into.
    std::vector<BattleItemStruct> _bateItemStructs;
    std::array<std::string, 7> _propNames = {PROP_POWER, PROP_RATE,        PROP_VIRUS,     PROP_SHIELD,
                                             PROP_WAVE,  PROP_BG_UNSELECT, PROP_BG_SELECT};
    std::string _mainAtlas;
    std::vector<engine::Vec2> AnimPath;
    // One "not enough diamonds" toast per press of plus, however long it is held at the maximum.
    bool _tipSent = false;
};
