// The small widgets of the screens, in the whole game, from a test resource that carries each of them
// (the result screen's unlock row carries UnLockItem in the game itself).
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameHarness.h"
#include "game/core/UIManager.h"
#include "game/core/ViewNames.h"
#include "game/screens/result/ResultView.h"
#include "game/screens/widgets/EmptyImage.h"
#include "game/screens/widgets/MultiplySprite.h"
#include "game/screens/widgets/NewBehaviourScript.h"
#include "game/screens/widgets/UnLockItem.h"

namespace {

// Boots the game and places one instance of a demo resource on a top UI layer, so each widget runs
// with real input, layout and drawing. The tests reach the widgets by path under that instance or
// as components on its root, drive them with frames and pointer events, and read back components
// or a freshly collected draw list. The last test leaves the demo aside and looks at the result
// screen itself.
class SmallWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        ASSERT_TRUE(game.Boot());
        game.Step(2);
        demo = engine::Templates::Instantiate("GameUI/Demo/ui_widgetsdemo", &UIManager::Instance().GetLayerTran(130));
        ASSERT_NE(demo, nullptr);
        // The instance is made to fill its layer, and a frame then passes before any test reads
        // positions from it.
        engine::EnsureRectTransform(*demo).Stretch();
        game.Step(1);
    }
    // The path is relative to the demo's root and must exist in the resource, since the result of
    // Find is dereferenced at once.
    engine::GameObject& Child(const char* path) { return demo->transform().Find(path)->gameObject(); }
    // Collects into a new list on each call, so two calls can be compared directly. Only the
    // demo's own objects are counted, not the game behind it.
    std::size_t DrawItems() {
        engine::DrawList list;
        engine::DrawContext ctx(list);
        engine::CollectDrawList(*demo, ctx);
        return list.size();
    }

    GameHarness game;
    engine::GameObject* demo = nullptr;
};

}  // namespace

TEST_F(SmallWidgets, AnEmptyImageDrawsNothingButTakesTheTouch) {
    engine::GameObject& area = Child("BtnUnder/TouchArea");
    ASSERT_NE(area.GetComponent<EmptyImage>(), nullptr);
    engine::Vec3 c[4];
    area.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre; Raycast wants it in
    // screen coordinates.
    engine::Vec2 at = engine::Input::WorldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_EQ(engine::EventSystem::Raycast(at).gameObject, &area);
    std::size_t with = DrawItems();
    // With the area switched off the number of drawn items must stay the same, which proves that
    // it contributed none while it was on.
    area.SetActive(false);
    EXPECT_EQ(DrawItems(), with) << "the touch area adds no picture";
}

TEST_F(SmallWidgets, AParticleMaskWritesItsRectangleAndClipsTheParticles) {
    auto* renderer = Child("Viewport/FxStars").GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The default of 99 matches none of the expected edges, so a property that was not written
    // fails here too.
    EXPECT_FLOAT_EQ(renderer->GetFloat("_MinX").value_or(99), -2);
    EXPECT_FLOAT_EQ(renderer->GetFloat("_MinY").value_or(99), -1);
    EXPECT_FLOAT_EQ(renderer->GetFloat("_MaxX").value_or(99), 2);
    EXPECT_FLOAT_EQ(renderer->GetFloat("_MaxY").value_or(99), 3);
    // Gives the system half a second to emit; without live particles there would be no mesh to
    // check.
    game.Step(30);
    engine::DrawList list;
    engine::DrawContext ctx(list);
    engine::CollectDrawList(*demo, ctx);
    // Stays false if the list holds no mesh at all, so an empty effect fails the test instead of
    // passing unchecked.
    bool clipped = false;
    for (const auto& it : list.items())
        if (it.kind == engine::DrawKind::Mesh) {
            clipped = it.clipped;
            // The clip is stored as position and size: from the edges -2, -1, 2 and 3 come a width
            // of 2 - (-2) = 4 and a height of 3 - (-1) = 4.
            EXPECT_EQ(it.clip, (engine::Rect{-2, -1, 4, 4}));
        }
    EXPECT_TRUE(clipped) << "the particles draw inside the mask's rectangle only";
    // The rectangle is taken once: a later move is not followed.
    Child("Viewport").GetComponent<engine::RectTransform>()->SetAnchoredPosition({300, 100});
    game.Step(2);
    EXPECT_FLOAT_EQ(renderer->GetFloat("_MinX").value_or(99), -2);
}

TEST_F(SmallWidgets, MultiplySpriteMapsItsKeysOnlyWhenInitialised) {
    auto* m = demo->GetComponent<MultiplySprite>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->SpriteDic.empty()) << "nothing calls Init in the game";
    m->Init();
    // Checked before the lookups, because operator[] on a map adds any key it doesn't find and
    // would change the size.
    ASSERT_EQ(m->SpriteDic.size(), 3u);
    EXPECT_NE(m->SpriteDic["coin"], nullptr);
    EXPECT_NE(m->SpriteDic["diamond"], m->SpriteDic["coin"]);
    EXPECT_EQ(m->SpriteDic["none"], nullptr);
}

TEST_F(SmallWidgets, ALineFollowsThePointerWhileItIsHeld) {
    auto* script = demo->GetComponent<NewBehaviourScript>();
    ASSERT_NE(script, nullptr);
    // Each pointer event gets its own frame, and each frame adds one point: the press and two
    // moves make three.
    game.Down({540, 960});
    game.Step(1);
    game.Move({640, 960});
    game.Step(1);
    game.Move({640, 1060});
    game.Step(1);
    ASSERT_NE(script->line, nullptr);
    EXPECT_EQ(script->i, 3);
    ASSERT_EQ(script->line->positionCount(), 3);
    // The press at (540, 960) maps to the world origin and 100 pixels make one unit, so the last
    // point at (640, 1060) lands on (1, 1).
    EXPECT_NEAR(script->line->GetPosition(0).x, 0, 1e-4);
    EXPECT_NEAR(script->line->GetPosition(2).x, 1, 1e-4);
    EXPECT_NEAR(script->line->GetPosition(2).y, 1, 1e-4);
    EXPECT_EQ(script->line->startColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(script->line->endWidth, 0.1f);
    game.Up({640, 1060});
    game.Step(2);
    EXPECT_EQ(script->line->positionCount(), 3) << "the line stays when the pointer lifts";
    // Kept to compare with the object made by the next press.
    engine::GameObject* first = script->clone;
    game.Tap({100, 100});
    EXPECT_NE(script->clone, first) << "each press draws a new line";
}

TEST_F(SmallWidgets, TheResultScreensUnlockRowCarriesItsEntries) {
    UIManager::Instance().ShowView(ViewNames::RESULT_VIEW);
    game.Step(1);
    auto* view = UIManager::Instance().GetView<ResultView>(ViewNames::RESULT_VIEW);
    ASSERT_NE(view, nullptr);
    for (const auto& entry : view->unLockItems) {
        auto* item = entry.root->GetComponent<UnLockItem>();
        ASSERT_NE(item, nullptr) << entry.root->name();
        // The component and the view's entry each hold their own references to the two objects;
        // both must point at the same pair, and the locked and unlocked objects must differ.
        EXPECT_EQ(item->objLock(), entry.objLock);
        EXPECT_EQ(item->objUnLock(), entry.objUnLock);
        EXPECT_NE(entry.objLock, entry.objUnLock);
    }
}
