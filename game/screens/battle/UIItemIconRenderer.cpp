/*
 * Binds an icon to a running effect, draws the time left as a shortening line and recycles the
 * icon's object when the effect ends. SetItem and SetBattleItem hook callbacks that reach the icon
 * through its Guard. A timeout moves the generation on and sets a flag, and the next LateUpdate
 * moves the object under the spares holder. The ids of parked icons sit in one static list, which
 * Park and ParkSelf fill and TakeParked empties.
 */
#include "game/screens/battle/UIItemIconRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/battle/ItemIconSource.h"
#include "game/battle/Spares.h"

// An icon's guard outlives it: an item may hold a listener past its icon. A guard whose icon went is
// kept for the next icon, its generation moved on, so that the old listeners stay silent.
struct UIItemIconRenderer::Guard {
    UIItemIconRenderer* icon = nullptr;
    // Compared with the value each listener captured, so one increment cuts off all that were
    // hooked before it.
    int generation = 0;
};

std::vector<UIItemIconRenderer::Guard*>& UIItemIconRenderer::FreeGuards() {
    // The list is never deleted, so an icon destroyed during static teardown can still hand back
    // its guard.
    static auto* guards = new std::vector<Guard*>;
    return *guards;
}

UIItemIconRenderer::UIItemIconRenderer() {
    _wantsUpdate = false;
    std::vector<Guard*>& free = FreeGuards();
    if (free.empty()) {
        _guard = new Guard;
    } else {
        _guard = free.back();
        free.pop_back();
    }
    _guard->icon = this;
}

UIItemIconRenderer::~UIItemIconRenderer() {
    _guard->icon = nullptr;
    ++_guard->generation;
    FreeGuards().push_back(_guard);
}

void UIItemIconRenderer::Deserialize(const nlohmann::json& fields) {
    engine::ReadField(fields, "countDown", _countDownPath);
    engine::ReadField(fields, "countDownPosTran", _posTranPath);
    engine::ReadField(fields, "icon", _iconPath);
}

void UIItemIconRenderer::Awake() { Resolve(); }

// Silences the callbacks early, but the guard goes back to the free list only in the destructor,
// so no other icon can take it while this one exists.
void UIItemIconRenderer::OnDestroy() { _guard->icon = nullptr; }

// Fills only what is still null, so it can run again at each binding and keeps references that are
// already set.
void UIItemIconRenderer::Resolve() {
    if (!CountDown)
        if (engine::Transform* t = transform().Find(_countDownPath))
            CountDown = t->gameObject().GetComponent<engine::UiLineRenderer>();
    // The template's points are copied once, before the first countdown overwrites them; a later
    // copy would save a shortened line.
    if (CountDown && !_lineSaved) {
        _linePositions = CountDown->positions;
        _lineSaved = true;
    }
    if (!CountDownPosTran) CountDownPosTran = transform().Find(_posTranPath);
    // The countdown runs through every marker and one point between two: room for them all now.
    if (CountDown && CountDownPosTran)
        CountDown->positions.reserve(static_cast<size_t>(CountDownPosTran->childCount()) + 1);
    if (!Icon)
        if (engine::Transform* t = transform().Find(_iconPath)) Icon = t->gameObject().GetComponent<engine::Image>();
}

void UIItemIconRenderer::CachePosCount() {
    Resolve();
    _posCount = CountDownPosTran ? CountDownPosTran->childCount() : 0;
}

void UIItemIconRenderer::SetItem(ItemIconSource& item) {
    CachePosCount();
    _item = &item;
    Guard* guard = _guard;
    // Read at the time of hooking: if it is 3 now, the timeout makes it 4, and these listeners
    // then fail the comparison even though the same icon may be alive and showing another effect.
    const int gen = guard->generation;
    _updateId = item.EventItemCountDownUpdate.AddListener([guard, gen](float elapsed, float total) {
        if (guard->icon && guard->generation == gen) guard->icon->UpdateCountDown(elapsed, total);
    });
    _timeOutId = item.EventItemTimeOut.AddListener([guard, gen] {
        if (guard->icon && guard->generation == gen) guard->icon->ItemTimeOut();
    });
    if (Icon) Icon->SetSprite(item.ItemIconSprite);
    if (CountDown) CountDown->startColor = CountDown->endColor = item.CDLineColor;
}

void UIItemIconRenderer::SetBattleItem(BoostIconSource& boost) {
    CachePosCount();
    Guard* guard = _guard;
    const int gen = guard->generation;
    // Plain assignment, so there is no listener id to keep and _item is not set; after the timeout
    // the generation check alone keeps these callbacks quiet.
    boost.ActionItemCountDownUpdate = [guard, gen](float elapsed, float total) {
        if (guard->icon && guard->generation == gen) guard->icon->UpdateCountDown(elapsed, total);
    };
    boost.ActionItemTimeOut = [guard, gen] {
        if (guard->icon && guard->generation == gen) guard->icon->ItemTimeOut();
    };
    if (Icon) Icon->SetSprite(std::string(BOOST_ATLAS) + boost.ItemIconName);
    if (CountDown) CountDown->startColor = CountDown->endColor = {253.0f / 255.0f, 1.0f, 55.0f / 255.0f, 1.0f};
}

void UIItemIconRenderer::ItemTimeOut() {
    if (_item) {
        // Removing while the event runs is safe; the item may live on after its icon.
        _item->EventItemCountDownUpdate.RemoveListener(_updateId);
        _item->EventItemTimeOut.RemoveListener(_timeOutId);
        _item = nullptr;
    }
    // The icon leaves the strip where a destroyed one would have gone, at the end of the frame's updates.
    ++_guard->generation;
    _parkPending = true;
}

void UIItemIconRenderer::LateUpdate() {
    if (!_parkPending) return;
    _parkPending = false;
    ParkSelf();
}

std::vector<std::uint64_t>& UIItemIconRenderer::Parked() {
    static std::vector<std::uint64_t> ids;
    return ids;
}

void UIItemIconRenderer::ParkSelf() {
    engine::Transform* holder = spares::Holder();
    // With no holder there is nowhere to keep a spare, so the object is destroyed instead.
    if (!holder) {
        _guard->icon = nullptr;
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    Restore();
    // Out of the strip at once, so that the others close ranks as they did when it was destroyed.
    transform().SetParent(holder, false);
    // An id is kept rather than a pointer, so that a spare destroyed in the meantime shows up as a
    // failed lookup.
    Parked().push_back(gameObject().GetInstanceID());
}

void UIItemIconRenderer::Restore() {
    _item = nullptr;
    if (CountDown && _lineSaved) CountDown->positions = _linePositions;
}

UIItemIconRenderer* UIItemIconRenderer::TakeParked() {
    if (!engine::Scene::HasCurrent()) return nullptr;
    std::vector<std::uint64_t>& ids = Parked();
    while (!ids.empty()) {
        engine::GameObject* go = engine::Scene::Current().FindById(ids.back());
        // Popped before the checks: a stale id is dropped for good, and a usable icon is not
        // handed out twice.
        ids.pop_back();
        if (!go || !spares::IsSpare(*go)) continue;
        if (auto* icon = go->GetComponent<UIItemIconRenderer>()) return icon;
    }
    return nullptr;
}

void UIItemIconRenderer::Park(const char* path, int count) {
    if (!engine::Scene::HasCurrent()) return;
    std::vector<std::uint64_t>& ids = Parked();
    // Stale ids go first because the size of the list is what counts as already parked: with 2
    // good ids left and a count of 5, MakeUpTo is told 2 of 5.
    std::erase_if(ids, [](std::uint64_t id) {
        engine::GameObject* go = engine::Scene::Current().FindById(id);
        return !go || !spares::IsSpare(*go);
    });
    // A negative count would become a huge size_t, so it is held at 0.
    ids.reserve(static_cast<size_t>(std::max(count, 0)));
    spares::MakeUpTo<UIItemIconRenderer>(path, static_cast<int>(ids.size()), count, ids);
}

void UIItemIconRenderer::UpdateCountDown(float elapsed, float total) {
    const int n = _posCount;
    // The marker count was taken at binding; if markers have gone since, GetChild would run past
    // the end, and a path needs at least two.
    if (!CountDown || !CountDownPosTran || n < 2 || CountDownPosTran->childCount() < n) return;
    // A total of zero or less counts as run out, which puts both remaining points on the first
    // marker.
    const float ratio = total > 0 ? std::clamp(elapsed / total, 0.0f, 1.0f) : 1.0f;
    const float last = static_cast<float>(n - 1);
    // The line's end as a marker index. With 5 markers, elapsed 3 of 8 gives ratio 0.375 and f
    // 2.5, so k and j are 2 and t is 0.5: markers 0 to 2 are drawn, then the midpoint of 2 and 3.
    const float f = (1.0f - ratio) * last;
    const int k = static_cast<int>(std::floor(f));
    // At the very start f is 4 with 5 markers; stepping j back to 3 with t at 1 ends the line on
    // marker 4 without asking for a marker 5.
    const int j = k >= n - 1 ? k - 1 : k;
    const float t = f >= last ? 1.0f : f - static_cast<float>(k);
    // The markers' world positions in the line's own units (a UI line is flat, so depth drops out).
    engine::Transform& line = CountDown->transform();
    auto marker = [&](int i) {
        const engine::Vec3 w = CountDownPosTran->GetChild(i)->position();
        return line.InverseTransformPoint(engine::Vec2{w.x, w.y});
    };
    CountDown->SetPositionCount(j + 2);
    for (int i = 0; i <= j; ++i) CountDown->SetPosition(i, marker(i));
    const engine::Vec2 a = marker(j), b = marker(j + 1);
    CountDown->SetPosition(j + 1, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
}
