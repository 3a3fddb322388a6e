/*
 * Replays the frame's pointer transitions in order against one persistent state record and turns
 * them into hit tests and handler calls. Press, move and release each take a fresh raycast through
 * UpdatePosition and bring the hover chain up to date through HandleEnterExit before working out
 * who handles the press, drag or click. Objects are remembered by instance id and looked up again
 * in the current scene, because handlers run arbitrary code between steps; RefreshPointers
 * rebuilds the pointers in the event data from those ids. A hit test walks the trees that hold a
 * canvas and keeps the highest sorting order, then the latest in tree order.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Passed by value down the tree, so an order, group or clip set on one object reaches its
// descendants but not its siblings.
struct HitState {
    int order = 0;
    bool inCanvas = false;
    bool blocks = true;
    bool clipped = false;
    Rect clip{};
};

struct Raycaster {
    Vec2 world;
    Vec2 screen;
    // Counts graphics across all roots of one run, so a larger number means later in tree order.
    int seq = 0;
    // Null when only the topmost hit is wanted.
    std::vector<RaycastResult>* all = nullptr;
    RaycastResult best;

    void Visit(GameObject& go, HitState st) {
        if (!go.activeInHierarchy() || go.IsDestroyed()) return;
        // Canvases and groups apply to the graphics of their own object whatever the component order;
        // a mask clips only what lies below its object.
        const auto& comps = go.components();
        for (const auto& cp : comps) {
            Component* c = cp.get();
            if (!c->enabled() || c->IsDestroyed()) continue;
            if (auto* canvas = ComponentCast<Canvas>(c)) {
                // A canvas that does not start a group leaves the order inherited from above.
                if (canvas->startsGroup()) st.order = canvas->sortingOrder();
                st.inCanvas = true;
            } else if (auto* group = ComponentCast<CanvasGroup>(c)) {
                // Under a parent group that does not block, a group with blocksRaycasts true still
                // yields false && true = false; only ignoreParentGroups lets it take hits again.
                st.blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : st.blocks && group->blocksRaycasts();
            }
        }
        for (const auto& cp : comps) {
            auto* g = ComponentCast<Graphic>(cp.get());
            if (!g || !g->enabled() || g->IsDestroyed() || !st.inCanvas) continue;
            // Taken before the target, group and clip tests, so depth follows tree order whatever
            // those tests reject.
            int depth = seq++;
            if (!g->raycastTarget() || !st.blocks) continue;
            if (st.clipped && !st.clip.Contains(world)) continue;
            if (!g->Raycast(world)) continue;
            RaycastResult r{&go, g, screen, world, st.order, depth};
            if (all) all->push_back(r);
            // Order 5 at depth 3 beats order 0 at depth 40; with equal orders, depth 40 beats
            // depth 3.
            if (!best.isValid() || r.sortingOrder > best.sortingOrder ||
                (r.sortingOrder == best.sortingOrder && r.depth > best.depth))
                best = r;
        }
        for (const auto& cp : comps) {
            auto* mask = ComponentCast<Mask>(cp.get());
            if (!mask || !mask->enabled() || mask->IsDestroyed()) continue;
            Rect r = mask->WorldClipRect();
            // Nested masks narrow the area: a hit must lie inside each of them. The first one
            // replaces the default clip, which means nothing until clipped is set.
            st.clip = st.clipped ? Rect::Intersect(st.clip, r) : r;
            st.clipped = true;
        }
        for (Transform* child : go.transform().children()) Visit(child->gameObject(), st);
    }

    void Run() {
        // Leaves best invalid, which callers read as no hit.
        if (!Scene::HasCurrent() || Canvas::All().empty()) return;
        // Only graphics under a canvas take hits, so roots without an enabled canvas below them (the
        // battle's thousands of bullets) are not walked at all.
        static std::vector<const GameObject*> canvasRoots;
        canvasRoots.clear();
        for (Canvas* canvas : Canvas::All()) {
            const Transform* t = &canvas->transform();
            while (t->parent()) t = t->parent();
            // A root with several canvases is listed more than once; the walk below goes over the
            // scene's roots, so it is still visited once.
            canvasRoots.push_back(&t->gameObject());
        }
        // Hit tests change nothing, so the root list can be walked in place (no allocation per frame).
        const auto& roots = Scene::Current().roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (std::find(canvasRoots.begin(), canvasRoots.end(), roots[i]) != canvasRoots.end())
                Visit(*roots[i], HitState{});
    }
};

// An id of 0 means no object. press is the object that handles the press, rawPress the one
// actually hit, which may be a descendant of it.
struct State {
    PointerEventData data;
    bool held = false;
    std::uint64_t press = 0, rawPress = 0, drag = 0, lastClickObject = 0, selected = 0;
    double lastClickTime = -1;
    std::vector<std::uint64_t> hovered;  // the entered chain, deepest first
    // Buffers for the next chain and the one left, kept so that moving over the screens allocates
    // nothing once the deepest chain was seen.
    std::vector<std::uint64_t> nextChain, leftChain;
    std::uint64_t currentHit = 0;
    bool pressOverUi = false;
};

State& S() {
    static State s;
    return s;
}

// Returns null for id 0 or without a current scene, so each use has to allow for null.
GameObject* Resolve(std::uint64_t id) {
    if (!id || !Scene::HasCurrent()) return nullptr;
    return Scene::Current().FindById(id);
}

std::uint64_t IdOf(GameObject* go) { return go ? go->GetInstanceID() : 0; }

// Call after changing the ids and again after running handlers, before trusting the pointers in
// the event data.
void RefreshPointers(PointerEventData& d, State& s) {
    d.pointerPress = Resolve(s.press);
    d.rawPointerPress = Resolve(s.rawPress);
    d.pointerDrag = Resolve(s.drag);
    d.pointerEnter = s.hovered.empty() ? nullptr : Resolve(s.hovered.front());
}

// Sends exit and enter only for the difference between the old and new ancestor chains. Moving
// from button A to its sibling B under panel P turns [A, P] into [B, P]: A exits, B enters and P
// hears nothing. A null target gives an empty chain, so everything exits.
void HandleEnterExit(State& s, GameObject* enter) {
    // Locals that own the state's buffers while handlers run: a handler may move the pointer again.
    std::vector<std::uint64_t> chain = std::move(s.nextChain);
    chain.clear();
    for (Transform* t = enter ? &enter->transform() : nullptr; t; t = t->parent()) chain.push_back(IdOf(&t->gameObject()));
    if (chain == s.hovered) {
        s.nextChain = std::move(chain);
        return;
    }
    PointerEventData& d = s.data;
    std::vector<std::uint64_t> old = std::move(s.hovered);
    // The new chain is stored before any handler runs, so a nested call compares against it and
    // does not send the same events twice.
    s.hovered = std::move(s.leftChain);
    s.hovered.assign(chain.begin(), chain.end());
    RefreshPointers(d, s);
    for (std::uint64_t id : old) {
        if (std::find(chain.begin(), chain.end(), id) != chain.end()) continue;
        ExecuteEvent<IPointerExitHandler>(Resolve(id), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    for (std::uint64_t id : chain) {
        if (std::find(old.begin(), old.end(), id) != old.end()) continue;
        ExecuteEvent<IPointerEnterHandler>(Resolve(id), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
    // A nested call may have put its own buffers back meanwhile; the larger one is kept.
    if (old.capacity() > s.leftChain.capacity()) s.leftChain = std::move(old);
    if (chain.capacity() > s.nextChain.capacity()) s.nextChain = std::move(chain);
}

void UpdatePosition(State& s, Vec2 pos, RaycastResult& hit) {
    PointerEventData& d = s.data;
    // Must come before position is overwritten, as it needs the previous one.
    d.delta = pos - d.position;
    d.position = pos;
    d.worldPosition = Input::ScreenToWorld(pos);
    hit = EventSystem::Raycast(pos);
    d.pointerCurrentRaycast = hit;
    s.currentHit = IdOf(hit.gameObject);
}

void ProcessDown(State& s, Vec2 pos) {
    PointerEventData& d = s.data;
    RaycastResult hit;
    UpdatePosition(s, pos, hit);
    // The jump from the pointer's last place to the press is not movement.
    d.delta = {};
    GameObject* go = hit.gameObject;
    s.pressOverUi = go != nullptr;
    HandleEnterExit(s, go);

    // A press outside the selected widget ends its selection (text entry, an open list).
    if (GameObject* sel = Resolve(s.selected); sel && !(go && go->transform().IsChildOf(sel->transform()))) {
        // Cleared before the handler runs, so a selection made inside OnDeselect is kept.
        s.selected = 0;
        ExecuteEvent<IDeselectHandler>(sel, [&](IDeselectHandler& h) { h.OnDeselect(d); });
    }

    s.held = true;
    d.pressPosition = pos;
    d.pointerPressRaycast = hit;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set before OnInitializePotentialDrag, where a handler can turn it off to start dragging on
    // the first move.
    d.useDragThreshold = true;
    d.used = false;

    GameObject* pressed = GetEventHandler<IPointerDownHandler>(go);
    // A widget that handles only clicks still becomes the pressed object, which the click test on
    // release needs.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(go);
    double now = Time::unscaledTime;
    // Measured from press to press, and only completed clicks are recorded. With the default 0.3
    // s, a click pressed at 10.0 and a new press at 10.2 give a count of 2; a press at 10.4
    // instead starts again at 1.
    if (pressed && IdOf(pressed) == s.lastClickObject && now - s.lastClickTime < EventSystem::doubleClickTime)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    s.press = IdOf(pressed);
    s.rawPress = IdOf(go);
    s.drag = IdOf(GetEventHandler<IDragHandler>(go));
    RefreshPointers(d, s);
    if (GameObject* down = GetEventHandler<IPointerDownHandler>(go))
        ExecuteEvent<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // OnPointerDown may have changed the scene, so the drag target is looked up again.
    RefreshPointers(d, s);
    if (d.pointerDrag)
        ExecuteEvent<IInitializePotentialDragHandler>(d.pointerDrag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(d);
        });
}

void ProcessMove(State& s, Vec2 pos) {
    PointerEventData& d = s.data;
    RaycastResult hit;
    UpdatePosition(s, pos, hit);
    HandleEnterExit(s, hit.gameObject);
    if (!s.held) return;
    RefreshPointers(d, s);
    GameObject* drag = d.pointerDrag;
    if (!drag) return;
    if (!d.dragging) {
        Vec2 moved = pos - d.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
        // and waits; (6, 8) gives 100 and begins the drag.
        if (d.useDragThreshold && moved.SqrLength() < EventSystem::dragThreshold * EventSystem::dragThreshold) return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag taken by another object cancels the press (no click).
        if (d.pointerPress && d.pointerPress != drag) {
            // For a button inside a draggable list, the button gets its up event here and loses
            // the click. When one object takes both press and drag, the press stays and a release
            // on it can still click.
            GameObject* press = d.pointerPress;
            ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            s.press = 0;
            s.rawPress = 0;
            RefreshPointers(d, s);
        }
    }
    // Looked up again because the handlers above may have removed the object. The move that begins
    // a drag also delivers its first OnDrag.
    if (GameObject* g = Resolve(s.drag)) ExecuteEvent<IDragHandler>(g, [&](IDragHandler& h) { h.OnDrag(d); });
}

void ProcessUp(State& s, Vec2 pos) {
    PointerEventData& d = s.data;
    // A release at a new place is first played as a move, so hover and drag catch up before the up
    // event.
    if (pos != d.position) ProcessMove(s, pos);
    RaycastResult hit;
    UpdatePosition(s, pos, hit);
    s.held = false;
    RefreshPointers(d, s);
    GameObject* press = d.pointerPress;
    if (press) ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* upHandler = GetEventHandler<IPointerClickHandler>(hit.gameObject);
    // Handlers run in the order up, click, end drag. A release over another click handler sends no
    // click.
    if (press && press == upHandler && d.eligibleForClick) {
        s.lastClickObject = IdOf(press);
        s.lastClickTime = d.clickTime;
        ExecuteEvent<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (GameObject* g = Resolve(s.drag)) ExecuteEvent<IEndDragHandler>(g, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.eligibleForClick = false;
    // Cleared only after those handlers, which can still read the pressed and dragged objects from
    // the event data.
    s.press = s.rawPress = s.drag = 0;
    RefreshPointers(d, s);
    // A finger lifted is no longer over anything.
    HandleEnterExit(s, nullptr);
}

}  // namespace

// Transitions are played one by one, so a press and release within one frame still make a click.
void EventSystem::Dispatch() {
    State& s = S();
    for (const Input::Transition& t : Input::transitions()) {
        switch (t.edge) {
            case Input::Edge::Down: ProcessDown(s, t.position); break;
            case Input::Edge::Move: ProcessMove(s, t.position); break;
            case Input::Edge::Up: ProcessUp(s, t.position); break;
        }
    }
    if (Input::transitions().empty() && s.held) {
        // Widgets may move under a still finger; keep the hit current for IsPointerOverGameObject.
        s.currentHit = IdOf(Raycast(s.data.position).gameObject);
    }
    // Otherwise pointer() would report the last movement again in idle frames.
    if (Input::transitions().empty()) s.data.delta = {};
}

RaycastResult EventSystem::Raycast(Vec2 screen) {
    Raycaster r;
    r.screen = screen;
    r.world = Input::ScreenToWorld(screen);
    r.Run();
    return r.best;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    Raycaster r;
    r.screen = screen;
    r.world = Input::ScreenToWorld(screen);
    r.all = &out;
    r.Run();
    // Same ranking as the best hit, so the first entry is what Raycast returns for that position.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
}

bool EventSystem::IsPointerOverGameObject() { return Resolve(S().currentHit) != nullptr; }
bool EventSystem::IsPressOverGameObject() { return S().held && S().pressOverUi; }
GameObject* EventSystem::currentHit() { return Resolve(S().currentHit); }
const PointerEventData& EventSystem::pointer() { return S().data; }

// Null clears the selection. The new id is stored before OnDeselect runs, so the handler already
// sees the new selection; selecting the same object again does nothing.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    State& s = S();
    GameObject* old = Resolve(s.selected);
    if (old == go) return;
    s.selected = IdOf(go);
    if (old) ExecuteEvent<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(s.data); });
}

GameObject* EventSystem::selectedGameObject() { return Resolve(S().selected); }

// Sends no exit, up or deselect events; the thresholds keep their values.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine
