/*
 * Checks the tweens that drive UI widgets and the text helpers behind the typewriter, with time
 * advanced by hand. The tween tests build a canvas, start tweens, step them through RunTweens and
 * read the widgets back part-way and at the end. Running tweens are global to Tweens, while
 * removal of objects waits for scene.FlushDestroys, so the order of starting, destroying, flushing
 * and stepping matters.
 */
#include "UiTestUtil.h"
#include "engine/ui/UiTweens.h"

using namespace engine;
using uitest::UiTest;

namespace {
// Passes the same step as scaled and unscaled delta, so a tween advances alike whichever clock it
// follows; 0.5 over 30 frames is 1/60 second a frame.
void RunTweens(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) Tweens::Update(seconds / static_cast<float>(frames), seconds / static_cast<float>(frames));
}
}  // namespace

TEST_F(UiTest, UiTweensDriveTheirProperties) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* img = MakeImage(canvas, "Img");
    Text* txt = MakeRect(canvas, "Txt", {}, {100, 50}).gameObject().AddComponent<Text>();
    auto* group = canvas->AddComponent<CanvasGroup>();
    RectTransform& rt = img->rectTransform();
    img->SetType(ImageType::Filled);
    img->SetFillAmount(0);

    DOFade(*img, 0, 1).SetEase(Ease::Linear);
    DOFade(*txt, 0.5f, 1).SetEase(Ease::Linear);
    DOFade(*group, 0, 1).SetEase(Ease::Linear);
    // The fade above and this tween both write the text's alpha. This one runs longer, to 2
    // seconds, so its end value is the one left at the final check.
    DOColor(*txt, Color{1, 0, 0, 1}, 2).SetEase(Ease::Linear);
    DOAnchorPos(rt, {100, 200}, 1).SetEase(Ease::Linear);
    DOSizeDelta(rt, {400, 300}, 1).SetEase(Ease::Linear);
    DOFillAmount(*img, 1, 1).SetEase(Ease::Linear);
    RunTweens(0.5f, 30);
    // Halfway through a linear second each value is midway from its start: x from 0 to 100 gives
    // 50, height from 100 to 300 gives 200.
    EXPECT_NEAR(img->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition().x, 50, 1e-2f);
    EXPECT_NEAR(rt.sizeDelta().y, 200, 1e-2f);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-3f);
    RunTweens(1.5f, 90);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{100, 200}));
    EXPECT_EQ(txt->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);

    DOAnchorPosY(rt, 0, 1);
    // The earlier tweens on rt have finished and no longer count, so only the one just started is
    // killed.
    EXPECT_EQ(Tweens::Kill(&rt), 1);
    // Removal is deferred, so rt can still take a new tween on the next line; after the flush the
    // reference dangles and must not be used.
    GameObject::Destroy(&img->gameObject());
    DOAnchorPosX(rt, 0, 1);
    scene.FlushDestroys();
    RunTweens(1, 10);  // the tween died with its object
}

// A widget removed on its own (its object stays) takes its tweens along, those nested in a sequence too.
TEST_F(UiTest, RemovingAWidgetKillsItsTweens) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Image* img = MakeImage(canvas, "Img");
    Image* other = MakeImage(canvas, "Other");
    Tween alone = DOFade(*img, 0, 1);
    Sequence seq = Tweens::NewSequence();
    // The colour tween begins at 0.1 s, so after the two 0.1 s frames below it is already running
    // inside the sequence.
    seq.AppendInterval(0.1f).Append(DOColor(*img, Color{1, 0, 0, 1}, 1));
    Tween kept = DOFade(*other, 0, 1);
    RunTweens(0.2f, 2);
    GameObject::Destroy(img);
    scene.FlushDestroys();
    EXPECT_FALSE(alone.IsActive());
    // Losing its nested tween ends the whole sequence.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(kept.IsActive());
    RunTweens(1, 10);
    EXPECT_FLOAT_EQ(other->color().a, 0);
}

// The typewriter shows whole code points and whole tags, and never leaves a colour tag open.
TEST(TypedPrefix, CutsByVisibleCodePoints) {
    struct Case {
        std::string text;
        int count;
        bool rich;
        std::string want;
    };
    // Tags use up no count: 2 shows "a" and "r" and then closes the colour, while 1 stops before
    // the opening tag.
    const std::vector<Case> cases = {
        {"abc", 0, true, ""},
        {"abc", 2, true, "ab"},
        {"abc", 9, true, "abc"},
        {"银河系", 2, true, "银河"},
        {"a<color=#ff0000>red</color>b", 1, true, "a"},
        {"a<color=#ff0000>red</color>b", 2, true, "a<color=#ff0000>r</color>"},
        {"a<color=#ff0000>red</color>b", 4, true, "a<color=#ff0000>red</color>"},
        {"a<color=#ff0000>red</color>b", 5, true, "a<color=#ff0000>red</color>b"},
        {"a<b", 2, true, "a<"},  // a lone "<" is a character
        {"<x>", 2, false, "<x"},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedPrefix(c.text, c.count, c.rich), c.want) << c.text << " " << c.count;
    EXPECT_EQ(VisibleLength("a<color=#ff0000>银河</color>", true), 3);
    // Without rich text the tags count as characters: 1 + 15 + 2 + 8 = 26.
    EXPECT_EQ(VisibleLength("a<color=#ff0000>银河</color>", false), 26);
}

TEST_F(UiTest, DOTextTypesTheTextInOverItsDuration) {
    GameObject* canvas = MakeCanvas("Canvas", 1);
    Text* txt = MakeRect(canvas, "Txt", {}, {100, 50}).gameObject().AddComponent<Text>();
    txt->SetText("old");
    bool done = false;
    // Typing starts from empty, not from "old": ten characters in one second make five at 0.5 s.
    DOText(*txt, "abcdefghij", 1).OnComplete([&] { done = true; });
    RunTweens(0.5f, 30);
    EXPECT_EQ(txt->text(), "abcde");
    EXPECT_FALSE(done);
    RunTweens(0.5f, 30);
    EXPECT_EQ(txt->text(), "abcdefghij");
    EXPECT_TRUE(done);
    // Killed with its target: the text stays where it was.
    DOText(*txt, "0123456789", 1);
    RunTweens(0.3f, 18);
    EXPECT_EQ(Tweens::Kill(txt), 1);
    RunTweens(1, 10);
    EXPECT_EQ(txt->text(), "012");
}
