/*
 * Checks which widget a touch finds and which events it then receives. Some tests ask
 * EventSystem::Raycast directly, with no frame in between; the others send presses through the
 * fixture, so that every step is a full frame with dispatch and updates. Points are given relative
 * to the centre of the canvas and converted by At. Clicks are counted with local integers or noted
 * in a list, which also shows their order.
 */
#include <vector>

#include "UiTestUtil.h"
#include "common/AllocCounter.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using uitest::UiTest;

TEST_F(UiTest, TopmostHitAcrossCanvasesAndSiblings) {
    GameObject* main = MakeCanvas("MainCanvas", 0);
    GameObject* low = MakeLayer(main, "LayerUI_1", 1);
    GameObject* high = MakeLayer(main, "LayerUI_90", 90);
    GameObject* mid = MakeLayer(main, "LayerUI_80", 80);
    Image* a = MakeImage(low, "A");
    Image* b = MakeImage(mid, "B");
    Image* c1 = MakeImage(high, "C1");
    Image* c2 = MakeImage(high, "C2");
    // Tree order alone would put LayerUI_80 on top; the sorting order wins.
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &c2->gameObject());
    // As first sibling c2 lies below c1. From here on the test takes away the front widget step by
    // step, and the hit falls to the next one.
    c2->transform().SetSiblingIndex(0);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &c1->gameObject());
    high->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &b->gameObject());
    b->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &a->gameObject());
    // The images are 200 wide around the centre and end at x 100, so 300 misses them all.
    EXPECT_FALSE(EventSystem::Raycast(At({300, 0})).isValid());

    std::vector<RaycastResult> all;
    high->SetActive(true);
    // Results come front to back. B is absent because its raycast target is still switched off.
    EventSystem::RaycastAll(At({0, 0}), all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject, &c1->gameObject());
    EXPECT_EQ(all[1].gameObject, &c2->gameObject());
    EXPECT_EQ(all[2].gameObject, &a->gameObject());
}

// The canvas with the higher order is created first, so neither creation order nor separate roots
// may decide the hit. Lowering its order to 0, below the other's 1, turns the result round at
// once.
TEST_F(UiTest, SeparateRootCanvasesSortTogether) {
    GameObject* top = MakeCanvas("Top", 130);
    GameObject* bottom = MakeCanvas("Bottom", 1);
    MakeImage(top, "Toast");
    Image* under = MakeImage(bottom, "Under");
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject->name(), "Toast");
    top->GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &under->gameObject());
}

TEST_F(UiTest, ChildIsHitAboveItsParentAndMaskClips) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
    panel->gameObject().AddComponent<Mask>();
    // The child spans x 50 to 250, while the masked panel ends at 200. At 150 both are present and
    // the child wins; at 230 there is only the cut-off part of the child.
    Image* child = MakeImage(&panel->gameObject(), "Child", {150, 0}, {200, 100});
    EXPECT_EQ(EventSystem::Raycast(At({150, 0})).gameObject, &child->gameObject());
    // The part of the child outside the mask is not hit.
    EXPECT_FALSE(EventSystem::Raycast(At({230, 0})).isValid());
}

TEST_F(UiTest, CanvasGroupWithoutRaycastsHidesItsSubtree) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* back = MakeImage(canvas, "Back", {0, 0}, {400, 400});
    RectTransform& groupRect = MakeRect(canvas, "Group", {0, 0}, {400, 400});
    auto* group = groupRect.gameObject().AddComponent<CanvasGroup>();
    Image* front = MakeImage(&groupRect.gameObject(), "Front");
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &front->gameObject());
    // The group's setting reaches the image below it, so the hit goes through to the image behind
    // the group.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &back->gameObject());
    // A nested group that ignores its parents takes hits again.
    auto* inner = front->gameObject().AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &front->gameObject());
}

TEST_F(UiTest, ClickNeedsDownAndUpOnTheSameWidget) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    int clicksA = 0, clicksB = 0;
    MakeButton(canvas, "A", {-200, 0}, {200, 100}, &clicksA);
    MakeButton(canvas, "B", {200, 0}, {200, 100}, &clicksB);
    Tap(At({-200, 0}));
    EXPECT_EQ(clicksA, 1);
    // Press and release land on different buttons, so neither of them may count a click.
    Down(At({-200, 0}));
    Up(At({200, 0}));
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);
    // Down, move off and back on (within the same press), up: a click.
    Down(At({200, 0}));
    // B spans x 100 to 300, so this small move stays on the button and doesn't cost it the click.
    Move(At({205, 0}));
    Up(At({200, 0}));
    EXPECT_EQ(clicksB, 1);
    // Down and up in one frame still clicks.
    Step([&] {
        Input::PointerDown(At({-200, 0}));
        Input::PointerUp(At({-200, 0}));
    });
    EXPECT_EQ(clicksA, 2);
}

// A button that can't be used still covers what lies behind it. The tap must neither click it nor
// fall through to the larger button underneath, which would surprise a player who taps a
// greyed-out control.
TEST_F(UiTest, NonInteractableButtonSwallowsTaps) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    int under = 0, top = 0;
    MakeButton(canvas, "Under", {0, 0}, {400, 400}, &under);
    Button* b = MakeButton(canvas, "Top", {0, 0}, {200, 100}, &top);
    b->SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(EventSystem::Raycast(At({0, 0})).gameObject == &b->gameObject());

    // Interaction switched off by a canvas group works the same way.
    b->SetInteractable(true);
    auto* g = b->gameObject().AddComponent<CanvasGroup>();
    g->SetInteractable(false);
    Tap(At({0, 0}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(under, 0);
    g->SetInteractable(true);
    Tap(At({0, 0}));
    EXPECT_EQ(top, 1);

    // A disabled button component passes the click to the object above it, not below.
    b->SetEnabled(false);
    // The click looks for a handler among the parents of the hit object. The button named Under is
    // a sibling and not a parent, so it gets nothing, although it lies behind the same point.
    Tap(At({0, 0}));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(under, 0);
}

// The button is far from the centre, so the first press hits no widget and the second one does.
// Input flags can be read after Down and Up return because they last until the next Step begins a
// new input frame.
TEST_F(UiTest, PointerOverUiIsKnownBeforeUpdates) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    int clicks = 0;
    MakeButton(canvas, "Btn", {0, -800}, {200, 100}, &clicks);
    Down(At({0, 0}));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(EventSystem::IsPressOverGameObject());
    Up(At({0, 0}));
    Down(At({0, -800}));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::IsPressOverGameObject());
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    Up(At({0, -800}));
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(clicks, 1);
}

// Records the events of one press in the order in which they arrive. Enter comes before down, and
// lifting the finger also ends the hover, so exit is last although the pointer never left the
// area.
TEST_F(UiTest, RelayForwardsEveryPointerEvent) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* area = MakeImage(canvas, "BtnStart", {0, 0}, {400, 400});
    auto* relay = area->gameObject().AddComponent<CustomEventHandler>();
    std::vector<std::string> seen;
    relay->ActionPointerEnter = [&](PointerEventData&) { seen.push_back("enter"); };
    relay->ActionPointerDown = [&](PointerEventData& e) {
        seen.push_back("down");
        // The event carries the screen point as it was fed in, not a point local to the widget.
        EXPECT_EQ(e.pointerCurrentRaycast.screenPosition, At({10, 20}));
    };
    relay->ActionDrag = [&](PointerEventData&) { seen.push_back("drag"); };
    relay->ActionPointerUp = [&](PointerEventData&) { seen.push_back("up"); };
    relay->ActionPointerClick = [&](PointerEventData&) { seen.push_back("click"); };
    relay->ActionPointerExit = [&](PointerEventData&) { seen.push_back("exit"); };
    Down(At({10, 20}));
    // Only 5 units from the press, so no drag is recorded. The next move is 50 units away and
    // brings the first one.
    Move(At({15, 20}));  // below the drag threshold
    Move(At({60, 20}));
    Move(At({80, 20}));
    Up(At({80, 20}));
    // One object takes both the press and the drag here, and it keeps its click. In the scroll
    // view test below, the drag belongs to the view and the button loses its click.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "drag", "drag", "up", "click", "exit"}));
}

TEST_F(UiTest, DragOnAScrollViewCancelsTheButtonsClick) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    RectTransform& view = MakeRect(canvas, "View", {0, 0}, {400, 400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<Mask>();
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    // The content is 800 taller than the view and starts centred, so it can scroll 400 either way
    // and the short drag stays well within its range.
    RectTransform& content = MakeRect(&view.gameObject(), "Content", {0, 0}, {400, 1200});
    scroll->SetContent(&content);
    int clicks = 0;
    MakeButton(&content.gameObject(), "Item", {0, 0}, {300, 100}, &clicks);
    // A tap without movement must still reach a button inside the scroll view.
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    Down(At({0, 0}));
    Move(At({0, 30}));
    Move(At({0, 60}));
    // The item is 100 high and has followed the finger by about 30, so it spans roughly y -20 to
    // 80 and the finger at 60 is still over it. The click is missing because of the drag, not
    // because the release missed the button.
    Up(At({0, 60}));
    EXPECT_EQ(clicks, 1);
    // The drag starts where the threshold was crossed, and inertia carries it on after the release.
    EXPECT_GT(content.anchoredPosition().y, 29);
}

TEST_F(UiTest, DestroyedPressTargetIsForgotten) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    int clicks = 0;
    Button* b = MakeButton(canvas, "B", {0, 0}, {200, 100}, &clicks);
    Down(At({0, 0}));
    GameObject::Destroy(&b->gameObject());
    // Frame flushes only after dispatch, so the button is removed here by hand. The release then
    // finds a press whose target no longer exists.
    scene.FlushDestroys();
    Up(At({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

// The tint follows the state of the button: normal, pressed, back to normal after the release, and
// disabled. The last change is visible without running a frame.
TEST_F(UiTest, ColourTintFollowsTheButtonState) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Button* b = MakeButton(canvas, "B", {0, 0}, {200, 100}, nullptr);
    Image* img = b->GetComponent<Image>();
    EXPECT_EQ(img->tint(), b->colors.normalColor);
    Down(At({0, 0}));
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    Up(At({0, 0}));
    EXPECT_EQ(img->tint(), b->colors.normalColor);
    b->SetInteractable(false);
    EXPECT_EQ(img->tint(), b->colors.disabledColor);
    EXPECT_EQ(img->color(), Color::White());  // the game's own colour is left alone
}

// Hit tests walk only the roots that hold a canvas; a canvas placed under a plain object, or enabled
// later, still takes hits, and graphics outside any canvas never do.
TEST_F(UiTest, ACanvasUnderAPlainRootTakesHitsAndLooseGraphicsNever) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* canvas = GameObject::Create("Nested", &holder->transform());
    canvas->AddComponent<Canvas>()->SetSortingOrder(5);
    Image* inside = MakeImage(canvas, "Inside");
    GameObject* loose = GameObject::Create("Loose");
    MakeImage(loose, "Outside");
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &inside->gameObject());
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    // The loose image still lies under this point, so an empty result also proves that a graphic
    // without a canvas takes no hit.
    EXPECT_FALSE(EventSystem::Raycast(At({0, 0})).isValid());
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(EventSystem::Raycast(At({0, 0})).gameObject, &inside->gameObject());
}

// The finger moves over the screens every frame; entering and leaving widgets of any depth, once each
// chain was seen, allocates nothing.
TEST_F(UiTest, MovingInAndOutOfWidgetsAllocatesNothingOnceWarm) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* left = MakeImage(canvas, "Left", {-200, 0}, {200, 200});
    Image* inner = MakeImage(&left->gameObject(), "Inner", {0, 0}, {100, 100});
    MakeImage(&inner->gameObject(), "Deepest", {0, 0}, {50, 50});
    MakeImage(canvas, "Right", {200, 0}, {200, 200});
    // The points visit a chain of three nested widgets, then Left alone (60 from its centre, where
    // Inner reaches only 50), then Right, then empty space, and then the deepest chain again.
    const Vec2 path[] = {At({-200, 0}), At({-260, 0}), At({200, 0}), At({0, 300}), At({-200, 0})};
    Down(path[0]);
    for (int warm = 0; warm < 3; ++warm)
        for (Vec2 p : path) Move(p);
    // The count starts with the finger still down and after three warm rounds. It covers whole
    // frames, updates included, and also the release at the end.
    const auto before = testalloc::Count();
    for (int round = 0; round < 5; ++round)
        for (Vec2 p : path) Move(p);
    Up(path[0]);
    EXPECT_EQ(testalloc::Count(), before);
}
