// The coin exchange in the whole game, pressed with a finger: opened from the main screen's coin plus,
// the count with its hold-repeat, exchanges of one and of the maximum, a press with too few diamonds,
// and an exchange that is booked once at the press, also when the game ends during its coin burst.
#include <cmath>
#include <vector>

#include "engine/mvc/Notification.h"
#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondManager.h"
#include "game/data/GameText.h"
#include "game/screens/exchange/ConversionMediator.h"
#include "game/screens/exchange/ConversionView.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/main/MainView.h"
#include "game/services/ServiceOptions.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;

class CoinExchange : public shoptest::ShopFixture {
protected:
    void Seed(float diamonds, float coins) {
        GameData::SetCurDiamond(diamonds);
        GameData::SetCurCoin(coins);
        game->Step(1);
    }
    ConversionView* View() const { return UIManager::Instance().GetView<ConversionView>(VN::CONVERSION_VIEW); }
    ConversionMediator* Logic() const {
        return GameFacade::Instance().RetrieveMediator<ConversionMediator>(UN::CONVERSION);
    }
    /// Opens the pop-up as a player does: the coin plus on the main screen.
    void Open() {
        auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        ASSERT_NE(main, nullptr);
        Tap(main->btnCoinAdd);
        ASSERT_TRUE(Shown(VN::CONVERSION_VIEW));
        game->Step(20);  // the pop-in
        ASSERT_NE(Logic(), nullptr);
    }
    static float Coins(int n) {
        return std::ceil(GameData::GetFireCost(GameData::GetFirePowerData()) * static_cast<float>(n) * 0.1f);
    }
};

TEST_F(CoinExchange, AnExchangeOfOneIsBookedOnceAtThePress) {
    Seed(50, 1000);
    Open();
    EXPECT_EQ(Logic()->diamondCount(), 1);
    const float coins = Coins(1);
    ASSERT_GT(coins, 0);
    const int propertyInits = game->Count(UN::PROPERTY_INIT);

    Tap(View()->btnConver);
    // Saved at the press, before any piece lands.
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 49);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 1000 + coins);
    EXPECT_TRUE(Logic()->converting());
    EXPECT_FALSE(View()->btnConver->interactable());
    EXPECT_FALSE(View()->btnAdd->interactable());
    EXPECT_FALSE(View()->btnSub->interactable());

    // A second press during the burst books nothing, by finger or by a stray call.
    const engine::Vec2 at = shoptest::ScreenCenter(*View()->btnConver);
    game->Tap(at);
    Logic()->ClickConver();
    Logic()->ClickAddDown();
    Logic()->ClickUp();
    EXPECT_EQ(Logic()->diamondCount(), 1);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 49);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 1000 + coins);

    ASSERT_TRUE(StepUntil([] { return !Shown(VN::CONVERSION_VIEW); }, 90));
    EXPECT_EQ(game->Count(UN::PROPERTY_INIT), propertyInits + 1);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 49);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 1000 + coins);
    Seconds(2);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 1000 + coins);
}

TEST_F(CoinExchange, AnEndDuringTheBurstKeepsTheExchangeOnce) {
    Seed(20, 500);
    Open();
    const float coins = Coins(1);
    Tap(View()->btnConver);
    game->Step(10);  // pieces in the air
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 19);
    EXPECT_FLOAT_EQ(GameData::CurCoin, 500 + coins);
    Seconds(2);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 19);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 500 + coins);
}

TEST_F(CoinExchange, HoldingPlusReachesTheMaximumAndConvertsItAll) {
    Seed(6, 0);
    Open();
    Hold(View()->btnAdd, 150);  // 2.5 s: 0.8 + 0.6 + 0.4 + 0.2 and then a step a frame
    EXPECT_EQ(Logic()->diamondCount(), 6);
    EXPECT_EQ(View()->txtDiamondCount->text(), "6");
    Tap(View()->btnConver);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 0);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), Coins(6));
}

TEST_F(CoinExchange, HoldRepeatSpeedsUpOnPlusAndMinus) {
    Seed(200, 0);
    Open();
    engine::Vec2 at;
    ASSERT_TRUE(Reachable(View()->btnAdd, &at));
    game->Down(at);
    game->Step(1);
    EXPECT_EQ(Logic()->diamondCount(), 2);  // one step at the press
    // Steps after 0.8, 0.6, 0.4 and 0.2 s, then one a frame (a frame either way for the float sums).
    std::vector<int> changes;
    int last = Logic()->diamondCount();
    for (int f = 1; f <= 130 && changes.size() < 6; ++f) {
        game->Step(1);
        if (Logic()->diamondCount() != last) {
            changes.push_back(f);
            last = Logic()->diamondCount();
        }
    }
    ASSERT_EQ(changes.size(), 6u);
    const int gaps[] = {48, 36, 24, 12, 1};
    int prev = 0;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(changes[i] - prev, gaps[i], 1) << "step " << i + 1;
        prev = changes[i];
    }
    EXPECT_EQ(changes[5] - changes[4], 1);
    game->Step(10);
    EXPECT_GE(Logic()->diamondCount(), 15);
    game->Up(at);
    game->Step(1);
    const int held = Logic()->diamondCount();
    game->Step(30);
    EXPECT_EQ(Logic()->diamondCount(), held);

    Hold(View()->btnSub, 1);
    EXPECT_EQ(Logic()->diamondCount(), held - 1);
    Hold(View()->btnSub, 200);
    EXPECT_EQ(Logic()->diamondCount(), 0);  // down to 0 and no further
    EXPECT_FALSE(View()->btnConver->interactable());
    EXPECT_EQ(View()->txtConverDiamond->text(), "Use 0");
}

TEST_F(CoinExchange, TooFewDiamondsExchangeNothing) {
    // None at all: the count is 0, plus does nothing and convert is off.
    Seed(0, 300);
    Open();
    EXPECT_EQ(Logic()->diamondCount(), 0);
    EXPECT_FALSE(View()->btnConver->interactable());
    Hold(View()->btnAdd, 5);
    EXPECT_EQ(Logic()->diamondCount(), 0);
    Logic()->ClickConver();
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 300);
    UIManager::Instance().HideView(VN::CONVERSION_VIEW);
    game->Step(1);

    // Diamonds spent elsewhere after the count was set: the press shows the toast and books nothing.
    Seed(3, 300);
    Open();
    Hold(View()->btnAdd, 60);
    EXPECT_EQ(Logic()->diamondCount(), 3);
    GameData::SetCurDiamond(2);
    const int tips = game->Count(UN::TIP_ANIM);
    Tap(View()->btnConver);
    EXPECT_EQ(game->Count(UN::TIP_ANIM), tips + 1);
    EXPECT_FALSE(Logic()->converting());
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 2);
    EXPECT_DOUBLE_EQ(Saved("CurCoin"), 300);
    EXPECT_EQ(Logic()->diamondCount(), 2);
    EXPECT_TRUE(Shown(VN::CONVERSION_VIEW));
}

TEST_F(CoinExchange, MoreDiamondsLeadsToTheShopAndCloseCloses) {
    Seed(10, 0);
    Open();
    Tap(View()->btnFree);
    EXPECT_FALSE(Shown(VN::CONVERSION_VIEW));
    EXPECT_TRUE(Shown(VN::SHOP_VIEW));
    EXPECT_GE(game->Count(UN::SHOP_INIT), 1);
    UIManager::Instance().HideView(VN::SHOP_VIEW);
    game->Step(1);
    Open();
    Tap(View()->btnClose);
    EXPECT_FALSE(Shown(VN::CONVERSION_VIEW));
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 10);
}

}  // namespace

namespace {

// On an iPhone neither pop-up leads to the diamond shop.
class CoinExchangeIPhone : public CoinExchange {
protected:
    void SetUp() override {
        saved = ServiceOptions::Current().platform;
        ServiceOptions::Current().platform = DevicePlatform::IPhone;
        CoinExchange::SetUp();
    }
    void TearDown() override {
        CoinExchange::TearDown();
        ServiceOptions::Current().platform = saved;
    }
    DevicePlatform saved = DevicePlatform::Android;
};

TEST_F(CoinExchangeIPhone, NoWayToTheDiamondShop) {
    Seed(5, 0);
    Open();
    EXPECT_FALSE(View()->btnFree->gameObject().activeInHierarchy());
    UIManager::Instance().HideView(VN::CONVERSION_VIEW);
    UIManager::Instance().ShowView(VN::PROPSHOP_VIEW, UN::PROPSHOP_INIT);
    auto* items = UIManager::Instance().GetView<PropShopView>(VN::PROPSHOP_VIEW);
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->btnShop->gameObject().activeInHierarchy());
}

}  // namespace
