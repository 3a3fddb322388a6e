// The item shop in the whole game, pressed with a finger: opened from the side bar, each boost bought
// for its diamonds with the owned count saved, the maximum with its single toast, hold-repeat on plus and
// minus, a purchase short of diamonds, and the way to the diamond shop.
#include <array>
#include <string>
#include <vector>

#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemManager.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameText.h"
#include "game/data/LanguageManager.h"
#include "game/screens/itemshop/PropShopMediator.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/itemshop/UIPropShopItem.h"
#include "game/screens/main/MainView.h"
#include "game/screens/tip/TipMediator.h"
#include "game/screens/widgets/ShopWidgets.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;
using PM = PropShopMediator;

// Cuts the sprite's name down to the part after its last slash. Without a slash, rfind gives npos,
// and adding 1 wraps it to 0, so the whole name comes back. A null image or an image without a
// sprite gives an empty string, so a missing picture shows up as a failed comparison, not a crash.
std::string SpriteName(const engine::Image* image) {
    if (!image || !image->sprite()) return "";
    const std::string& path = image->sprite()->name;
    return path.substr(path.rfind('/') + 1);
}

class ItemShop : public shoptest::ShopFixture {
protected:
    // The base set-up has to come first, because the last line here already steps `game`. The 95
    // diamonds are a default; a test that needs another balance sets it before calling Open().
    void SetUp() override {
        ShopFixture::SetUp();
        GameData::SetCurLevel(30);
        GameData::SetCurDiamond(95);
        game->Step(1);
    }
    // The view is looked up again on each call, so the fixture itself holds no pointer to it
    // across a restart.
    PropShopView* View() const { return UIManager::Instance().GetView<PropShopView>(VN::PROPSHOP_VIEW); }
    PM* Logic() const { return GameFacade::Instance().RetrieveMediator<PM>(UN::PROPSHOP); }
    /// Opens the shop as a player does: the side bar, then its item button.
    void Open() {
        auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        // An ASSERT that fails in here returns from Open() only. The calling test records the
        // failure but runs on, so a later null pointer can come from a failure reported here.
        ASSERT_NE(main, nullptr);
        GameFacade::Instance().SendNotification(UN::MAIN_INIT);
        game->Step(2);
        // The item button may be folded away or covered. In that case the side bar is opened first
        // and given 30 frames to move; if the button can already be reached, that tap is skipped,
        // as it might fold the bar again.
        if (!main->btnProp->gameObject().activeInHierarchy() || !Reach(main->btnProp)) {
            Tap(main->btnExtend);
            game->Step(30);
        }
        Tap(main->btnProp);
        ASSERT_TRUE(Shown(VN::PROPSHOP_VIEW));
        game->Step(20);
        ASSERT_NE(Logic(), nullptr);
    }
    // Keeps the yes or no of Reachable() and drops the point it writes, for callers that tap the
    // widget by other means.
    bool Reach(const engine::Component* c) const {
        engine::Vec2 at;
        return Reachable(c, &at);
    }
    // Takes a boost ID and not a row index: the tests below pair button 4 with ID 5 and button 3
    // with ID 4.
    static int Owned(int id) { return BattleItemManager::Instance().GetOwnBattleItem(id); }
    // Takes the zero-based row index, which is not checked, so it must be below the table's size.
    static const BattleItemStruct& Row(int i) { return ConfigManager::Instance().BattleItemJson[static_cast<size_t>(i)]; }
};

TEST_F(ItemShop, EachBoostIsBoughtForItsDiamondsAndTheCountSaved) {
    // Enough for one of each boost: the five prices add up to 110, which leaves 390 for the check
    // after the restart.
    GameData::SetCurDiamond(500);
    Open();
    ASSERT_EQ(ConfigManager::Instance().BattleItemJson.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const BattleItemStruct& row = Row(i);
        Tap(View()->btnItem[static_cast<size_t>(i)]);
        EXPECT_EQ(Logic()->selectIndex(), i);
        EXPECT_EQ(SpriteName(View()->imaPropItemBg[static_cast<size_t>(i)]), PM::PROP_BG_SELECT);
        // The icon names count from 1, so row 0 expects daoju_1 and row 4 expects daoju_5.
        EXPECT_EQ(SpriteName(View()->imaCostIcon), "daoju_" + std::to_string(i + 1));
        EXPECT_EQ(View()->txtItemValue[static_cast<size_t>(i)]->text(), "x " + std::to_string(row.Price));
        // Balance, owned count and hint count are read again in each round, so every purchase is
        // measured by its own difference and not by what earlier rounds left behind.
        const double diamonds = Saved("CurDiamond");
        const int owned = Owned(row.ID);
        const int hints = game->Count(UN::MAIN_PROPSHOP_TIP);
        Tap(View()->btnConver);
        EXPECT_EQ(game->Count(UN::MAIN_PROPSHOP_TIP), hints);  // bought boosts raise no hint
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds - row.Price);
        // The saved key is built from the row's ID, not from its index. The saved value, the
        // manager's count and the label must all agree after one purchase.
        EXPECT_DOUBLE_EQ(Saved("BattleItem" + std::to_string(row.ID)), owned + 1);
        EXPECT_EQ(Owned(row.ID), owned + 1);
        EXPECT_EQ(View()->txtItemOwn[static_cast<size_t>(i)]->text(), std::to_string(owned + 1));
        EXPECT_EQ(Logic()->count(), 1);
    }
    // The restart comes long after the last purchase here;
    // AnEndDuringThePiecesKeepsThePurchaseOnce covers one that follows after ten frames.
    game->Step(90);
    // Kept over a restart.
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    for (int i = 0; i < 5; ++i) EXPECT_GE(Owned(Row(i).ID), 1);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 500.0f - 110.0f);
}

TEST_F(ItemShop, ThreeAtThirtyWithNinetyFiveDiamonds) {
    Open();
    const int wave = 4;  // price 30
    ASSERT_EQ(Row(wave).Price, 30);
    Tap(View()->btnItem[wave]);
    // 95 / 30 is 3.17, rounded down to 3.
    EXPECT_EQ(Logic()->maxConverCount(), 3);
    const int tips = game->Count(UN::TIP_ANIM);
    // Holding plus past the maximum: the count stops at 3 and one toast comes per press.
    Hold(View()->btnAdd, 200);
    // The press would have gone on raising the count for 200 frames; the maximum holds it at 3, so
    // the cost is 3 x 30 = 90.
    EXPECT_EQ(Logic()->count(), 3);
    EXPECT_EQ(View()->txtCostValue->text(), "90");
    EXPECT_EQ(View()->txtCostNumber->text(), "x 3");
    EXPECT_TRUE(View()->btnConver->interactable());
    EXPECT_EQ(game->Count(UN::TIP_ANIM), tips + 1);
    // A new press at the maximum leaves the count alone but brings a toast of its own, the second
    // in all.
    Hold(View()->btnAdd, 1);
    EXPECT_EQ(game->Count(UN::TIP_ANIM), tips + 2);
    auto* tip = GameFacade::Instance().RetrieveMediator<TipMediator>(UN::TIP);
    ASSERT_NE(tip, nullptr);
    // Two toasts were sent in quick succession, yet at most one may still be waiting.
    EXPECT_LE(tip->Queue().size(), 1u);

    EXPECT_EQ(View()->txtDiamond->text(), "95");
    const int owned = Owned(5);
    Tap(View()->btnConver);
    // 95 - 3 x 30 = 5.
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 5);
    EXPECT_EQ(View()->txtDiamond->text(), "5") << "the balance follows the purchase";
    EXPECT_EQ(Owned(5), owned + 3);
    // The chosen count falls back to 1 after a purchase, so the cost reads 30 again although 5
    // diamonds cannot pay for it.
    EXPECT_EQ(Logic()->count(), 1);
    EXPECT_EQ(View()->txtCostValue->text(), "30");
    EXPECT_FALSE(View()->btnConver->interactable());  // 30 > 5 left
    // A press the manager refuses changes nothing.
    Logic()->ClickConver();
    // ClickConver() was called on the mediator directly because the button is already disabled.
    // This reaches the refusal behind the button, and both the balance and the count must stay as
    // they were.
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 5);
    EXPECT_EQ(Owned(5), owned + 3);
}

TEST_F(ItemShop, ShortOfDiamondsTheBuyButtonIsGrey) {
    GameData::SetCurDiamond(20);
    Open();
    Tap(View()->btnItem[4]);
    // 20 / 30 rounds down to 0, but the maximum does not go below 1. The panel therefore still
    // shows the price of one piece, and the grey button tells the player it is out of reach.
    EXPECT_EQ(Logic()->maxConverCount(), 1);
    EXPECT_EQ(View()->txtCostValue->text(), "30");
    EXPECT_FALSE(View()->btnConver->interactable());
    EXPECT_EQ(View()->btnConver->gameObject().GetComponent<engine::Image>()->material(), engine::Material::Grey);
    const int owned = Owned(5);
    // The finger goes to the button's place on the screen instead of calling the mediator, so this
    // tests that the disabled button itself lets no purchase through.
    game->Tap(shoptest::ScreenCenter(*View()->btnConver));
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 20);
    EXPECT_EQ(Owned(5), owned);
    // A cheaper row is affordable again.
    Tap(View()->btnItem[0]);
    // Both the interactable flag and the material must come back; a button that works but stays
    // grey would fail on the next check.
    EXPECT_TRUE(View()->btnConver->interactable());
    EXPECT_EQ(View()->btnConver->gameObject().GetComponent<engine::Image>()->material(), engine::Material::Normal);
}

TEST_F(ItemShop, HoldRepeatOnPlusAndMinus) {
    // 10000 / 15 gives a maximum of 666, far above what the hold below reaches, so the limit
    // cannot disturb the timing.
    GameData::SetCurDiamond(10000);
    Open();
    Tap(View()->btnItem[2]);  // price 15: at most 666
    engine::Vec2 at;
    ASSERT_TRUE(Reachable(View()->btnAdd, &at));
    // The finger is put down by hand instead of through Hold(), because the count has to be read
    // after each single frame.
    game->Down(at);
    std::vector<int> changes;
    int last = 1;
    // The five gaps expected between six changes are 48, 36, 24, 12 and 1 frames, 121 in all, so
    // 130 frames leave some slack. The frame limit also ends the loop when the repeat never
    // starts.
    for (int f = 0; f <= 130 && changes.size() < 6; ++f) {
        game->Step(1);
        if (Logic()->count() != last) {
            changes.push_back(f);
            last = Logic()->count();
        }
    }
    ASSERT_EQ(changes.size(), 6u);
    // At the press, then after 0.8, 0.6, 0.4 and 0.2 s, then every frame.
    const int gaps[] = {48, 36, 24, 12};
    // At 60 frames a second 0.8 s is 48 frames; one frame either way is allowed for rounding. The
    // sixth change, the first of the every-frame repeat, is tested only by arriving in time.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(changes[i + 1] - changes[i], gaps[i], 1) << "step " << i + 1;
    game->Up(at);
    game->Step(1);
    const int held = Logic()->count();
    // Starting from 1, six changes make at least 7.
    EXPECT_GT(held, 6);
    // If the release did not end the repeat, these 20 frames would add about one each.
    game->Step(20);
    EXPECT_EQ(Logic()->count(), held);
    Hold(View()->btnSub, 1);
    EXPECT_EQ(Logic()->count(), held - 1);
    // The slow start takes about 120 of the 300 frames, and the rest step once per frame, which is
    // far more than is needed to come down to 1.
    Hold(View()->btnSub, 300);
    EXPECT_EQ(Logic()->count(), 1);  // minus stops at 1, without a toast
    EXPECT_EQ(View()->txtCostValue->text(), "15");
}

/// The screen rectangle of a widget: {left, bottom, right, top} in UI units.
std::array<float, 4> ScreenRect(const engine::Component* c) {
    // Two opposite corners are enough for an upright widget: corner 0 gives left and bottom,
    // corner 2 right and top. The component must not be null and its object must have a
    // RectTransform.
    engine::Vec3 corners[4];
    c->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const engine::Vec2 a = engine::Input::WorldToScreen(corners[0].xy());
    const engine::Vec2 b = engine::Input::WorldToScreen(corners[2].xy());
    return {a.x, a.y, b.x, b.y};
}
// The comparisons are strict, so rectangles that merely touch do not overlap: {0, 0, 10, 10} and
// {10, 0, 20, 10} fail on 10 < 10.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

TEST_F(ItemShop, TheDiamondBalanceShowsInThePanelClearOfTheTitleAndTheCloseButton) {
    GameData::SetCurDiamond(1234);
    Open();
    PropShopView* v = View();
    ASSERT_NE(v->txtDiamond, nullptr);
    // From the thousands on the balance is shortened, 1234 to 1.2K, while the 95 of an earlier
    // test is written out.
    EXPECT_EQ(v->txtDiamond->text(), "1.2K");
    EXPECT_TRUE(v->txtDiamond->gameObject().activeInHierarchy());
    // The box measured is the Image on the label's parent, not the text, so the whole frame of the
    // balance must keep clear of its neighbours.
    const engine::Component* balance = v->txtDiamond->transform().parent()->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(balance, nullptr);
    const auto box = ScreenRect(balance);
    const auto panel = ScreenRect(v->tranShop->gameObject().GetComponent<engine::Image>());
    EXPECT_TRUE(box[0] >= panel[0] && box[2] <= panel[2] && box[1] >= panel[1] && box[3] <= panel[3]) << "inside the panel";
    EXPECT_FALSE(Overlap(box, ScreenRect(v->btnClose)));
    EXPECT_FALSE(Overlap(box, ScreenRect(v->txtTitle)));
    const engine::Transform* ribbon = v->tranShop->Find("img_ribbon");
    ASSERT_NE(ribbon, nullptr);
    EXPECT_FALSE(Overlap(box, ScreenRect(ribbon->gameObject().GetComponent<engine::Image>())));
    for (const engine::Button* row : v->btnItem) EXPECT_FALSE(Overlap(box, ScreenRect(row)));
}

TEST_F(ItemShop, TheSideBarButtonWearsTheBoostsMarkNotTheDiamondShopsCart) {
    auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    ASSERT_NE(main, nullptr);
    // A button without an ImgIcon child gives an empty string, so the test reports a wrong name
    // instead of following a null pointer.
    auto icon = [](const engine::Button* button) {
        const engine::Transform* t = button->transform().Find("ImgIcon");
        return t ? SpriteName(t->gameObject().GetComponent<engine::Image>()) : std::string();
    };
    EXPECT_EQ(icon(main->btnProp), "icon_boosts");
    EXPECT_EQ(icon(main->btnShop), "icon_shop");
}

TEST(ItemShopLabel, TheFirstLetterIsRaisedOnlyWhereTheScriptHasCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The inputs are UTF-8, so raising a letter may mean changing more than one byte. The awkward
    // ones are ё, whose capital lies 0x50 below it and not 0x20 as for к, and ÷, which sits among
    // the accented small letters of Latin-1 but has no capital: taking 0x20 away would turn it
    // into ×.
    for (const Case& c : {Case{"purchase", "Purchase"}, Case{"comprar", "Comprar"}, Case{"купить", "Купить"},
                          Case{"ёлка", "Ёлка"}, Case{"été", "Été"}, Case{"Get more", "Get more"}, Case{"购买", "购买"},
                          Case{"구매", "구매"}, Case{"÷ 2", "÷ 2"}, Case{"3 more", "3 more"}, Case{"", ""}})
        EXPECT_EQ(ShopWidgets::UpperFirst(c.in), c.out) << c.in;
}

struct LabelCase {
    const char* lang;
    const char* purchase;
    const char* getMore;
};

class ItemShopLabels : public ItemShop, public ::testing::WithParamInterface<LabelCase> {
protected:
    // The language is set in the constructor because SetUp() runs later and starts the game with
    // these options. GetParam() is already valid at this point.
    ItemShopLabels() { options.game.lang = GetParam().lang; }
    // The override is static and would outlive the test, so it is cleared once the base has taken
    // the game down.
    void TearDown() override {
        ItemShop::TearDown();
        LanguageManager::ClearLanguageOverride();
    }
};

TEST_P(ItemShopLabels, TheBuyButtonReadsInTheCaseOfGetMore) {
    Open();
    EXPECT_EQ(View()->converTxt->text(), GetParam().purchase);
    EXPECT_EQ(View()->getMoreTxt->text(), GetParam().getMore);
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemShopLabels,
                         ::testing::Values(LabelCase{"en", "Purchase", "Get more"}, LabelCase{"pt", "Comprar", "Obter mais"},
                                           LabelCase{"zh_CN", "购买", "获取更多"}),
                         [](const auto& info) {
                             // GoogleTest wants plain letters and digits in parameter names, so
                             // the underscore of zh_CN has to go.
                             std::string name = info.param.lang;
                             return name == "zh_CN" ? std::string("zh") : name;
                         });

TEST_F(ItemShop, GetMoreLeadsToTheDiamondShop) {
    Open();
    // The hint has gone out at least once by the time the shop is open, whereas the purchase test
    // above requires that buying adds none.
    const int hints = game->Count(UN::MAIN_PROPSHOP_TIP);
    EXPECT_GE(hints, 1);
    Tap(View()->btnShop);
    EXPECT_FALSE(Shown(VN::PROPSHOP_VIEW));
    EXPECT_TRUE(Shown(VN::SHOP_VIEW));
}

TEST_F(ItemShop, OpeningTheShopLeavesTheLoadedTablesAndBoostsInPlace) {
    // The battle's boosts and the table rows are pointed into by others; the shop only reads them.
    const BattleItemStruct* rows = ConfigManager::Instance().BattleItemJson.data();
    // Stored in ID order from 1, so the boost with a given ID sits at index ID - 1 in the last
    // loop.
    std::vector<BattleItemBoost*> boosts;
    for (int id = 1; id <= 5; ++id) boosts.push_back(BattleItemManager::Instance().GetBattleItem(id));
    for (int i = 0; i < 3; ++i) {
        Open();
        Tap(View()->btnClose);
    }
    // Comparing addresses and not contents catches a table that was filled again with equal rows,
    // which would leave pointers into the old ones dangling.
    EXPECT_EQ(ConfigManager::Instance().BattleItemJson.data(), rows);
    EXPECT_EQ(ConfigManager::Instance().BattleItemJson.size(), 5u);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(BattleItemManager::Instance().GetBattleItem(id), boosts[static_cast<size_t>(id - 1)]);
}

}  // namespace

namespace {

TEST_F(ItemShop, AnEndDuringThePiecesKeepsThePurchaseOnce) {
    Open();
    Tap(View()->btnItem[3]);  // the shield, 25
    // A press of one frame adds one piece, from 1 to 2.
    Hold(View()->btnAdd, 1);  // 2
    ASSERT_EQ(Logic()->count(), 2);
    const int owned = Owned(4);
    Tap(View()->btnConver);
    game->Step(10);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    // 95 - 2 x 25 = 45. The restart came ten frames after the tap, so the purchase must be stored
    // by then and must not be granted a second time later: the count grows by 2, not 0 or 4.
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 45);
    EXPECT_EQ(Owned(4), owned + 2);
}

}  // namespace

// The fixture lives in an unnamed namespace, but this test can still use it because both are in
// the same source file.
TEST_F(ItemShop, TheSecondListBuilderMakesFiveCardsOnceAndEachSelectsItsIndex) {
    Open();
    PropShopView* v = View();
    EXPECT_EQ(v->tranItemParent->children().size(), 0u) << "nothing in the game builds this list";
    // Called directly, since opening the shop leaves this parent empty.
    Logic()->SetItemList();
    ASSERT_EQ(Logic()->list().size(), 5u);
    EXPECT_EQ(v->tranItemParent->children().size(), 5u);
    for (auto* item : Logic()->list()) {
        EXPECT_EQ(item->transform().parent(), v->tranItemParent);
        EXPECT_EQ(item->transform().localScale().x, 1.0f);
        ASSERT_NE(item->btnBuy, nullptr);
        EXPECT_NE(item->txtCost, nullptr);
        EXPECT_NE(item->txtCount, nullptr);
        EXPECT_NE(item->txtName, nullptr);
    }
    // The button is pressed in code, without a finger. The card at position 3 must select index 3,
    // so the order of the list is also the order of the indices.
    Logic()->list()[3]->btnBuy->Press();
    EXPECT_EQ(Logic()->selectIndex(), 3);
    Logic()->SetItemList();
    EXPECT_EQ(v->tranItemParent->children().size(), 5u) << "a second build collects the cards it finds";
    EXPECT_EQ(Logic()->list().size(), 5u);
}
