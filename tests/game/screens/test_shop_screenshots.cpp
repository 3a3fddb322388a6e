// Pictures of the shop screens in each state a player meets (affordable, short of diamonds, at the
// maximum, sold, and the lucky draw's reel), written into the test binary folder for a look.
#include <algorithm>
#include <memory>
#include <string>

#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondStorageManager.h"
#include "game/data/LuckyDrawManager.h"
#include "game/data/ShopAdsManager.h"
#include "game/screens/exchange/ConversionView.h"
#include "game/screens/itemshop/PropShopView.h"
#include "game/screens/luckydraw/LuckyDrawBoxView.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/UIShopDiamond.h"
#include "game/services/ServiceEvents.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;

class ShopScreenshots : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GameData::SetCurLevel(30);
        GameData::SetCurCoin(12500);
        game->Step(1);
    }
    void Show(const char* view, const char* init) {
        UIManager::Instance().ShowView(view, init);
        game->Step(30);
    }
    void Hide(const char* view) {
        UIManager::Instance().HideView(view);
        game->Step(2);
    }
};

TEST_F(ShopScreenshots, ExchangeShopAndItemShop) {
    GameData::SetCurDiamond(250);
    Show(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    Shoot("screens_exchange_affordable.png");
    auto* conv = UIManager::Instance().GetView<ConversionView>(VN::CONVERSION_VIEW);
    Tap(conv->btnConver);
    game->Step(20);
    Shoot("screens_exchange_burst.png");
    game->Step(60);
    Hide(VN::CONVERSION_VIEW);
    GameData::SetCurDiamond(0);
    Show(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    Shoot("screens_exchange_short.png");
    Hide(VN::CONVERSION_VIEW);
    // At the maximum: all six diamonds set, and one more plus answered by the toast.
    GameData::SetCurDiamond(6);
    Show(VN::CONVERSION_VIEW, UN::CONVERSION_INIT);
    Hold(conv->btnAdd, 150);
    Hold(conv->btnAdd, 1);
    game->Step(30);
    EXPECT_EQ(conv->txtDiamondCount->text(), "6");
    Shoot("screens_exchange_maximum.png");
    Hide(VN::CONVERSION_VIEW);

    GameData::SetCurDiamond(95);
    ShopAdsManager::Instance().SetRemainAdsTimes(0, 3);
    DiamondStorageManager::Instance().SetTotalDiamond(470);
    Show(VN::SHOP_VIEW, UN::SHOP_INIT);
    Shoot("screens_shop_affordable.png");
    Hide(VN::SHOP_VIEW);
    DiamondStorageManager::Instance().SetTotalDiamond(120);
    Show(VN::SHOP_VIEW, UN::SHOP_INIT);
    Shoot("screens_shop_box_filling.png");
    Hide(VN::SHOP_VIEW);
    // No video ready: a tap on a row's "Free" plays nothing and the row stays as it was.
    game->SetVideo(VideoMode::None);
    Show(VN::SHOP_VIEW, UN::SHOP_INIT);
    auto* shop = UIManager::Instance().GetView<ShopView>(VN::SHOP_VIEW);
    Tap(shop->shopDiamond->btnDiamondsAds[1]);
    game->Step(20);
    const auto answers = ServiceEvents::Of("ad", "Answer");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back()["reason"], "none ready");
    EXPECT_EQ(shop->shopDiamond->txtAdsDiamondRemian[1]->text(), "0 / 8");
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 95);
    Shoot("screens_shop_video_not_ready.png");
    Hide(VN::SHOP_VIEW);
    game->SetVideo(VideoMode::Finished);

    Show(VN::PROPSHOP_VIEW, UN::PROPSHOP_INIT);
    auto* items = UIManager::Instance().GetView<PropShopView>(VN::PROPSHOP_VIEW);
    Tap(items->btnItem[4]);
    Shoot("screens_itemshop_affordable.png");
    Hold(items->btnAdd, 120);
    game->Step(10);
    Shoot("screens_itemshop_maximum.png");
    Tap(items->btnConver);
    game->Step(25);
    Shoot("screens_itemshop_sold.png");
    game->Step(60);
    Shoot("screens_itemshop_short.png");
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 5);
}

TEST_F(ShopScreenshots, LuckyDrawBoxReelAndPrize) {
    for (LuckyDrawVO& vo : LuckyDrawManager::Instance().list) vo.rate = vo.type == 7 ? 1.0f : 0.0f;
    Show(VN::LUCK_BOX_DRAW_VIEW, UN::LUCK_DRAW_BOX_INIT);
    Shoot("screens_luckydraw_box.png");
    game->Step(3 * 60 + 40);
    Shoot("screens_luckydraw_spin.png");
    // The busy main screen above the reel (its counters, level strip and offline panel) is dimmed as
    // under the diamond shop: no pixel there is brighter than a dark blue.
    {
        auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
        ASSERT_NE(backend, nullptr);
        game->app().renderSystem().Render(game->app().scene(), *backend);
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(backend->ReadPixels(), SDL_FreeSurface);
        ASSERT_NE(shot, nullptr);
        int brightest = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < shot->w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + 4 * x;
                brightest = std::max(brightest, (p[0] * 3 + p[1] * 6 + p[2]) / 10);
            }
        EXPECT_LT(brightest, 32);
    }
    game->Step(5 * 60);
    Shoot("screens_luckydraw_prize.png");
    auto* view = UIManager::Instance().GetView<LuckyDrawBoxView>(VN::LUCK_BOX_DRAW_VIEW);
    EXPECT_TRUE(view->btnConfirm->gameObject().activeInHierarchy());
}

}  // namespace
