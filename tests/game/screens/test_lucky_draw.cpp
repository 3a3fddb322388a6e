// The lucky draw in the whole game, opened with a finger from the side bar: the box, the reel's phases
// and its stop on the drawn cell, the prize of each kind granted once at the confirmation, a prize kept
// over a restart between the draw and the confirmation, and one draw a day.
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/core/GameFacade.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/BattleItemManager.h"
#include "game/data/GameUtils.h"
#include "game/data/LuckyDrawManager.h"
#include "game/screens/luckydraw/LuckyDrawBoxMediator.h"
#include "game/screens/luckydraw/LuckyDrawBoxView.h"
#include "game/screens/main/MainView.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;

class LuckyDraw : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        GameData::SetCurLevel(30);
        GameData::SetCurDiamond(10);
        GameData::SetCurCoin(100);
        game->Step(1);
    }
    LuckyDrawBoxView* View() const { return UIManager::Instance().GetView<LuckyDrawBoxView>(VN::LUCK_BOX_DRAW_VIEW); }
    LuckyDrawBoxMediator* Logic() const {
        return GameFacade::Instance().RetrieveMediator<LuckyDrawBoxMediator>(UN::LUCKYDRAWBOX);
    }
    /// Only entry `type` can be drawn.
    static void Only(int type) {
        for (LuckyDrawVO& vo : LuckyDrawManager::Instance().list) vo.rate = vo.type == type ? 1.0f : 0.0f;
    }
    /// Opens the draw as a player does: the side bar, then its box button.
    void Open() {
        auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        ASSERT_NE(main, nullptr);
        GameFacade::Instance().SendNotification(UN::MAIN_INIT);
        game->Step(2);
        engine::Vec2 at;
        if (!main->btnLuckDrawBox->gameObject().activeInHierarchy() || !Reachable(main->btnLuckDrawBox, &at)) {
            Tap(main->btnExtend);
            game->Step(30);
        }
        Tap(main->btnLuckDrawBox);
        ASSERT_TRUE(Shown(VN::LUCK_BOX_DRAW_VIEW));
        ASSERT_NE(Logic(), nullptr);
    }
    bool Active(engine::Transform* t) const { return t && t->gameObject().activeInHierarchy(); }
    bool ConfirmShown() const { return View()->btnConfirm->gameObject().activeInHierarchy(); }
    float ReelX() const { return View()->AnimationTransform->localPosition().x; }
    static float FireCost() { return GameData::GetFireCost(GameData::GetFirePowerData()); }
};

TEST_F(LuckyDraw, EachPrizeStopsOnItsCellAndIsGrantedOnceAtTheConfirmation) {
    struct Case {
        int type;
        float stop;
    };
    for (Case c : {Case{1, 0}, Case{3, -840}, Case{5, -1680}, Case{6, -2100}, Case{7, -2520}, Case{8, -2940}}) {
        SCOPED_TRACE(c.type);
        LuckyDrawManager::Instance().SetLuckyBoxTime(0);
        Only(c.type);
        const double diamonds = Saved("CurDiamond");
        const double coins = Saved("CurCoin");
        const std::vector<int> owned = {BattleItemManager::Instance().GetOwnBattleItem(1),
                                        BattleItemManager::Instance().GetOwnBattleItem(3),
                                        BattleItemManager::Instance().GetOwnBattleItem(5)};
        Open();
        // Drawn and the day used up at the opening; saved as pending until the confirmation.
        ASSERT_TRUE(Logic()->drawVo().has_value());
        EXPECT_EQ(Logic()->drawVo()->type, c.type);
        EXPECT_DOUBLE_EQ(Saved("IsLuckyBox"), 1);
        EXPECT_TRUE(LuckyDrawManager::Instance().PendingPrize().has_value());
        EXPECT_TRUE(Active(View()->TreasureBox));
        EXPECT_FALSE(Active(View()->BoxItemTransform));
        EXPECT_FALSE(ConfirmShown());

        Seconds(2.9f);
        EXPECT_TRUE(Active(View()->TreasureBox));
        Seconds(0.2f);  // 3.1 s: the reel spins
        EXPECT_FALSE(Active(View()->TreasureBox));
        EXPECT_TRUE(Active(View()->BoxItemTransform));
        EXPECT_LT(ReelX(), 0.0f);
        Seconds(4.5f);  // 7.6 s: still stopping
        EXPECT_FALSE(ConfirmShown());
        Seconds(0.4f);  // 8.0 s
        EXPECT_TRUE(ConfirmShown());
        EXPECT_NEAR(ReelX(), c.stop, 0.01f);
        // Nothing granted before the confirmation.
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds);
        EXPECT_DOUBLE_EQ(Saved("CurCoin"), coins);

        Tap(View()->btnConfirm);
        EXPECT_FALSE(Shown(VN::LUCK_BOX_DRAW_VIEW));
        EXPECT_FALSE(LuckyDrawManager::Instance().PendingPrize().has_value());
        Logic()->ClickConfirm();  // a second confirmation grants nothing
        const double diamondsGot = c.type == 8 ? 100 : 0;
        const double coinsGot = c.type == 6 ? FireCost() * 2.0f : c.type == 7 ? FireCost() * 5.0f : 0;
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + diamondsGot);
        EXPECT_DOUBLE_EQ(Saved("CurCoin"), coins + coinsGot);
        EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(1), owned[0] + (c.type == 1 ? 2 : 0));
        EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(3), owned[1] + (c.type == 3 ? 2 : 0));
        EXPECT_EQ(BattleItemManager::Instance().GetOwnBattleItem(5), owned[2] + (c.type == 5 ? 1 : 0));
        Seconds(1.5f);  // the pieces land and announce; they add nothing
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + diamondsGot);
        EXPECT_DOUBLE_EQ(Saved("CurCoin"), coins + coinsGot);
    }
}

TEST_F(LuckyDraw, CoinCellsShowTheirWorthInCoins) {
    Open();
    const std::string want6 = "+ " + GameUtils::FloatToUnit(FireCost() * 2.0f);
    const std::string want7 = "+ " + GameUtils::FloatToUnit(FireCost() * 5.0f);
    EXPECT_EQ(View()->ItemNumsTexts[5]->text(), want6);
    EXPECT_EQ(View()->ItemNumsTexts[6]->text(), want7);
    EXPECT_EQ(View()->ItemNumsTexts[7]->text(), "+ 100");
}

TEST_F(LuckyDraw, APrizeDrawnBeforeAnEndIsGrantedOnceAtTheNextStart) {
    Only(8);
    const double diamonds = Saved("CurDiamond");
    Open();
    Seconds(5);  // the reel is spinning
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, static_cast<float>(diamonds + 100));
    EXPECT_FALSE(LuckyDrawManager::Instance().CanLuckyDraw());
    EXPECT_FALSE(LuckyDrawManager::Instance().PendingPrize().has_value());
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, static_cast<float>(diamonds + 100));
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + 100);
}

TEST_F(LuckyDraw, OnANewDayOnePrizeAndASecondOpeningDrawsNothing) {
    // Yesterday's draw used, and the last reset a day and more ago.
    LuckyDrawManager::Instance().SetLuckyBoxTime(1);
    GameData::SetRefreshTime(GameData::RefreshTime - 2 * 24 * 3600 * 1000LL);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    GameData::SetCurLevel(30);
    game->Step(1);
    ASSERT_TRUE(LuckyDrawManager::Instance().CanLuckyDraw());
    Only(8);
    const double diamonds = Saved("CurDiamond");
    Open();
    Seconds(8);
    Tap(View()->btnConfirm);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + 100);
    EXPECT_DOUBLE_EQ(Saved("IsLuckyBox"), 1);

    // The main screen's box is off for the rest of the day; an opening anyway draws and grants nothing.
    auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    EXPECT_FALSE(main->btnLuckDrawBox->enabled());
    UIManager::Instance().ShowView(VN::LUCK_BOX_DRAW_VIEW, UN::LUCK_DRAW_BOX_INIT);
    EXPECT_FALSE(Logic()->drawVo().has_value());
    EXPECT_FALSE(Shown(VN::LUCK_BOX_DRAW_VIEW));
    EXPECT_FALSE(LuckyDrawManager::Instance().PendingPrize().has_value());
    Seconds(9);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + 100);
}

}  // namespace

namespace {

TEST_F(LuckyDraw, AnEndDuringThePrizeBurstKeepsThePrizeOnce) {
    struct Case {
        int type;
        double coins;
        double diamonds;
    };
    for (Case c : {Case{6, 2, 0}, Case{8, 0, 100}}) {
        SCOPED_TRACE(c.type);
        LuckyDrawManager::Instance().SetLuckyBoxTime(0);
        GameData::SetCurLevel(30);
        Only(c.type);
        const double coins = Saved("CurCoin");
        const double diamonds = Saved("CurDiamond");
        const float cost = FireCost();
        Open();
        Seconds(8);
        Tap(View()->btnConfirm);
        game->Step(20);  // pieces in the air
        ASSERT_TRUE(game->Restart());
        game->Step(2);
        EXPECT_FLOAT_EQ(GameData::CurCoin, static_cast<float>(coins + cost * c.coins));
        EXPECT_FLOAT_EQ(GameData::CurDiamond, static_cast<float>(diamonds + c.diamonds));
        EXPECT_FALSE(LuckyDrawManager::Instance().PendingPrize().has_value());
    }
}

}  // namespace
