/*
 * Loads a demo screen from its resource under a canvas layer and checks its widgets through a
 * binder that finds them by slash-separated paths below the root. The fixture builds a fresh layer
 * and root before each test, so a test may tap, type into or animate the screen without affecting
 * the next. Listeners capture locals by reference and are attached before the tap or key that
 * should fire them. One test builds its own small panel from JSON and hangs it on the same layer.
 */
#include "UiTestUtil.h"
#include "engine/core/Template.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiScreen.h"

using namespace engine;
using uitest::UiTest;

namespace {

constexpr const char* kDemo = "GameUI/Demo/ui_demoview";

class ScreenTest : public UiTest {
protected:
    // Component types are registered before the load, because the resource names its components by
    // type. The fatal assertion at the end matters: googletest skips the test body when SetUp
    // fails fatally, so the tests can use root without checking it for null.
    void SetUp() override {
        RegisterUiComponents();
        GameObject* main = MakeCanvas("MainCanvas", 0);
        layer = MakeLayer(main, "LayerUI_90", 90);
        root = UiScreen::Load(kDemo, &layer->transform());
        ASSERT_NE(root, nullptr);
    }
    GameObject* layer = nullptr;
    GameObject* root = nullptr;
};

}  // namespace

TEST_F(ScreenTest, DemoScreenLoadsWithItsWidgets) {
    UiBinder bind(kDemo, root);
    LogCapture log;
    // A rect is relative to the pivot: with a centred pivot, a 1080 x 1920 screen starts at -540,
    // -960.
    EXPECT_EQ(root->GetComponent<RectTransform>()->rect(), (Rect{-540, -960, 1080, 1920}));
    Text* title = bind.Get<Text>("TranTop/TxtTitle");
    EXPECT_EQ(title->text(), "Level <color=#00ffff>12</color>");
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    Image* progress = bind.Get<Image>("ImgProgress");
    EXPECT_EQ(progress->type(), ImageType::Filled);
    EXPECT_EQ(progress->fillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(progress->fillAmount(), 0.25f);
    EXPECT_EQ(bind.Get<RawImage>("RImgBg")->uvRect(), (Rect{0, 0, 1, 0.5f}));
    EXPECT_EQ(bind.Get<Image>("BtnLocked")->material(), Material::Grey);
    EXPECT_FALSE(bind.Get<Button>("BtnLocked")->interactable());
    EXPECT_NE(bind.Get<ScrollRect>("slv_list")->content(), nullptr);
    EXPECT_TRUE(bind.Get<Toggle>("TglSound")->isOn());
    EXPECT_FALSE(bind.Object("TipDot").activeSelf());
    EXPECT_NE(bind.Get<RaycastArea>("AreaTouch"), nullptr);
    EXPECT_NE(bind.Get<CustomEventHandler>("AreaTouch"), nullptr);
    EXPECT_TRUE(bind.Get<Animator>("")->HasState("anim_demo_in"));
    // An instanced item template takes the rect overrides of the node that places it.
    RectTransform* item = bind.Rect("slv_list/Content/item_2");
    EXPECT_EQ(item->anchoredPosition(), (Vec2{0, -240}));
    EXPECT_EQ(item->sizeDelta(), (Vec2{0, 100}));
    EXPECT_EQ(bind.Get<Text>("slv_list/Content/item_2/txt_name")->text(), "item");
    EXPECT_EQ(bind.errors(), 0);
    EXPECT_FALSE(log.Contains("error"));

    // The start button sits 300 units above the bottom edge, centred.
    Vec3 c[4];
    bind.Rect("BtnStart")->GetWorldCorners(c);
    // World units are 100 screen units with the origin at the screen's centre. Corner 0 is the
    // lower left: y -7.3 is 730 below the centre, or 960 - 730 = 230 above the bottom. The tap at
    // (540, 300) maps to (0, -6.6), which is 2 right of and 0.7 above that corner.
    EXPECT_NEAR(c[0].x, -2, 1e-4f);
    EXPECT_NEAR(c[0].y, -7.3f, 1e-4f);
    int clicks = 0;
    bind.Get<Button>("BtnStart")->onClick.AddListener([&] { ++clicks; });
    Tap({540, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenTest, BinderReportsMissingPathsAndKeepsGoing) {
    UiBinder bind(kDemo, root);
    LogCapture log;
    Button* missing = bind.Get<Button>("TranTop/BtnNope");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.Contains("resource error: GameUI/Demo/ui_demoview TranTop/BtnNope"));
    EXPECT_FALSE(missing->gameObject().activeInHierarchy());
    missing->onClick.AddListener([] {});
    // A present object without the asked kind is reported the same way.
    Text* notText = bind.Get<Text>("ImgProgress");
    EXPECT_TRUE(log.Contains("resource error: GameUI/Demo/ui_demoview ImgProgress"));
    notText->SetText("ignored");
    EXPECT_EQ(bind.Get<Image>("ImgProgress")->fillAmount(), 0.25f);
    GameObject& obj = bind.Object("Nope/Deeper");
    EXPECT_FALSE(obj.activeInHierarchy());
    // The three are BtnNope, the Text asked of ImgProgress, and Nope/Deeper. Fetching the Image
    // that ImgProgress does have adds none.
    EXPECT_EQ(log.Count("resource error: "), 3);
    EXPECT_EQ(bind.errors(), 3);
    // The same missing path twice shares its stand-in.
    EXPECT_EQ(bind.Get<Button>("TranTop/BtnNope"), missing);
    // An abstract kind still gets a stand-in.
    Graphic* g = bind.Get<Graphic>("NoGraphic");
    ASSERT_NE(g, nullptr);
    g->SetAlpha(0.5f);
    EXPECT_EQ(log.Count("resource error: "), 5);
    // Optional lookups stay quiet.
    EXPECT_EQ(bind.TryGet<Button>("Nothing"), nullptr);
    EXPECT_EQ(log.Count("resource error: "), 5);
}

TEST_F(ScreenTest, MissingScreenYieldsNoRoot) {
    LogCapture log;
    EXPECT_EQ(UiScreen::Load("GameUI/Demo/ui_nothing", &layer->transform()), nullptr);
    EXPECT_TRUE(log.Contains("GameUI/Demo/ui_nothing"));
    UiBinder bind("GameUI/Demo/ui_nothing", nullptr);
    Text* t = bind.Get<Text>("TxtTitle");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->gameObject().activeInHierarchy());
    EXPECT_TRUE(log.Contains("resource error: GameUI/Demo/ui_nothing TxtTitle"));
}

TEST_F(ScreenTest, InputFieldDropdownAndToggleWork) {
    UiBinder bind(kDemo, root);
    auto* field = bind.Get<InputField>("InputField_0");
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Tap({340, 260});
    ASSERT_TRUE(field->isFocused());
    ASSERT_EQ(Input::textReceiver(), field);
    field->OnTextEditing("4", 1);
    // Text still being composed is shown with the caret after it but is not part of the value: the
    // 4 is gone from text() once the real input arrives below.
    EXPECT_EQ(bind.Get<Text>("InputField_0/Text")->text(), "4|");
    // The letter is dropped first and the length limit applied to what remains: 12a34567 becomes
    // 1234567 and is then cut to 123456.
    field->OnTextInput("12a34567");
    EXPECT_EQ(field->text(), "123456");  // digits only, six at most
    field->OnKey(Input::ITextReceiver::Key::Backspace);
    EXPECT_EQ(field->text(), "12345");
    field->OnKey(Input::ITextReceiver::Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "12345");

    auto* drop = bind.Get<Dropdown>("DropdownVenom");
    EXPECT_EQ(bind.Get<Text>("DropdownVenom/Label")->text(), "0");
    int chosen = -1;
    drop->onValueChanged.AddListener([&](int v) { chosen = v; });
    Tap({740, 260});
    ASSERT_TRUE(drop->isExpanded());
    Tap({740, 45});  // the third option
    // Options are reported by zero-based index, so the third gives 2. Its caption is also "2",
    // which is what the label shows afterwards.
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(drop->isExpanded());
    EXPECT_EQ(bind.Get<Text>("DropdownVenom/Label")->text(), "2");
    Tap({740, 260});
    ASSERT_TRUE(drop->isExpanded());
    Tap({100, 1500});  // elsewhere closes the list
    EXPECT_FALSE(drop->isExpanded());

    auto* toggle = bind.Get<Toggle>("TglSound");
    // The toggle starts on, as the first test checks, so one tap turns it off. The local starts as
    // true so that a listener that did not run would be noticed.
    bool value = true;
    toggle->onValueChanged.AddListener([&](bool v) { value = v; });
    Vec3 c[4];
    bind.Rect("TglSound")->GetWorldCorners(c);
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre wherever the layout
    // puts the toggle.
    Vec2 centre = Input::WorldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Tap(centre);
    EXPECT_FALSE(value);
    EXPECT_FALSE(bind.Object("TglSound/Checkmark").activeSelf());
}

TEST_F(ScreenTest, ScreenAnimatorFadesTheRoot) {
    UiBinder bind(kDemo, root);
    auto* anim = bind.Get<Animator>("");
    bool done = false;
    anim->Play("anim_demo_in", [&] { done = true; });
    // Play applies the clip's first pose at once. Without that, the screen would show at full
    // alpha until the first step.
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0);
    for (int i = 0; i < 18; ++i) Step([] {});
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_NEAR(bind.Rect("TranTop")->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScreenTest, InputFieldFilledWhileHiddenShowsItsTextWhenShown) {
    // A screen fills the fields of a sub-panel that is still hidden; they must show that text when it opens.
    const nlohmann::json node = {
        {"name", "Panel"},
        {"active", false},
        {"children",
         {{{"name", "Field"},
           {"components", {{{"type", "Image"}}, {{"type", "InputField"}}}},
           {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}}}}};
    GameObject* panel = Templates::InstantiateNode(node, &layer->transform(), "test");
    ASSERT_NE(panel, nullptr);
    UiBinder bind("test", panel);
    auto* field = bind.Get<InputField>("Field");
    // The node gives the InputField no reference to its label, so the field has to find the child
    // Text itself, even though the panel has not been active yet.
    field->SetText("30");
    panel->SetActive(true);
    EXPECT_EQ(field->text(), "30");
    // The child is checked as well as the field, because the field could hold the value while its
    // label still shows nothing.
    EXPECT_EQ(bind.Get<Text>("Field/Text")->text(), "30");
}
