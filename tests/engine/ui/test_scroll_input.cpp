/*
 * Checks scrolling and the pointer input that drives it. The scroll tests place a content rect
 * inside a smaller view and compare its anchored position with the normalized one, either by
 * stepping the ScrollRect directly or by dragging through simulated input. The input tests feed
 * scripted lines or SDL events into Input and read back the pointer. Input keeps its state in
 * statics shared by the whole process, so the tests that feed it directly reset it first, and some
 * again at the end.
 */
#include <SDL.h>

#include <random>

#include "UiTestUtil.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::UiTest;

namespace {

class ScrollTest : public UiTest {
protected:
    // Builds a 400 x 400 view around content 1400 high, which leaves 1000 units to scroll. The
    // content hangs from the view's top edge by a top pivot, so its anchored y is simply the
    // distance scrolled: 0 at the top, 1000 at the bottom.
    void SetUp() override {
        canvas = MakeCanvas("Canvas", 1);
        view = &MakeRect(canvas, "slv_list", {0, 0}, {400, 400});
        view->gameObject().AddComponent<Image>();
        view->gameObject().AddComponent<Mask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        GameObject* c = GameObject::Create("Content", &view->transform());
        content = &EnsureRectTransform(*c);
        // Both anchors lie on the top edge and span its width, so a size delta of 0 in x means as
        // wide as the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1400});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }
    GameObject* canvas = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollTest, NormalizedPositionGetAndSet) {
    // Content top at the view's top: the top edge shows, position 1.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    struct Case {
        float normalized;
        float anchoredY;
    };
    // The position runs opposite to the offset, y = (1 - n) * 1000, so 0.25 gives 750.
    for (Case c : {Case{0, 1000}, Case{0.5f, 500}, Case{1, 0}, Case{0.25f, 750}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.anchoredY, 1e-2f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
}

TEST_F(ScrollTest, ValueChangedAndElasticReturn) {
    std::vector<Vec2> changes;
    scroll->onValueChanged.AddListener([&](Vec2 v) { changes.push_back(v); });
    scroll->Step(1.0f / 60);
    // A step that moves nothing must not notify, or listeners would run every frame.
    EXPECT_TRUE(changes.empty());
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->Step(1.0f / 60);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-4f);

    // Pulled past the top, it springs back to the edge.
    content->SetAnchoredPosition({0, -150});
    for (int i = 0; i < 120; ++i) scroll->Step(1.0f / 60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // Clamped never leaves the bounds.
    scroll->movementType = MovementType::Clamped;
    content->SetAnchoredPosition({0, 1200});
    // The offset is 200 past the 1000 limit. Clamped movement corrects it in a single step, with
    // no spring.
    scroll->Step(1.0f / 60);
    EXPECT_NEAR(content->anchoredPosition().y, 1000, 1e-2f);
}

TEST_F(ScrollTest, InertiaCarriesAReleasedDragAndDecays) {
    Down(At({0, 0}));
    // The pointer moves up in five steps of 20. The drag has to be spread over several moves to
    // build up a velocity, and its 100 units stay well inside the scroll range, so no edge pulls
    // the content back.
    for (int i = 1; i <= 5; ++i) Move(At({0, 20.0f * i}));
    Up(At({0, 100}));
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    for (int i = 0; i < 30; ++i) Step([] {});
    float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    for (int i = 0; i < 600; ++i) Step([] {});
    // The comparison is exact on purpose: multiplying by a decay factor alone would leave a tiny
    // remainder, so the velocity has to be set to zero once it is small.
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST(InputTest, ScriptedLinesFeedTheSameAsLiveInput) {
    Input::Reset();
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse("{\"frame\": 2, \"event\": \"down\", \"x\": 540, \"y\": 960}\n"
                             "\n# a comment\n"
                             "{\"frame\": 3, \"event\": \"move\", \"x\": 600, \"y\": 960}\n"
                             "{\"frame\": 5, \"event\": \"up\", \"x\": 600, \"y\": 1000}\n",
                             error))
        << error;
    struct Expect {
        bool down, held, up;
        Vec2 pos;
    };
    // One row per frame from 0. Frame 4 has no scripted event and must keep the button held at the
    // last position. On frame 5 the release ends the hold at once and also moves the pointer.
    const Expect frames[] = {{false, false, false, {0, 0}},     {false, false, false, {0, 0}},
                             {true, true, false, {540, 960}},   {false, true, false, {600, 960}},
                             {false, true, false, {600, 960}},  {false, false, true, {600, 1000}}};
    for (int f = 0; f < 6; ++f) {
        // BeginFrame clears the one-frame down and up flags, so it has to run before the feed; the
        // other way round it would wipe the press just delivered.
        Input::BeginFrame();
        script.Feed(f);
        EXPECT_EQ(Input::GetMouseButtonDown(), frames[f].down) << f;
        EXPECT_EQ(Input::GetMouseButton(), frames[f].held) << f;
        EXPECT_EQ(Input::GetMouseButtonUp(), frames[f].up) << f;
        EXPECT_EQ(Input::mousePosition(), frames[f].pos) << f;
    }
    EXPECT_TRUE(script.Done());
    Vec2 w = Input::mouseWorldPosition();
    // The world origin is the screen's centre at 100 units to one: (600 - 540) / 100 = 0.6 and
    // (1000 - 960) / 100 = 0.4.
    EXPECT_NEAR(w.x, 0.6f, 1e-5f);
    EXPECT_NEAR(w.y, 0.4f, 1e-5f);
}

TEST(InputTest, BadScriptLinesNameTheLine) {
    ScriptedInput script;
    std::string error;
    struct Case {
        const char* text;
        const char* expect;
    };
    // The first case has a good line before the bad one, so the number must be 2. The others check
    // that the message names the field that is missing, unknown or of the wrong type.
    for (Case c : {Case{"{\"frame\": 1, \"event\": \"down\", \"x\": 1, \"y\": 2}\nnot json", "input line 2"},
                   Case{"{\"event\": \"down\", \"x\": 1, \"y\": 2}", "\"frame\""},
                   Case{"{\"frame\": 1, \"event\": \"press\", \"x\": 1, \"y\": 2}", "\"event\""},
                   Case{"{\"frame\": 1, \"event\": \"up\", \"x\": \"1\", \"y\": 2}", "\"x\""}}) {
        EXPECT_FALSE(script.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(InputTest, OneFingerOnlyAndLetterboxMapping) {
    Input::Reset();
    // A 1000 x 1000 window shows the 9:16 screen 562.5 wide, centred.
    Vec2 p = Input::WindowToScreen(500, 500, 1000, 1000);
    EXPECT_NEAR(p.x, 540, 1e-3f);
    EXPECT_NEAR(p.y, 960, 1e-3f);
    // The side bars are (1000 - 562.5) / 2 = 218.75 wide. Window y grows downwards and screen y
    // upwards, so the window's bottom edge is screen y 0.
    Vec2 corner = Input::WindowToScreen(218.75f, 1000, 1000, 1000);
    EXPECT_NEAR(corner.x, 0, 1e-3f);
    EXPECT_NEAR(corner.y, 0, 1e-3f);

    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window. The 540 x 960 window has the screen's
    // own shape and so no bars, and 0.5 lands on 540.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    Input::BeginFrame();
    Input::HandleSdlEvent(e, 540, 960);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // A second finger neither moves nor releases the pointer.
    SDL_Event second = e;
    second.tfinger.fingerId = 8;
    // If this finger were followed, the pointer would jump to 0.1 * 1080 = 108, which the check
    // for 540 below would catch.
    second.tfinger.x = 0.1f;
    Input::BeginFrame();
    Input::HandleSdlEvent(second, 540, 960);
    second.type = SDL_FINGERUP;
    Input::HandleSdlEvent(second, 540, 960);
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_NEAR(Input::mousePosition().x, 540, 1e-3f);
    // Mouse events synthesised from touch are ignored.
    SDL_Event synth{};
    synth.type = SDL_MOUSEBUTTONUP;
    // SDL marks mouse events it derives from touches with this id. Handling them as well would
    // release the pointer while the finger is still down.
    synth.button.which = SDL_TOUCH_MOUSEID;
    synth.button.button = SDL_BUTTON_LEFT;
    Input::HandleSdlEvent(synth, 540, 960);
    EXPECT_TRUE(Input::GetMouseButton());
    e.type = SDL_FINGERUP;
    Input::HandleSdlEvent(e, 540, 960);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // Clears the shared state so that no held or released button leaks into the next test.
    Input::Reset();
}

TEST_F(UiTest, HorizontalScrollNormalizedPosition) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& view = MakeRect(canvas, "View", {0, 0}, {400, 200});
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* c = GameObject::Create("Content", &view.transform());
    RectTransform& content = EnsureRectTransform(*c);
    // Anchored to the left edge and stretched over the height, with the pivot on the left, so
    // anchored x is 0 at the start and negative once scrolled.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1200, 0});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4f);
    for (float v : {1.0f, 0.5f, 0.0f}) {
        scroll->SetHorizontalNormalizedPosition(v);
        // The range is 1200 - 400 = 800 and the content moves left as the value grows, so 0.5
        // gives -400. Unlike the vertical case, 0 is the starting edge.
        EXPECT_NEAR(content.anchoredPosition().x, -800 * v, 1e-2f);
        EXPECT_NEAR(scroll->normalizedPosition().x, v, 1e-4f);
        EXPECT_EQ(content.anchoredPosition().y, 0);
    }
    // A content narrower than the view sits at its start whatever is asked.
    content.SetSizeDelta({100, 0});
    // The content is 300 narrower than the view. Using that negative range as it is would push the
    // content 300 to the right.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content.anchoredPosition().x, 0, 1e-2f);
}

// Mangled scripts: a parse either fails naming a line or yields every step, sorted by frame.
TEST(InputTest, MangledScriptsParseOrNameTheLine) {
    // The pieces join into valid lines, broken JSON, a number too large for a double, a frame of
    // 2^64 - 1 that no signed 64-bit integer holds, and a byte that is not valid UTF-8.
    const std::string pieces[] = {"{\"frame\": 3, \"event\": \"down\", \"x\": 1, \"y\": 2}", "{\"frame\": 1, \"type\": \"up\", \"x\": 5.5, \"y\": -2}",
                                  "\n", "\r\n", "# note", "  ", "{", "}", "\"frame\"", ": 1e400", ": 18446744073709551615",
                                  ", \"x\": null", "[]", "\xFF", "{\"frame\": 0, \"event\": \"move\", \"x\": 1e38, \"y\": 0}"};
    std::mt19937 rng(5);
    for (int iter = 0; iter < 500; ++iter) {
        std::string text;
        for (int n = static_cast<int>(rng() % 8); n > 0; --n) text += pieces[rng() % std::size(pieces)];
        ScriptedInput script;
        std::string error;
        bool ok = false;
        // The JSON library reports bad syntax and wrong types by throwing unless told otherwise,
        // so Parse has to turn such failures into an error text.
        ASSERT_NO_THROW(ok = script.Parse(text, error)) << text;
        if (!ok) {
            EXPECT_EQ(error.rfind("input line ", 0), 0u) << error;
            continue;
        }
        const auto& steps = script.steps();
        for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i - 1].frame, steps[i].frame) << text;
        Input::Reset();
        // The complete lines among the pieces use frames 0, 1 and 3, so feeding 0 to 4 must use up
        // any script that parsed.
        for (std::int64_t f = 0; f < 5; ++f) {
            Input::BeginFrame();
            script.Feed(f);
        }
        EXPECT_TRUE(script.Done()) << text;
    }
    Input::Reset();
}
