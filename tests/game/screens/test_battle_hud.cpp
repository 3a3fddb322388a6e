// The battle HUD: progress and coin counter follow their notifications, the pass and exit hand-overs
// run in order on time, the progress widget always comes back on screen, and the icons of running
// effects sit on their slots with a countdown line that shrinks back along its markers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/screens/battle/BattleMediator.h"
#include "game/screens/battle/BattleView.h"
#include "game/battle/ItemIconSource.h"
#include "game/screens/battle/UIItemIcon.h"
#include "game/screens/battle/UIItemIconRenderer.h"

namespace {

using UN = UINotifications;

class BattleHud : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        view = UIManager::Instance().GetView<BattleView>(ViewNames::BATTLE_VIEW);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Root(), nullptr);
        mediator = GameFacade::Instance().RetrieveMediator<BattleMediator>(BattleMediator::NAME);
        ASSERT_NE(mediator, nullptr);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        GameData::HitCount = 0;
        GameData::NeedHitCount = 0;
        GameData::CurGetCoin = 0;
    }

    static void Send(const std::string& name) { GameFacade::Instance().SendNotification(name); }
    bool ProgressHome() const {
        const engine::Vec3 p = view->animWidgetProgress->transform().localPosition();
        const engine::Vec3 h = view->ProgressHome();
        return std::fabs(p.x - h.x) < 0.01f && std::fabs(p.y - h.y) < 0.01f;
    }
    /// Frame of the first `name` traced at or after trace index `from`; -1 when none.
    std::int64_t FrameOf(const std::string& name, int from) const {
        const int i = game.IndexOf(name, from);
        return i < 0 ? -1 : game.Trace()[static_cast<size_t>(i)].frame;
    }

    GameHarness game{GameHarness::ReturningPlayer()};  // no opening story or first-battle hint holding the battle
    BattleView* view = nullptr;
    BattleMediator* mediator = nullptr;
};

}  // namespace

TEST_F(BattleHud, BindsEveryPathOfItsScreenOnLayerEighty) {
    EXPECT_EQ(view->Root()->transform().parent(), &UIManager::Instance().GetLayerTran(UIManager::LAYER_SHORT));
    EXPECT_NE(view->Root()->transform().Find("TranWall"), nullptr);
    EXPECT_FALSE(view->tranWall->gameObject().activeSelf());
    Send(UN::BATTLE_WALL_ACTIVE);
    EXPECT_TRUE(view->tranWall->gameObject().activeSelf());
    EXPECT_NEAR(view->tranSettingDetail->localPosition().x, 800, 0.01f);
    EXPECT_EQ(view->TranBattleItem->localScale().x, 0);
    EXPECT_NEAR(GameData::CoinRecoverPos.x, view->tranCoin->position().x, 0.01f);
}

TEST_F(BattleHud, ProgressFollowsTheKillCount) {
    struct Case {
        int hit, need;
        float scale;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, 4, 1, "Virus to clear: 100%"},
                                           {1, 3, 2.0f / 3, "Virus to clear: 67%"},
                                           {3, 4, 0.25f, "Virus to clear: 25%"},
                                           {4, 4, 0, "Virus to clear: 0%"}}) {
        GameData::HitCount = c.hit;
        GameData::NeedHitCount = c.need;
        Send(UN::BATTLE_SET_PROGRESS);
        EXPECT_NEAR(view->imgProgress->localScale().x, c.scale, 1e-5f) << c.hit << "/" << c.need;
        EXPECT_EQ(view->txtProgress->text(), c.text);
    }
}

TEST_F(BattleHud, CoinCounterFollowsTheRunCoinsThroughTheUnitFormatter) {
    struct Case {
        float coins;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "0"}, {999, "999"}, {1999, "1.9K"}, {2500000, "2.5M"}}) {
        GameData::CurGetCoin = c.coins;
        Send("SET_TEMPCOIN");
        EXPECT_EQ(view->txtCurCoin->text(), c.text) << c.coins;
    }
}

TEST_F(BattleHud, PassChainShowsTheResultThenChecksTheDialogue) {
    game.Step(30);
    const int from = static_cast<int>(game.Trace().size());
    const std::int64_t start = game.frame();
    Send(UN::BATTLE_PASS_GAME);
    EXPECT_TRUE(mediator->CrossLevel());
    game.Step(200);
    const std::int64_t pass = FrameOf(UN::PASS_INIT, from);
    const std::int64_t check = FrameOf(CommandNotifications::DIALOGUE_CHECK_RESULT, from);
    ASSERT_GE(pass, 0);
    ASSERT_GE(check, 0);
    EXPECT_LT(game.IndexOf(UN::PASS_INIT, from), game.IndexOf(CommandNotifications::DIALOGUE_CHECK_RESULT, from));
    // Level strip in (0.4 s), a 1 s wait, next level (0.6 s): two seconds, give or take the frame edges.
    EXPECT_GE(pass - start, 118);
    EXPECT_LE(pass - start, 124);
    EXPECT_EQ(pass, check);
}

TEST_F(BattleHud, ExitChainSendsGameMainOneAndAHalfSecondsLater) {
    game.Step(30);
    const int from = static_cast<int>(game.Trace().size());
    Send(UN::BATTLE_EXIT_GAME);
    game.Step(89);
    EXPECT_LT(game.IndexOf(CommandNotifications::GAME_MAIN, from), 0);
    game.Step(2);
    EXPECT_GE(game.IndexOf(CommandNotifications::GAME_MAIN, from), 0);
}

TEST_F(BattleHud, ProgressWidgetIsBackOnScreenAfterAnyOutAndInSequence) {
    const std::vector<std::vector<std::string>> sequences = {
        {UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_HIDE, UN::BATTLE_EXIT_GAME, "wait"},  // the hide's out animation ends after the exit
        {UN::BATTLE_HIDE, "wait", UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_EXIT_GAME, "wait", UN::BATTLE_EXIT_GAME, "wait"},
        {UN::BATTLE_EXIT_GAME, UN::BATTLE_HIDE, "wait", UN::BATTLE_EXIT_GAME, "wait"},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        for (const std::string& step : sequences[s]) {
            if (step == "wait") game.Step(120);
            else Send(step);
        }
        EXPECT_TRUE(ProgressHome()) << "sequence " << s;
        EXPECT_FALSE(mediator->ProgressParked()) << "sequence " << s;
    }
    Send(UN::BATTLE_HIDE);
    game.Step(40);
    EXPECT_TRUE(mediator->ProgressParked());
    EXPECT_FALSE(ProgressHome());
    Send(UN::BATTLE_VIEW_INIT);  // a new run always starts with it home
    EXPECT_TRUE(ProgressHome());
}

TEST_F(BattleHud, TwoCoinsInOneTenthGiveOnePulse) {
    Send(UN::VIEW_GET_COIN_ANI);
    game.Step(2);
    const float mid = view->tranCoin->localScale().x;
    EXPECT_GT(mid, 1.0f);
    Send(UN::VIEW_GET_COIN_ANI);
    game.Step(1);
    EXPECT_GE(view->tranCoin->localScale().x, mid);  // still the first pulse, not restarted
    game.Step(10);
    EXPECT_NEAR(view->tranCoin->localScale().x, 1.0f, 1e-4f);
}

TEST_F(BattleHud, LevelStripHidesTheFirstEntryAtTheFirstLevel) {
    mediator->SetLevelStrip(0);
    EXPECT_FALSE(view->txtLevels[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->txtLevels[1]->text(), "1");
    mediator->SetLevelStrip(5);
    EXPECT_TRUE(view->txtLevels[0]->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(view->txtLevels[0]->text(), "5");
    EXPECT_EQ(view->txtLevels[3]->text(), "8");
}

namespace {

// A running pick-up effect as the HUD sees it.
struct TestItem : ItemIconSource {
    TestItem() {
        ItemIconSprite = "GameAtlas/BattleItemUIIconAtlas/item_CoinBullet";
        CDLineColor = {0.2f, 0.9f, 0.4f, 1};
    }
};

struct TestBoost : BoostIconSource {
    TestBoost() { ItemIconName = "firepower_vip"; }
};

class BattleHudIcons : public BattleHud {
protected:
    void SetUp() override {
        BattleHud::SetUp();
        strip = view->uIItemIconContent;
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->transform().childCount(), 0);
    }
    UIItemIconRenderer* Gain(ItemIconSource& item) {
        GameFacade::Instance().SendNotification(UN::BATTLE_GAIN_ITEM, static_cast<ItemIconSource*>(&item));
        return LastIcon();
    }
    UIItemIconRenderer* LastIcon() const {
        const int n = strip->transform().childCount();
        if (n == 0) return nullptr;
        return strip->transform().GetChild(n - 1)->gameObject().GetComponent<UIItemIconRenderer>();
    }
    static engine::Vec2 Anchored(const engine::Component* c) {
        return c->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    /// Local position of marker i in the line's space: both rects share the icon's centre.
    static engine::Vec2 Marker(const UIItemIconRenderer& icon, int i) {
        return icon.CountDownPosTran->GetChild(i)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    }

    UIItemIcon* strip = nullptr;
};

}  // namespace

TEST_F(BattleHudIcons, IconsTakeTheirSlotsInArrivalOrder) {
    EXPECT_GT(strip->GridSize.x, 0.0f);
    EXPECT_FLOAT_EQ(strip->ApproachSpeed, 4.0f);
    TestItem a, b;
    TestBoost c;
    Gain(a);
    Gain(b);
    GameFacade::Instance().SendNotification(UN::BATTLE_ITEM_STATE_START, static_cast<BoostIconSource*>(&c));
    ASSERT_EQ(strip->transform().childCount(), 3);
    for (int k = 0; k < 3; ++k) {
        const engine::Vec2 slot = strip->GetAnchoredPos(k);
        EXPECT_FLOAT_EQ(slot.x, static_cast<float>(k) * strip->GridSize.x) << k;
        EXPECT_FLOAT_EQ(slot.y, static_cast<float>(k) * strip->GridSize.y + 550.0f) << k;
        auto* icon = strip->transform().GetChild(k)->gameObject().GetComponent<UIItemIconRenderer>();
        ASSERT_NE(icon, nullptr) << k;
        const engine::Vec2 at = Anchored(icon);
        EXPECT_FLOAT_EQ(at.x, slot.x) << k;
        EXPECT_FLOAT_EQ(at.y, slot.y) << k;
    }
    // A body of another type is not an item: no icon.
    GameFacade::Instance().SendNotification(UN::BATTLE_GAIN_ITEM, 3);
    EXPECT_EQ(strip->transform().childCount(), 3);
}

TEST_F(BattleHudIcons, WhenAnIconTimesOutTheOthersGlideDownTheStrip) {
    TestItem a, b, c;
    Gain(a);
    UIItemIconRenderer* second = Gain(b);
    Gain(c);
    a.EventItemTimeOut.Invoke();
    game.Step(1);  // the timed-out icon is gone at the end of this frame
    ASSERT_EQ(strip->transform().childCount(), 2);
    EXPECT_EQ(strip->transform().GetChild(0), &second->transform());
    const engine::Vec2 from = Anchored(second);
    EXPECT_FLOAT_EQ(from.x, strip->GetAnchoredPos(1).x);
    game.Step(1);
    const float f = engine::Time::deltaTime * 4.0f;
    ASSERT_GT(f, 0.0f);
    const engine::Vec2 to = strip->GetAnchoredPos(0);
    EXPECT_NEAR(Anchored(second).x, from.x + (to.x - from.x) * f, 1e-3f);
    EXPECT_NEAR(Anchored(second).y, to.y, 1e-3f);
    game.Step(150);
    EXPECT_NEAR(Anchored(second).x, to.x, 0.5f);
    EXPECT_NEAR(Anchored(LastIcon()).x, strip->GetAnchoredPos(1).x, 0.5f);
    // A late update from the item that went does nothing.
    a.EventItemCountDownUpdate.Invoke(1, 6);
    EXPECT_EQ(strip->transform().childCount(), 2);
}

TEST_F(BattleHudIcons, TheCountdownLineShrinksBackAlongItsMarkers) {
    TestItem item;
    UIItemIconRenderer* icon = Gain(item);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->CountDown, nullptr);
    const int n = icon->posCount();
    ASSERT_GE(n, 5);
    EXPECT_EQ(icon->Icon->sprite(), engine::Sprites::Get(item.ItemIconSprite));
    EXPECT_FLOAT_EQ(icon->CountDown->startColor.g, 0.9f);
    EXPECT_FLOAT_EQ(icon->CountDown->endColor.r, 0.2f);
    const float total = 6;
    struct Case {
        float elapsed;
        int full;    // markers the line passes through completely
        int from;    // marker the end point starts from
        float t;     // how far the end point is towards the next marker
    };
    const float last = static_cast<float>(n - 1);
    const float third = (1.0f - 1.0f / 6.0f) * last;  // elapsed 1 of 6
    const int k = static_cast<int>(std::floor(third));
    for (const Case& c : std::vector<Case>{{0, n - 1, n - 2, 1},
                                           {-2, n - 1, n - 2, 1},  // clamped to the start
                                           {3, (n - 1) / 2 + 1, (n - 1) / 2, 0},
                                           {1, k + 1, k, third - static_cast<float>(k)},
                                           {6, 1, 0, 0},
                                           {9, 1, 0, 0}}) {
        item.EventItemCountDownUpdate.Invoke(c.elapsed, total);
        const auto& pts = icon->CountDown->positions;
        ASSERT_EQ(static_cast<int>(pts.size()), c.full + 1) << c.elapsed;
        for (int i = 0; i < c.full; ++i) {
            EXPECT_NEAR(pts[static_cast<size_t>(i)].x, Marker(*icon, i).x, 1e-3f) << c.elapsed << " point " << i;
            EXPECT_NEAR(pts[static_cast<size_t>(i)].y, Marker(*icon, i).y, 1e-3f) << c.elapsed << " point " << i;
        }
        const engine::Vec2 a = Marker(*icon, c.from), b = Marker(*icon, c.from + 1);
        EXPECT_NEAR(pts.back().x, a.x + (b.x - a.x) * c.t, 1e-3f) << c.elapsed;
        EXPECT_NEAR(pts.back().y, a.y + (b.y - a.y) * c.t, 1e-3f) << c.elapsed;
    }
    item.EventItemTimeOut.Invoke();
    game.Step(1);
    EXPECT_EQ(strip->transform().childCount(), 0);
    EXPECT_EQ(item.EventItemTimeOut.Count(), 0u);
    EXPECT_EQ(item.EventItemCountDownUpdate.Count(), 0u);
}

TEST_F(BattleHudIcons, ABoostIconTakesItsAtlasSpriteAndTheYellowLine) {
    TestBoost boost;
    GameFacade::Instance().SendNotification(UN::BATTLE_ITEM_STATE_START, static_cast<BoostIconSource*>(&boost));
    UIItemIconRenderer* icon = LastIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Icon->sprite(), engine::Sprites::Get("GameAtlas/BattleItemUIIconAtlas/firepower_vip"));
    EXPECT_NE(icon->Icon->sprite(), nullptr);
    EXPECT_FLOAT_EQ(icon->CountDown->startColor.r, 253.0f / 255.0f);
    EXPECT_FLOAT_EQ(icon->CountDown->startColor.b, 55.0f / 255.0f);
    EXPECT_FLOAT_EQ(icon->CountDown->endColor.a, 1.0f);
    ASSERT_TRUE(boost.ActionItemCountDownUpdate);
    boost.ActionItemCountDownUpdate(0, 5);
    EXPECT_EQ(icon->CountDown->positionCount(), icon->posCount());
    boost.ActionItemTimeOut();
    game.Step(1);
    EXPECT_EQ(strip->transform().childCount(), 0);
    boost.ActionItemTimeOut();  // the icon is gone: a second time-out is harmless
    boost.ActionItemCountDownUpdate(1, 5);
}

namespace {

/// Reads a headless shot in UI points given from the top left (the shot is half size).
class Shot {
public:
    explicit Shot(SDL_Surface* s) : _s(s, SDL_FreeSurface) {}
    bool ok() const { return _s != nullptr; }
    std::array<int, 3> At(float x, float yFromTop) const {
        const int px = static_cast<int>(x / 2), py = static_cast<int>(yFromTop / 2);
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(_s->pixels) + py * _s->pitch + _s->format->BytesPerPixel * px,
                    _s->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(v, _s->format, &r, &g, &b);
        return {r, g, b};
    }
    template <class Pred>
    float Share(float x0, float y0, float x1, float y1, Pred pred) const {
        int n = 0, total = 0;
        for (float y = y0; y <= y1; y += 4)
            for (float x = x0; x <= x1; x += 4) {
                ++total;
                if (pred(At(x, y))) ++n;
            }
        return static_cast<float>(n) / static_cast<float>(total);
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> _s;
};

}  // namespace

TEST_F(BattleHudIcons, DuringPlayTheProgressCounterAndIconsDrawWhereTheLayoutPutsThem) {
    // Into the battle: the start area takes a press once the main screen guards it no more.
    const engine::Vec2 finger{540, 360};
    for (int i = 0; i < 120 && game.Count("GAME_START") == 0; ++i) {
        game.Down(finger);
        game.Step(1);
        if (game.Count("GAME_START") > 0) break;
        game.Up(finger);
        game.Step(1);
    }
    ASSERT_EQ(game.Count("GAME_START"), 1);
    TestItem item;
    Gain(item);
    game.Step(150);  // the progress widget is in, viruses and bullets are out
    // A start within the strip's entry delay must not bring the strip back over the battle.
    EXPECT_EQ(view->animWidgetLevel->currentStateName(), BattleMediator::LEVEL_OUT);
    item.EventItemCountDownUpdate.Invoke(3, 6);
    GameData::CurGetCoin = 1234;
    Send("SET_TEMPCOIN");
    game.Step(1);
    // Only the playfield and the HUD: the interim screens above are left out of the picture.
    for (int order : {90, 100, 120, 130}) UIManager::Instance().GetLayerTran(order).gameObject().SetActive(false);
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960);
    ASSERT_NE(backend, nullptr);
    game.app().renderSystem().Render(game.app().scene(), *backend);
    Shot shot(backend->ReadPixels());
    ASSERT_TRUE(shot.ok());
    backend->SaveScreenshot(std::string(CELLBURST_TEST_BINARY_DIR) + "/screens_battle_play.png");
    auto green = [](std::array<int, 3> c) { return c[1] > 150 && c[1] > c[0] + 40 && c[1] > c[2] + 30; };
    auto gold = [](std::array<int, 3> c) { return c[0] > 200 && c[1] > 150 && c[2] < 120; };
    auto white = [](std::array<int, 3> c) { return c[0] > 215 && c[1] > 215 && c[2] > 215; };
    auto dark = [](std::array<int, 3> c) { return c[0] + c[1] + c[2] < 200; };
    // The progress bar under the top edge: mostly green this early in the level.
    const engine::Vec3 bar = view->imgProgress->position();
    const float barY = 960 - bar.y * 100;
    EXPECT_GT(shot.Share(200, barY - 6, 600, barY + 6, green), 0.6f);
    // Its label in white above it.
    EXPECT_GT(shot.Share(150, barY - 80, 730, barY - 40, white), 0.04f);
    // The run's coins: the gold coin and the figure beside it.
    const engine::Vec3 coin = view->tranCoin->position();
    const float coinX = 540 + coin.x * 100, coinY = 960 - coin.y * 100;
    EXPECT_GT(coinX, 600.0f);
    EXPECT_LT(coinY, 200.0f);
    EXPECT_GT(shot.Share(coinX - 20, coinY - 20, coinX + 20, coinY + 20, gold), 0.5f);
    EXPECT_GT(shot.Share(coinX + 50, coinY - 25, coinX + 200, coinY + 25, [](std::array<int, 3> c) {
        return c[0] > 200 && c[1] > 180;
    }), 0.05f);
    // No level strip over the playfield: its current level's gold node is gone.
    const engine::Vec3 node = view->txtLevels[1]->transform().position();
    EXPECT_LT(shot.Share(540 + node.x * 100 - 30, 960 - node.y * 100 - 30, 540 + node.x * 100 + 30,
                         960 - node.y * 100 + 30, gold),
              0.2f);
    // The icon: a dark disc on its slot, inside the screen, with the countdown ring half way round.
    const engine::Vec3 icon = LastIcon()->transform().position();
    const float iconX = 540 + icon.x * 100, iconY = 960 - icon.y * 100;
    EXPECT_GT(iconX, 65.0f);
    EXPECT_GT(iconY, 200.0f);  // under the progress widget
    EXPECT_GT(shot.Share(iconX - 54, iconY - 30, iconX - 50, iconY + 30, dark), 0.6f);
    // The ring runs clockwise from the top: the right half is drawn, the left half is not.
    EXPECT_GT(shot.Share(iconX + 56, iconY - 8, iconX + 64, iconY + 8, [](std::array<int, 3> c) {
        return c[1] > 170 && c[1] > c[0] + 60;
    }), 0.3f);
    EXPECT_LT(shot.Share(iconX - 64, iconY - 8, iconX - 56, iconY + 8, [](std::array<int, 3> c) {
        return c[1] > 170 && c[1] > c[0] + 60;
    }), 0.1f);
}
