// The background screen in the whole game: the level's texture, the zoom between the main screen and
// the battle, the drift away from the finger, the tester's switch, and (on iPhone) the scrolling pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/ConfigManager.h"
#include "game/data/GameData.h"
#include "game/data/ResPath.h"
#include "game/screens/background/BackgroundMediator.h"
#include "game/screens/background/BackgroundView.h"
#include "game/screens/background/OldBackgroundMediator.h"
#include "game/screens/background/OldBackgroundView.h"
#include "game/screens/background/RawImageWidget.h"
#include "game/screens/background/UIBackgroundItem.h"
#include "game/services/ServiceOptions.h"

namespace {

using UN = UINotifications;

// std::any keeps the exact type it is given: false travels as a bool and an index as an int, and a
// receiver's any_cast must name that same type. Without a second argument the body is empty.
void Send(const std::string& name, std::any body = {}) { GameFacade::Instance().SendNotification(name, std::move(body)); }

// Ids count from 1 and the path table from 0, so Bg(1) loads BACKGROUNDS[0]. An id of 0 would
// index far outside the table. The tests compare the returned pointers, which works because
// loading the same path gives the same texture object.
const engine::Texture* Bg(int id) { return engine::Textures::Load(ResPath::BACKGROUNDS[static_cast<size_t>(id - 1)]); }

// Boots the whole game on the default platform and looks up the single-texture background. The
// view and mediator are plain pointers that the fixture does not own, and they are only used while
// the game member is alive.
class OldBackground : public ::testing::Test {
protected:
    // The lookups come after Boot and two frames, when the screen has been registered and shown. A
    // fatal assertion here keeps the test body from running, so the tests use both pointers and
    // TranBgs[0] without checking them again.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<OldBackgroundView>(ViewNames::BACKGROUND_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->TranBgs.size(), 1u);
        mediator = GameFacade::Instance().RetrieveMediator<OldBackgroundMediator>(UN::BACKGROUND);
        ASSERT_NE(mediator, nullptr);
    }
    // TouchPos is static and outlives the harness; a leftover value would make the background
    // drift in the next test.
    void TearDown() override { GameData::TouchPos = {}; }

    float ScaleX() const { return view->TranBgs[0]->transform().localScale().x; }
    engine::Vec2 Pos() const { return view->TranBgs[0]->anchoredPosition(); }
    /// Sets the current level's background id in the loaded table.
    void SetLevelBg(int bgId) { ConfigManager::Instance().LevelJson[static_cast<size_t>(GameData::CurLevel)].BgID = bgId; }

    GameHarness game;
    OldBackgroundView* view = nullptr;
    OldBackgroundMediator* mediator = nullptr;
};

}  // namespace

TEST_F(OldBackground, StartShowsTheFirstLevelsArtZoomedIn) {
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(view->Root()->transform().parent(), &UIManager::Instance().GetLayerTran(UIManager::LAYER_LONG));
    ASSERT_NE(Bg(1), nullptr);
    EXPECT_EQ(view->RImgBg->texture(), Bg(1));
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    EXPECT_EQ(mediator->CurID(), 0);
    EXPECT_FALSE(mediator->IsDrifting());
}

// The zoom from 1.5 to 1.1 takes 30 frames, half a second at 60 frames per second. The steps of
// 15, 14 and 1 look at it midway, one frame before the end and exactly at the end.
TEST_F(OldBackground, ZoomsToBattleSizeInHalfASecondAndBack) {
    Send(UN::BG_ZOOM, false);
    game.Step(15);
    EXPECT_LT(ScaleX(), 1.5f);
    EXPECT_GT(ScaleX(), 1.1f + 0.01f);
    game.Step(14);
    EXPECT_GT(ScaleX(), 1.1f + 1e-5f);  // not there one frame early
    game.Step(1);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f);
    EXPECT_NEAR(view->TranBgs[0]->transform().localScale().y, 1.1f, 1e-5f);
    // Another half second shows that the finished zoom neither overshoots nor starts again.
    game.Step(30);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f);

    Send(UN::BG_ZOOM, true);
    game.Step(30);
    EXPECT_NEAR(ScaleX(), 1.5f, 1e-5f);

    // Back on the main screen the zoom is restored at once.
    Send(UN::BG_ZOOM, false);
    game.Step(30);
    Send(UN::BG_CHANGE);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    // A zoom still running in the background would pull the scale away from 1.5 during these
    // frames.
    game.Step(5);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

TEST_F(OldBackground, TheLevelRowChoosesTheTexture) {
    struct Case {
        int bgId;
        int shown;
    };
    // The id is clamped to 1 to 7 before it picks a texture: 0 and -3 show the first one, 9 shows
    // the seventh.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{7, 7},
                   Case{9, 7}, Case{-3, 1}}) {
        SetLevelBg(c.bgId);
        Send(UN::BG_CHANGE);
        EXPECT_EQ(view->RImgBg->texture(), Bg(c.shown)) << "BgID " << c.bgId;
    }
}

TEST_F(OldBackground, TheChapterChangesEveryTenLevels) {
    const auto& rows = ConfigManager::Instance().LevelJson;
    // The largest index read below is 70, so the table must be long enough before the loop starts.
    ASSERT_GE(rows.size(), 80u);
    for (int level : {0, 9, 10, 19, 20, 35, 69, 70}) {
        GameData::CurLevel = level;
        Send(UN::BG_CHANGE);
        // Seven backgrounds repeat every 70 levels. Index 35 gives 3 % 7 + 1 = 4, index 69 gives
        // 7, and index 70 wraps round to 1.
        int expected = (level / 10) % 7 + 1;
        EXPECT_EQ(rows[static_cast<size_t>(level)].BgID, expected) << level;
        EXPECT_EQ(view->RImgBg->texture(), Bg(expected)) << "level index " << level;
    }
    // A level without a row falls back to the first background.
    GameData::CurLevel = static_cast<int>(rows.size()) + 5;
    Send(UN::BG_CHANGE);
    EXPECT_EQ(view->RImgBg->texture(), Bg(1));
}

TEST_F(OldBackground, InitStartsOverAtTheFirstTransform) {
    // Index 30 lies in the fourth group of ten, hence the fourth texture below.
    GameData::CurLevel = 30;
    Send(UN::BG_INIT);
    EXPECT_EQ(mediator->CurID(), 0);
    EXPECT_EQ(view->RImgBg->texture(), Bg(4));
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

TEST_F(OldBackground, TheTesterPicksAnyOfTheSevenTextures) {
    for (int index = 0; index < 7; ++index) {
        // The tester sends an index from 0, one less than the background id. The loop ends on
        // index 6, so the seventh texture is the one that must survive the invalid requests below.
        Send(UN::BG_CHANGE_TEST, index);
        EXPECT_EQ(view->RImgBg->texture(), Bg(index + 1)) << index;
    }
    // Out of range, or without an index, the texture stays.
    for (int index : {7, -1, 100}) {
        Send(UN::BG_CHANGE_TEST, index);
        EXPECT_EQ(view->RImgBg->texture(), Bg(7)) << index;
    }
    Send(UN::BG_CHANGE_TEST);
    EXPECT_EQ(view->RImgBg->texture(), Bg(7));
    // The zoom is left as it was.
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

// Each frame moves the background 0.7 units against the direction of the finger, measured from the
// centre. Only the direction counts, not the distance: {3, 0} is normalised to {1, 0}.
TEST_F(OldBackground, DriftsAwayFromTheFingerUntilThirtyUnitsOut) {
    GameData::TouchPos = {3, 0};
    game.Step(10);
    EXPECT_EQ(Pos(), (engine::Vec2{0, 0}));  // no drift before the first zoom
    Send(UN::BG_ZOOM, false);
    for (int i = 1; i <= 20; ++i) {
        game.Step(1);
        EXPECT_NEAR(Pos().x, -0.7f * static_cast<float>(i), 1e-3f) << "frame " << i;
        EXPECT_FLOAT_EQ(Pos().y, 0.0f);
    }
    // At 0.7 a frame, 30 units take 43 frames. The last step would pass the limit, so the position
    // must be cut off at -30 and not merely stop after crossing it.
    game.Step(60);
    EXPECT_NEAR(Pos().x, -30.0f, 1e-3f);
    EXPECT_GE(Pos().x, -30.0f);
    game.Step(60);
    EXPECT_NEAR(Pos().x, -30.0f, 1e-3f);

    // The finger on the other side, and lower: it moves back along both axes.
    GameData::TouchPos = {-4, -3};
    // {-4, -3} has length 5, so its direction is {-0.8, -0.6} and the step is 0.56 right and 0.42
    // up, which takes x from -30 to -29.44.
    game.Step(1);
    EXPECT_NEAR(Pos().x, -30.0f + 0.7f * 0.8f, 1e-3f);
    EXPECT_NEAR(Pos().y, 0.7f * 0.6f, 1e-3f);

    // No touch position: nothing moves.
    GameData::TouchPos = {0, 0};
    engine::Vec2 held = Pos();
    game.Step(30);
    EXPECT_EQ(Pos(), held);
}

TEST_F(OldBackground, DriftRunsEveryFrameEvenInSlowMotion) {
    Send(UN::BG_ZOOM, false);
    GameData::TouchPos = {0, 5};
    engine::Time::timeScale = 0.1f;
    game.Step(5);
    engine::Time::timeScale = 1;
    // Five frames give 5 * 0.7 = 3.5 whatever the time scale is. A drift tied to scaled time would
    // have covered only 0.35.
    EXPECT_NEAR(Pos().y, -3.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Pos().x, 0.0f);
}

// ---- iPhone ----

namespace {

// The same checks for the iPhone screen, which is built from a set of scrolling pieces. It is
// registered under the same view and mediator names as the other one, but with different classes.
class IPhoneBackground : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        // This must come before Boot, because the platform decides which background classes the
        // game sets up.
        ServiceOptions::Current().platform = DevicePlatform::IPhone;
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<BackgroundView>(ViewNames::BACKGROUND_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->rootItem, nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<BackgroundMediator>(UN::BACKGROUND);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override {
        // The option is shared by the whole process, so it goes back to Android for the tests that
        // follow.
        ServiceOptions::Current().platform = DevicePlatform::Android;
        GameData::TouchPos = {};
    }

    float ScaleX() const { return view->rootItem->transform().localScale().x; }
    void SetLevelBg(int bgId) { ConfigManager::Instance().LevelJson[static_cast<size_t>(GameData::CurLevel)].BgID = bgId; }
    // One step of an 8-bit channel is about 0.0039, so a tolerance of 0.0001 absorbs float
    // rounding but still tells neighbouring colours apart.
    static bool SameColor(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
               std::abs(a.a - b.a) < 1e-4f;
    }

    GameHarness game;
    BackgroundView* view = nullptr;
    BackgroundMediator* mediator = nullptr;
};

engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

TEST_F(IPhoneBackground, StartShowsTheFirstSetStillAndTinted) {
    // This mediator counts its sets from 1, unlike the other one, whose CurID is 0 at the start.
    EXPECT_EQ(mediator->CurID(), 1);
    ASSERT_NE(view->item, nullptr);
    EXPECT_EQ(&view->item->transform().parent()->gameObject(), &view->rootItem->gameObject());
    EXPECT_TRUE(view->item->isPause);  // its first frame paused it
    EXPECT_FALSE(view->item->trans.empty());
    // Each piece takes its speed from the same index in the second list, so the lengths have to
    // agree.
    EXPECT_EQ(view->item->trans.size(), view->item->speeds.size());
    EXPECT_TRUE(SameColor(view->rimgBgLong->color(), Rgb(22, 14, 44)));
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

// There are six sets here, so 9 is clamped to 6 and 0 to 1. The three tints repeat: sets 1 and 4
// share one, as do 2 and 5, and 3 and 6.
TEST_F(IPhoneBackground, ColoursAndClampPerBackgroundId) {
    struct Case {
        int bgId, shown;
        engine::Color color;
    };
    for (const Case& c : {Case{2, 2, Rgb(6, 40, 74)}, Case{3, 3, Rgb(117, 37, 34)}, Case{4, 4, Rgb(22, 14, 44)},
                          Case{5, 5, Rgb(6, 40, 74)}, Case{6, 6, Rgb(117, 37, 34)}, Case{9, 6, Rgb(117, 37, 34)},
                          Case{0, 1, Rgb(22, 14, 44)}}) {
        SetLevelBg(c.bgId);
        Send(UN::BG_CHANGE);
        EXPECT_EQ(mediator->CurID(), c.shown) << c.bgId;
        EXPECT_TRUE(SameColor(view->rimgBgLong->color(), c.color)) << c.bgId;
        ASSERT_NE(view->item, nullptr);
        game.Step(1);  // the replaced set goes at the end of the frame
    }
}

// A set stands still until the zoom to battle plays it. Returning with an unchanged id resets only
// the zoom; a different id builds a new set, which waits for the next zoom.
TEST_F(IPhoneBackground, ZoomPlaysThePiecesAndTheSameIdKeepsThem) {
    UIBackgroundItem* item = view->item;
    ASSERT_NE(item, nullptr);
    item->trans[0]->SetAnchoredPosition({100, 0});  // clear of both wrap lines
    engine::Vec2 before = item->trans[0]->anchoredPosition();
    game.Step(10);
    EXPECT_EQ(item->trans[0]->anchoredPosition(), before);  // a fresh set stands still

    Send(UN::BG_ZOOM, false);
    EXPECT_FALSE(item->isPause);
    game.Step(30);
    EXPECT_NEAR(ScaleX(), 1.1f, 1e-5f);
    // Speeds are in units per second, downwards, so 30 frames move a piece by half its speed.
    EXPECT_NEAR(item->trans[0]->anchoredPosition().y, before.y - item->speeds[0] * 0.5f, 0.05f);

    // Back to the main screen at the same background: the same set keeps scrolling.
    Send(UN::BG_CHANGE);
    EXPECT_EQ(view->item, item);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    float y = item->trans[0]->anchoredPosition().y;
    game.Step(6);
    EXPECT_LT(item->trans[0]->anchoredPosition().y, y);

    // A new background replaces it with a still set.
    SetLevelBg(2);
    Send(UN::BG_CHANGE);
    UIBackgroundItem* next = view->item;
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, item);
    // A new set pauses itself in its first frame, so frames have to pass before its state is
    // checked.
    game.Step(2);
    EXPECT_TRUE(next->isPause);
    ASSERT_NE(next->widget, nullptr);
    EXPECT_TRUE(next->widget->IsPause());
    // Playing the set also plays the texture widget that belongs to it.
    Send(UN::BG_ZOOM, false);
    EXPECT_FALSE(next->widget->IsPause());
}

// A piece leaves the screen when its centre is half its rect's width beyond the edge, and the
// borders are computed from that.
TEST_F(IPhoneBackground, PiecesWrapFromBelowTheScreenToAboveIt) {
    UIBackgroundItem* item = view->item;
    ASSERT_NE(item, nullptr);
    float half = UIManager::Instance().uiHeightHalf();
    engine::RectTransform* piece = item->trans[0];
    float w = piece->rect().w;
    EXPECT_FLOAT_EQ(item->BottomBorders()[0], -half - 0.5f * w);
    EXPECT_FLOAT_EQ(item->TopBorders()[0], half + 0.5f * w);
    // One unit past the bottom border, so the next frame has to wrap it.
    piece->SetAnchoredPosition({12, -half - 0.5f * w - 1});
    Send(UN::BG_ZOOM, false);
    game.Step(1);
    EXPECT_FLOAT_EQ(piece->anchoredPosition().x, 12.0f);
    // The piece is first put on the top border, dropping the extra unit, and then moves by one
    // frame's share of its speed. With the order reversed it would sit exactly on the border.
    EXPECT_NEAR(piece->anchoredPosition().y, half + 0.5f * w - item->speeds[0] / 60.0f, 1e-3f);
}

TEST_F(IPhoneBackground, DriftsSidewaysOnly) {
    Send(UN::BG_ZOOM, false);
    GameData::TouchPos = {3, 4};
    game.Step(1);
    // The direction of {3, 4} is {0.6, 0.8}. The x part gives 0.7 * 0.6 = 0.42, and the y part is
    // discarded.
    EXPECT_NEAR(view->rootItem->anchoredPosition().x, -0.7f * 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(view->rootItem->anchoredPosition().y, 0.0f);
    GameData::TouchPos = {3, 0};
    game.Step(120);
    EXPECT_NEAR(view->rootItem->anchoredPosition().x, -30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view->rootItem->anchoredPosition().y, 0.0f);
}

TEST_F(IPhoneBackground, TheTesterPicksASetByIndex) {
    Send(UN::BG_CHANGE_TEST, 2);
    EXPECT_EQ(mediator->CurID(), 3);
    EXPECT_TRUE(SameColor(view->rimgBgLong->color(), Rgb(117, 37, 34)));
    UIBackgroundItem* item = view->item;
    // The same index again still builds a new set.
    Send(UN::BG_CHANGE_TEST, 2);
    EXPECT_NE(view->item, item);
    item = view->item;
    Send(UN::BG_CHANGE_TEST, 6);  // no seventh set
    EXPECT_EQ(view->item, item);
    EXPECT_EQ(mediator->CurID(), 3);
}

// ---- the pieces' scrolling texture on its own ----

TEST(RawImageWidgetTest, ScrollsItsTextureWhilePlaying) {
    // The harness is needed even for a lone widget, since its frames are what advance the
    // scrolling.
    GameHarness game;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ASSERT_TRUE(game.Boot());
    engine::GameObject* go = engine::GameObject::Create("scroll");
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* widget = go->AddComponent<RawImageWidget>();
    widget->rimgBg = raw;
    widget->speed = 0.6f;
    game.Step(10);
    EXPECT_FLOAT_EQ(raw->uvRect().y, 0.0f);  // paused when created
    widget->Play();
    game.Step(30);
    // 0.6 a second over 30 frames is 0.3. Pause keeps this offset, while Stop sets it back to 0.
    EXPECT_NEAR(raw->uvRect().y, 0.3f, 1e-4f);
    widget->Pause();
    game.Step(10);
    EXPECT_NEAR(raw->uvRect().y, 0.3f, 1e-4f);
    widget->Stop();
    EXPECT_FLOAT_EQ(raw->uvRect().y, 0.0f);
    const engine::Texture* tex = engine::Textures::Load(ResPath::BACKGROUNDS[2]);
    widget->SetSprite(tex);
    EXPECT_EQ(raw->texture(), tex);
}
