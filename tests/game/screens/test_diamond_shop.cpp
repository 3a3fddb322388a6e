// The diamond shop in the whole game, pressed with a finger: each video row's count and pay-out, a
// pay-out saved once at the video's end (also when the game ends during the diamond burst), rows bound
// once per run, a skipped video, and the saving box's pay-out.
#include <array>
#include <string>

#include "engine/ui/Graphic.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/DiamondStorageManager.h"
#include "game/data/ShopAdsManager.h"
#include "game/screens/main/MainView.h"
#include "game/screens/shop/ShopView.h"
#include "game/screens/shop/UIShopDiamond.h"
#include "game/services/DesktopVideoService.h"
#include "game/services/ServiceEvents.h"
#include "tests/game/screens/ShopFixture.h"

namespace {

using UN = UINotifications;
using VN = ViewNames;

// Drives the diamond shop with finger taps and compares three records of each pay-out: the saved
// values, the in-memory managers and the labels on screen. The fixture starts from 100 diamonds
// with videos set to finish, and the tests chain its helpers: SetCount puts a row at a known
// count, Open shows the shop, Watch taps a row and waits for the answer, Close leaves. Rows and
// the saving box pay into the same wallet. Saved values are checked right after the press or the
// video's answer, labels and notifications once the burst has had time to land.
class DiamondShop : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        game->SetVideo(VideoMode::Finished);
        GameData::SetCurDiamond(100);
        game->Step(1);
    }
    // Looked up on each call, so no view pointer is held across a Restart.
    ShopView* View() const { return UIManager::Instance().GetView<ShopView>(VN::SHOP_VIEW); }
    // Taps a button of the main screen, so that screen must be reachable. The ASSERT macros return
    // from the enclosing function, which is why this helper and the others that use them return
    // void.
    void Open() {
        auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
        ASSERT_NE(main, nullptr);
        Tap(main->btnShop);
        ASSERT_TRUE(Shown(VN::SHOP_VIEW));
        game->Step(20);
    }
    void Close() {
        Tap(View()->btnClose);
        ASSERT_FALSE(Shown(VN::SHOP_VIEW));
    }
    static void SetCount(int row, int count) {
        ShopAdsManager& rows = ShopAdsManager::Instance();
        // The setter takes the change, not the target: a row at 0 that should stand at 23 is given
        // 23, one at 3 would be given 20.
        rows.SetRemainAdsTimes(row, count - rows.GetShowAdsTimes(row));
    }
    std::string Progress(int row) const { return View()->shopDiamond->txtAdsDiamondRemian[row]->text(); }
    /// Taps a row's video button and waits for the video's answer.
    void Watch(int row) {
        // Answers pile up over the run, so the count is taken before the tap and the wait is for
        // one more. A skipped video ends the wait too.
        const int answers = static_cast<int>(ServiceEvents::Of("ad", "Answer").size());
        Tap(View()->shopDiamond->btnDiamondsAds[row]);
        ASSERT_TRUE(StepUntil([&] { return static_cast<int>(ServiceEvents::Of("ad", "Answer").size()) > answers; }, 30));
        game->Step(1);
    }
};

TEST_F(DiamondShop, EachRowCountsItsVideosAndPaysAtItsNeed) {
    struct Case {
        int row;
        int before;
        std::string after;
        float paid;
    };
    // The wallet carries over between cases (100, 125, 175, 325), so each pay-out is measured from
    // the amount saved just before it.
    for (Case c : {Case{0, 3, "0 / 4", 25}, Case{1, 7, "0 / 8", 50}, Case{2, 23, "0 / 24", 150}, Case{2, 10, "11 / 24", 0},
                   Case{0, 0, "1 / 4", 0}}) {
        // Row and count in one number: row 2 at 23 traces as 223.
        SCOPED_TRACE(c.row * 100 + c.before);
        SetCount(c.row, c.before);
        Open();
        EXPECT_EQ(Progress(c.row), std::to_string(c.before) + " / " + std::to_string(ShopAdsManager::Instance().GetAdsToBuyTimes(c.row)));
        const double diamonds = Saved("CurDiamond");
        const int announced = game->Count(UN::SET_DIAMOND);
        Watch(c.row);
        EXPECT_EQ(Progress(c.row), c.after);
        // Saved with the video's end; the counter follows when the burst lands.
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + c.paid);
        EXPECT_EQ(game->Count(UN::SET_DIAMOND), announced);
        Seconds(1.2f);
        // Exactly one announcement for a pay-out, none for a video that only counts.
        EXPECT_EQ(game->Count(UN::SET_DIAMOND), announced + (c.paid > 0 ? 1 : 0));
        EXPECT_EQ(View()->txtDiamond->text(), std::to_string(static_cast<int>(diamonds + c.paid)));
        EXPECT_DOUBLE_EQ(Saved("CurDiamond"), diamonds + c.paid);
        EXPECT_DOUBLE_EQ(Saved("Shop_ShowAdsTimes_" + std::to_string(c.row)),
                         std::stoi(c.after.substr(0, c.after.find(' '))));
        Close();
    }
}

TEST_F(DiamondShop, AnEndDuringTheBurstKeepsThePayOutOnce) {
    SetCount(0, 3);
    Open();
    Watch(0);
    // Long enough for the burst to be under way, too short for it to land.
    game->Step(20);
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 125);
    EXPECT_EQ(ShopAdsManager::Instance().GetShowAdsTimes(0), 0);
    // Time for a leftover burst to book the 25 a second time, which would show as 150.
    Seconds(2);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 125);
}

TEST_F(DiamondShop, RowsAreBoundOnceAndASkippedVideoCountsNothing) {
    Open();
    Close();
    // A second opening would double the button's handlers if rows were bound at each show, and one
    // tap would then give two answers.
    Open();
    const size_t shows = ServiceEvents::Of("ad", "Answer").size();
    Watch(1);
    EXPECT_EQ(ServiceEvents::Of("ad", "Answer").size(), shows + 1);  // one video per tap
    EXPECT_EQ(Progress(1), "1 / 8");

    game->SetVideo(VideoMode::Skipped);
    Watch(1);
    EXPECT_EQ(Progress(1), "1 / 8");
    EXPECT_DOUBLE_EQ(Saved("Shop_ShowAdsTimes_1"), 1);
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 100);
}

TEST_F(DiamondShop, TheSavingBoxPaysOutFromItsLimit) {
    DiamondStorageManager& box = DiamondStorageManager::Instance();
    // 449 keeps the button off and 480 turns it on, although the bar is measured against 600.
    box.SetTotalDiamond(449);
    Open();
    EXPECT_FALSE(View()->btnBoxOpen->interactable());
    EXPECT_EQ(View()->txtBoxProgress->text(), "449 / 600");
    EXPECT_FLOAT_EQ(View()->imgBoxFill->fillAmount(), 449.0f / 600.0f);
    Close();

    box.SetTotalDiamond(480);
    Open();
    ASSERT_TRUE(View()->btnBoxOpen->interactable());
    Tap(View()->btnBoxOpen);
    // The whole content is paid, 100 + 480, and the box drops to 0.
    EXPECT_DOUBLE_EQ(Saved("CurDiamond"), 580);
    EXPECT_DOUBLE_EQ(Saved("TotalStorageDiamond"), 0);
    EXPECT_FALSE(View()->btnBoxOpen->interactable());
    EXPECT_EQ(View()->txtBoxProgress->text(), "0 / 600");
    Seconds(1.2f);
    EXPECT_EQ(View()->txtDiamond->text(), "580");
    // An end right after the pay-out keeps it once.
    ASSERT_TRUE(game->Restart());
    game->Step(2);
    EXPECT_FLOAT_EQ(GameData::CurDiamond, 580);
    EXPECT_EQ(DiamondStorageManager::Instance().GetTotalDiamond(), 0);
}

TEST_F(DiamondShop, CountersFollowTheWalletWhileHidden) {
    Open();
    Close();
    GameData::SetCurCoin(12345);
    GameData::SetCurDiamond(77);
    // No frame is stepped after the setters, so the labels have to change within those calls.
    EXPECT_EQ(View()->txtCoin->text(), "12.3K");
    EXPECT_EQ(View()->txtDiamond->text(), "77");
}

}  // namespace

namespace {

TEST_F(DiamondShop, TheDiamondPlusOpensTheShop) {
    auto* main = UIManager::Instance().GetView<MainView>(VN::MAIN_VIEW);
    ASSERT_NE(main, nullptr);
    const int inits = game->Count(UN::SHOP_INIT);
    Tap(main->btnDiamondAdd);
    EXPECT_TRUE(Shown(VN::SHOP_VIEW));
    EXPECT_EQ(game->Count(UN::SHOP_INIT), inits + 1);
    EXPECT_EQ(View()->txtDiamond->text(), "100");
}

}  // namespace
