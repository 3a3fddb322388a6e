/*
 * Runs the tutorial overlay: a how-to-play hint, then two steps that point at real buttons. For a
 * pointer step the mediator builds a look-alike of the button on the overlay, hides the real one
 * and places a bubble and a finger beside it. Pressing the look-alike invokes the real button's
 * click, restores that button and moves the tutorial state on. Followers keep look-alike, finger
 * and bubble on the real button while it moves. _pointed remembers the current look-alike by id,
 * so MakeCopy must run before FollowPointed.
 */
#include "game/screens/tutorial/TutorialMediator.h"

#include <algorithm>
#include <any>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"
#include "game/battle/BallManager.h"
#include "game/battle/items/ItemManagers.h"
#include "game/battle/role/RoleManager.h"
#include "game/core/CommandNotifications.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UINotifications.h"
#include "game/core/ViewNames.h"
#include "game/data/GameData.h"
#include "game/data/GameText.h"
#include "game/screens/main/MainMediator.h"
#include "game/screens/tutorial/TutorialView.h"

namespace {
// The bubble stays this far inside the screen edges (world units).
constexpr float kTipMargin = 0.2f;

// Keeps an overlay part on its pointed button while the button's panel is still sliding in: the button's
// place at the moment of the step is where it is passing through, not where it comes to rest.
class TutorialFollower : public engine::Component {
public:
    TutorialFollower() { _wantsUpdate = false; }
    std::uint64_t target = 0;
    engine::Vec3 offset;
    std::function<void()> afterMove;
    void LateUpdate() override {
        // The target is looked up by id every frame instead of being held as a pointer, so a
        // button destroyed in the meantime simply ends the following.
        engine::GameObject* t = target ? engine::Scene::Current().FindById(target) : nullptr;
        if (!t) return;
        const engine::Vec3 p = t->transform().position() + offset;
        if (p.x == _last.x && p.y == _last.y) return;
        // _last holds the unclamped place. When afterMove shifts the bubble back on screen, the
        // next frame still compares equal and does not pull it out again.
        _last = p;
        transform().SetPosition(p);
        if (afterMove) afterMove();
    }

private:
    // Far outside any screen position, so the first LateUpdate with a live target does move the
    // follower.
    engine::Vec3 _last{1e9f, 1e9f, 0};
};

void Follow(engine::GameObject& follower, const engine::Component& target, engine::Vec3 offset,
            std::function<void()> afterMove = nullptr) {
    // A repeated step reuses the component already there; a second follower on the same object
    // would compete with the first for its position.
    auto* f = follower.GetComponent<TutorialFollower>();
    if (!f) f = follower.AddComponent<TutorialFollower>();
    f->target = target.gameObject().GetInstanceID();
    f->offset = offset;
    f->afterMove = std::move(afterMove);
}

// Copies the raw layout values, which are relative to the parent. Under a different parent they
// can give another place on screen, which is why MakeCopy sets the world position afterwards.
void CopyRect(engine::RectTransform& from, engine::RectTransform& to) {
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.transform().SetLocalScale(from.transform().localScale());
    to.transform().SetLocalRotation(from.transform().localRotation());
}
}  // namespace

TutorialMediator::TutorialMediator(TutorialView* view) : engine::Mediator(NAME, view) {}

TutorialView* TutorialMediator::view() const { return View<TutorialView>(); }

std::vector<std::string> TutorialMediator::ListNotificationInterests() const {
    return {UINotifications::TUTORIAL_GAMING_TIP, UINotifications::TUTORIAL_OPEN_UPGAREDVIEW,
            UINotifications::TUTORIAL_UPGARED_POWER};
}

void TutorialMediator::OnRegister() {
    engine::Mediator::OnRegister();
    TutorialView* v = view();
    if (!v) return;
    v->btnComfirn->onClick.AddListener([this] { OnClickComfirn(); });
    // The hint reads in the player's language: the drag picture and the confirm word.
    engine::UiBinder b(TutorialView::PATH, v->Root());
    if (auto* label = b.TryGet<engine::Text>("TranGamingTip/BtnComfirn/TxtComfirn"))
        label->SetText(GameText::LUCKYDRAW_CONFIRM);
    if (auto* drag = b.TryGet<engine::Image>("TranGamingTip/ImgMark/ImgDragTip"))
        drag->SetSprite(std::string("GameAtlas/MainAtlas/") + MainMediator::ShootingSprite());
}

void TutorialMediator::HandleNotification(const engine::Notification& n) {
    TutorialView* v = view();
    if (n.Name() == UINotifications::TUTORIAL_GAMING_TIP) {
        GameData::SetTutorialStat(TutorialStateType::OpenUpGradeView);
    } else if (n.Name() == UINotifications::TUTORIAL_OPEN_UPGAREDVIEW) {
        const auto* body = n.BodyAs<std::vector<std::any>>();
        // The body is a pair packed as std::any: the button at index 0, its world position at
        // index 1. The pointer form of any_cast gives null for a wrong type instead of throwing,
        // so a bad body ends in the log line below.
        engine::Button* const* button = body && body->size() >= 2 ? std::any_cast<engine::Button*>(&(*body)[0]) : nullptr;
        const engine::Vec3* position = body && body->size() >= 2 ? std::any_cast<engine::Vec3>(&(*body)[1]) : nullptr;
        if (!button || !*button || !position) {
            engine::Log::Error("[TUTORIAL] TUTORIAL_OPEN_UPGAREDVIEW needs the button and its position");
            return;
        }
        // The how-to-play hint belongs to the first battle; a pointer step that opens the overlay first
        // (after a restart) must not bring it up on the main screen.
        v->tranGamingTip->gameObject().SetActive(false);
        v->rectTranBg->gameObject().SetActive(true);
        v->rectTranTip->gameObject().SetActive(true);
        v->rectTranFingerRow->gameObject().SetActive(true);
        // The copy has to exist before FollowPointed runs, because that reads its id from
        // _pointed.
        OpenUpGardeView(*button, *position);
        SetTip(GameText::TUTORIAL_UPGARDEVIEW, position->xy() + UPGRADE_VIEW_TIP_OFFSET);
        v->rectTranFingerRow->transform().SetPosition(*position + UPGRADE_VIEW_FINGER_OFFSET);
        FollowPointed(**button, UPGRADE_VIEW_TIP_OFFSET, UPGRADE_VIEW_FINGER_OFFSET, *v->rectTranFingerRow);
    } else if (n.Name() == UINotifications::TUTORIAL_UPGARED_POWER) {
        engine::Button* const* button = n.BodyAs<engine::Button*>();
        if (!button || !*button) {
            engine::Log::Error("[TUTORIAL] TUTORIAL_UPGARED_POWER needs the button to point at");
            return;
        }
        // This step points with the other finger, so the row finger left over from the previous
        // step is switched off.
        v->tranGamingTip->gameObject().SetActive(false);
        v->rectTranFinger->gameObject().SetActive(true);
        v->rectTranFingerRow->gameObject().SetActive(false);
        // Unlike the step before, the message carries no position, so it is read from the button
        // itself.
        const engine::Vec3 p = (*button)->transform().position();
        UpGardePower(*button);
        SetTip(GameText::TUTORIAL_UPGRADE_POWER, p.xy() + UPGRADE_POWER_TIP_OFFSET);
        v->rectTranFinger->transform().SetPosition(p + UPGRADE_POWER_FINGER_OFFSET);
        FollowPointed(**button, UPGRADE_POWER_TIP_OFFSET, UPGRADE_POWER_FINGER_OFFSET, *v->rectTranFinger);
    }
}

// Attaches three followers to the real button: the copy with no offset, the finger and the bubble
// with the step's offsets. The real button is already hidden here, but it stays in its panel's
// hierarchy and so still moves with it.
void TutorialMediator::FollowPointed(engine::Button& real, engine::Vec2 tipOffset, engine::Vec3 fingerOffset,
                                     engine::RectTransform& finger) {
    TutorialView* v = view();
    if (engine::GameObject* copy = _pointed.copy ? engine::Scene::Current().FindById(_pointed.copy) : nullptr)
        Follow(*copy, real, {0, 0, 0});
    Follow(finger.gameObject(), real, fingerOffset);
    engine::Transform* bubble = v->txtTip->transform().parent();
    if (!bubble) return;
    const std::string text = v->txtTip->text();
    // The raw pointer is used only inside afterMove, which LateUpdate calls just after finding the
    // same button by id.
    engine::Button* target = &real;
    // The plain follower move ignores the screen edges, so SetTip runs again after each move to
    // clamp the bubble at its new place.
    Follow(bubble->gameObject(), real, {tipOffset.x, tipOffset.y, 0}, [this, target, tipOffset, text] {
        const engine::Vec3 p = target->transform().position();
        SetTip(text, p.xy() + tipOffset);
    });
}

// Resumes balls, leader and items before taking the hint and the background off the screen.
void TutorialMediator::OnClickComfirn() {
    BallManager::Instance().Continue();
    RoleManager::Instance().ContinueLeader(false, false);
    GameItemManager::Instance().ContinueAllItems();
    TutorialView* v = view();
    v->tranGamingTip->gameObject().SetActive(false);
    v->rectTranBg->gameObject().SetActive(false);
}

// Builds a visual duplicate by recursion: rect, image, text and the children's active flags.
// Nothing else is carried over, so the copy has no click listeners or scripts of the original
// until MakeCopy adds a fresh Button. A new kind of visible component on a pointed button would
// have to be added here to show up.
engine::GameObject* TutorialMediator::CopyWidget(const engine::GameObject& source, engine::Transform* parent) {
    engine::GameObject* copy = engine::GameObject::Create(source.name(), parent);
    auto* fromRect = const_cast<engine::GameObject&>(source).GetComponent<engine::RectTransform>();
    engine::RectTransform& toRect = engine::EnsureRectTransform(*copy);
    if (fromRect) CopyRect(*fromRect, toRect);
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto* to = copy->AddComponent<engine::Image>();
        to->SetSprite(image->sprite());
        to->SetColor(image->color());
        to->SetMaterial(image->material());
        to->SetType(image->type());
        to->SetFillMethod(image->fillMethod());
        to->SetFillOrigin(image->fillOrigin());
        to->SetFillAmount(image->fillAmount());
        to->SetPreserveAspect(image->preserveAspect());
        to->SetRaycastTarget(image->raycastTarget());
    }
    if (auto* text = const_cast<engine::GameObject&>(source).GetComponent<engine::Text>()) {
        auto* to = copy->AddComponent<engine::Text>();
        to->SetText(text->text());
        // A best-fit text is copied at the size it is shown with: one set to 40 but shrunk to 28
        // becomes a fixed 28, so the copy looks the same without fitting again.
        to->SetFontSize(text->bestFit() ? text->shownFontSize() : text->fontSize());
        to->SetColor(text->color());
        to->SetAlignment(text->alignment());
        to->SetWrap(text->wrap());
        to->SetBold(text->bold());
        to->SetRichText(text->richText());
        to->SetLineSpacing(text->lineSpacing());
        // Labels in the copy take no raycasts, so they cannot catch a press in front of the images
        // below them.
        to->SetRaycastTarget(false);
    }
    for (int i = 0; i < source.transform().childCount(); ++i) {
        const engine::GameObject& child = source.transform().GetChild(i)->gameObject();
        engine::GameObject* c = CopyWidget(child, &copy->transform());
        // Keeps hidden parts hidden in the copy. The flag of the topmost object is not copied;
        // MakeCopy switches that one on.
        c->SetActive(child.activeSelf());
    }
    return copy;
}

// Puts a look-alike of the button on the overlay at a world position and records it in _pointed.
// It adds no listeners and leaves the real button visible; both are up to the caller.
engine::Button* TutorialMediator::MakeCopy(engine::Button* real, const engine::Vec3& world) {
    TutorialView* v = view();
    engine::GameObject* copy = CopyWidget(real->gameObject(), &v->Root()->transform());
    copy->SetActive(true);
    copy->transform().SetPosition(world);
    auto* button = copy->AddComponent<engine::Button>();
    // The pointers and the bubble stay above the copy.
    v->rectTranTip->transform().SetAsLastSibling();
    // Each call moves its widget to the very top, so the order of the calls is the drawing order:
    // bubble, row finger, then finger.
    v->rectTranFingerRow->transform().SetAsLastSibling();
    v->rectTranFinger->transform().SetAsLastSibling();
    _pointed = {real, copy->GetInstanceID(), this};
    return button;
}

// Gives null when no step is active, when the object is gone, or when it is still found but
// already marked destroyed.
engine::Button* TutorialMediator::CurrentCopy() const {
    engine::GameObject* go = _pointed.copy ? engine::Scene::Current().FindById(_pointed.copy) : nullptr;
    return go && !go->IsDestroyed() ? go->GetComponent<engine::Button>() : nullptr;
}

// Ends a pointer step: the copy goes, the record is cleared and the real button shows again. A
// copy that has already vanished is skipped, but the real button is restored in either case.
void TutorialMediator::DropCopy(engine::Button* button, std::uint64_t copyId) {
    if (engine::GameObject* go = engine::Scene::Current().FindById(copyId)) {
        // Hidden first, so the copy is out of sight whether or not Destroy takes effect at once.
        go->SetActive(false);
        engine::GameObject::Destroy(go);
    }
    _pointed = {};
    button->gameObject().SetActive(true);
}

void TutorialMediator::OpenUpGardeView(engine::Button* button, const engine::Vec3& position) {
    engine::Button* copy = MakeCopy(button, position);
    // Captured by value below, so the listener drops this very copy even if _pointed has changed
    // by the time of the click.
    const std::uint64_t copyId = _pointed.copy;
    // Added before the listener that drops the copy, so the real action is triggered first. Invoke
    // is called directly on the real button's event, since that button is hidden and cannot be
    // pressed itself.
    copy->onClick.AddListener([button] { button->onClick.Invoke(); });
    copy->onClick.AddListener([this, button, copyId] {
        DropCopy(button, copyId);
        GameData::TutorialState = static_cast<int>(TutorialStateType::UpGradePower);
        GameFacade::Instance().SendNotification(CommandNotifications::TUTORIAL_SET_STEP);
    });
    // The copy took over the active flag of this child, so a marker that is off on the real button
    // is switched on for the copy alone.
    if (engine::Transform* tip = copy->transform().Find("ImgTip")) tip->gameObject().SetActive(true);
    button->gameObject().SetActive(false);
    // CopyRect brought over the real button's local scale, for instance 0.9 at that moment; the
    // copy is shown at full size instead.
    copy->transform().SetLocalScale({1, 1, 1});
}

// Works like OpenUpGardeView, but places the copy at the button's current position, and its click
// finishes the tutorial and hides the overlay.
void TutorialMediator::UpGardePower(engine::Button* button) {
    engine::Button* copy = MakeCopy(button, button->transform().position());
    const std::uint64_t copyId = _pointed.copy;
    copy->onClick.AddListener([button] { button->onClick.Invoke(); });
    copy->onClick.AddListener([this, button, copyId] {
        // Runs before the view is hidden, so the real button is back by the time the overlay
        // disappears.
        DropCopy(button, copyId);
        GameData::SetTutorialStat(TutorialStateType::Finish);
        UIManager::Instance().HideView(ViewNames::TUTORIAL_VIEW);
    });
    button->gameObject().SetActive(false);
    copy->transform().SetLocalScale({1, 1, 1});
}

// Sets the bubble's text and moves it to a world position, then shifts it inwards if it crosses a
// screen edge. FollowPointed calls it again whenever the target moves, so it must always start
// from the wanted position and not from the last clamped one.
void TutorialMediator::SetTip(const std::string& text, engine::Vec2 position) {
    TutorialView* v = view();
    v->txtTip->SetText(text);
    engine::Transform& bubble = v->txtTip->transform().parent() ? *v->txtTip->transform().parent() : v->txtTip->transform();
    bubble.SetPosition({position.x, position.y, 0});
    // The pointed widgets can sit near an edge; the bubble is kept whole on screen.
    if (auto* rt = bubble.gameObject().GetComponent<engine::RectTransform>()) {
        engine::Vec3 c[4];
        // Corners are measured after the move above; index 0 is the lower left and index 2 the
        // upper right.
        rt->GetWorldCorners(c);
        // The world origin is the screen's centre, so half sizes serve as limits; 5.4 stands in
        // while Screen_WF is not positive.
        const float halfW = UIManager::Screen_WF > 0 ? UIManager::Screen_WF : 5.4f;
        const float halfH = 9.6f;
        float dx = 0, dy = 0;
        // With halfW 5.4 the left limit is -5.2: a left corner at -5.9 gives dx = 0.7, and a
        // bubble wanted at x = -4 lands at -3.3. If it is too wide for both sides, the left edge
        // wins.
        if (c[0].x < -halfW + kTipMargin) dx = -halfW + kTipMargin - c[0].x;
        else if (c[2].x > halfW - kTipMargin) dx = halfW - kTipMargin - c[2].x;
        if (c[0].y < -halfH + kTipMargin) dy = -halfH + kTipMargin - c[0].y;
        else if (c[2].y > halfH - kTipMargin) dy = halfH - kTipMargin - c[2].y;
        if (dx != 0 || dy != 0) bubble.SetPosition({position.x + dx, position.y + dy, 0});
    }
}
