// The pool, the indices by target and owner, callbacks and the controls on one slot.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/tween/internal/Manager.h"

namespace engine::tween_detail {

// ---- pool

void Manager::Flush() {
    // Killed slots are released only here. Scope's destructor calls this once the outermost Scope
    // closes, so code still running inside one keeps its slots intact.
    for (std::int32_t i : pending) Release(i);
    pending.clear();
    // Compaction shifts positions, so it waits for the update to end and for holes to outnumber
    // live entries: with 200 entries, 101 holes trigger it and 100 do not.
    if (!updating && rootHoles > 64 && rootHoles * 2 > roots.size()) CompactRoots();
}

// Drops the callables along with whatever they captured, but clear() keeps the buffers' capacity
// for the next user. The generation stays as KillTree left it, so old handles still fail to
// resolve.
void Manager::Release(std::int32_t i) {
    Slot& s = S(i);
    s.onStart = nullptr;
    s.onUpdate = nullptr;
    s.onStepComplete = nullptr;
    s.onComplete = nullptr;
    s.onKill = nullptr;
    s.customEase = nullptr;
    s.getter = nullptr;
    s.setter = nullptr;
    s.rotationSetter = nullptr;
    s.points.clear();
    s.times.clear();
    s.items.clear();
    s.target = nullptr;
    s.owner = nullptr;
    freeList.push_back(i);
}

std::int32_t Manager::Alloc(Kind kind) {
    // Outside any Scope, slots waiting in pending can be reclaimed before the pool grows.
    if (freeList.empty() && depth == 0) Flush();
    std::int32_t i;
    if (freeList.empty()) {
        // Each slot has its own heap block, so a Slot& held by a caller stays valid when a
        // callback makes tweens and this vector reallocates.
        slots.push_back(std::make_unique<Slot>());
        Warm(*slots.back());
        i = static_cast<std::int32_t>(slots.size() - 1);
    } else {
        i = freeList.back();
        freeList.pop_back();
    }
    Slot& s = S(i);
    s.alive = true;
    s.kind = kind;
    s.parent = -1;
    s.rootPos = -1;
    s.target = nullptr;
    s.targetIndexed = false;
    s.tPrev = s.tNext = s.oPrev = s.oNext = -1;
    s.owner = nullptr;
    s.ease = kind == Kind::Sequence ? Ease::Linear : Tweens::defaultEase;
    s.overshoot = kDefaultOvershoot;
    s.period = 0;
    s.loopType = Tweens::defaultLoopType;
    s.loops = 1;
    s.delay = 0;
    s.timeScale = 1;
    s.autoKill = Tweens::defaultAutoKill;
    s.ignoreTimeScale = s.relative = s.speedBased = s.snapping = false;
    s.playing = true;
    s.delayComplete = true;
    s.started = s.startFired = s.isComplete = false;
    s.duration = 0;
    s.elapsedDelay = 0;
    s.position = 0;
    s.completedLoops = 0;
    s.start = s.end = s.change = s.given = Val4{};
    s.count = 1;
    s.isInt = s.hasStart = s.isRotation = false;
    s.rotateMode = RotateMode::Fast;
    s.pathType = PathType::CatmullRom;
    s.resolution = 10;
    s.orient = false;
    s.lookAhead = 0.01f;
    s.axis = PathAxis::Right;
    s.lastInsert = 0;
    s.timeline = 0;
    s.timelineLoop = 0;
    s.fresh = true;
    // Remembering the position lets RemoveRoot work without a search; appending keeps roots in
    // creation order.
    s.rootPos = static_cast<std::int32_t>(roots.size());
    roots.push_back(i);
    return i;
}

// Punches, shakes and paths keep their key points here, sequences their steps; a slot reserves them
// once, so a hit's squash on a recycled slot does not allocate mid-battle.
void Manager::Warm(Slot& s) const {
    s.points.reserve(warmPoints);
    s.times.reserve(warmTimes);
    s.items.reserve(warmItems);
}

// Stable and in place: {4, -1, 7} becomes {4, 7}, and the rootPos of slot 7 goes from 2 to 1.
void Manager::CompactRoots() {
    std::size_t w = 0;
    for (std::int32_t i : roots) {
        if (i < 0) continue;
        S(i).rootPos = static_cast<std::int32_t>(w);
        roots[w++] = i;
    }
    roots.resize(w);
    rootHoles = 0;
}

void Manager::RemoveRoot(Slot& s) {
    if (s.rootPos < 0) return;
    // Leaves a hole instead of erasing, so the stored rootPos of the other slots stays right.
    roots[static_cast<std::size_t>(s.rootPos)] = -1;
    s.rootPos = -1;
    ++rootHoles;
}

// ---- indices

void Manager::LinkTarget(std::int32_t i) {
    // Appends to a doubly linked list threaded through the slots, which is why ForTarget visits in
    // linking order. Nested tweens are kept out, and targetIndexed makes a repeated call harmless.
    Slot& s = S(i);
    if (!s.target || s.targetIndexed || s.parent >= 0) return;
    PtrIndex::Ends& e = targets.Insert(s.target);
    s.tPrev = e.tail;
    s.tNext = -1;
    if (e.tail >= 0) S(e.tail).tNext = i; else e.head = i;
    e.tail = i;
    s.targetIndexed = true;
}

void Manager::UnlinkTarget(std::int32_t i) {
    Slot& s = S(i);
    if (!s.targetIndexed) return;
    // Needs the target the slot was linked under, so unlink before changing s.target. Removing the
    // only entry sets head to -1, and the key is then erased.
    PtrIndex::Ends* e = targets.Find(s.target);
    if (s.tPrev >= 0) S(s.tPrev).tNext = s.tNext; else if (e) e->head = s.tNext;
    if (s.tNext >= 0) S(s.tNext).tPrev = s.tPrev; else if (e) e->tail = s.tPrev;
    if (e && e->head < 0) targets.Erase(s.target);
    s.tPrev = s.tNext = -1;
    s.targetIndexed = false;
}

void Manager::LinkOwner(std::int32_t i) {
    Slot& s = S(i);
    // Unlike the target index, this one accepts nested tweens and has no flag against double
    // linking: a slot must be unlinked before it is linked again.
    if (!s.owner) return;
    Hook(s.owner->scene());
    PtrIndex::Ends& e = owners.Insert(s.owner);
    s.oPrev = e.tail;
    s.oNext = -1;
    if (e.tail >= 0) S(e.tail).oNext = i; else e.head = i;
    e.tail = i;
}

void Manager::UnlinkOwner(std::int32_t i) {
    Slot& s = S(i);
    if (!s.owner) return;
    PtrIndex::Ends* e = owners.Find(s.owner);
    if (s.oPrev >= 0) S(s.oPrev).oNext = s.oNext; else if (e) e->head = s.oNext;
    if (s.oNext >= 0) S(s.oNext).oPrev = s.oPrev; else if (e) e->tail = s.oPrev;
    if (e && e->head < 0) owners.Erase(s.owner);
    s.oPrev = s.oNext = -1;
}

void Manager::Hook(Scene& scene) {
    if (&scene == lastHook) return;
    lastHook = &scene;
    if (std::find(hooks.begin(), hooks.end(), &scene) != hooks.end()) return;
    hooks.push_back(&scene);
    // Both listeners share one token, so Unhook runs when the last of them is gone.
    auto token = std::make_shared<SceneToken>(&scene);
    scene.objectDestroyed.AddListener([token](GameObject& go) { M().OnObjectDestroyed(go); });
    scene.componentDestroyed.AddListener([token](Component& c) {
        // Targets are given as the widget's own type; with Component as a later base that differs.
        const void* whole = dynamic_cast<const void*>(&c);
        M().OnTargetDestroyed(&c);
        if (whole != &c) M().OnTargetDestroyed(whole);
    });
}

void Manager::Unhook(Scene* scene) {
    std::erase(hooks, scene);
    // Otherwise the shortcut in Hook would skip a new scene that reuses this address.
    if (lastHook == scene) lastHook = nullptr;
}

void Manager::OnObjectDestroyed(GameObject& go) {
    Scope scope(*this);
    for (;;) {
        // Looked up afresh on each pass, because KillTree unlinks entries and its kill callbacks
        // may change the list. The owner may belong to a nested tween, hence the climb to the
        // root.
        PtrIndex::Ends* e = owners.Find(&go);
        if (!e) break;
        std::int32_t root = e->head;
        while (S(root).parent >= 0) root = S(root).parent;
        KillTree(root);
    }
}

// A component that goes without its object: every tween writing to it goes, a nested one with its
// whole sequence. Rare, so a scan of the pool is fine (nested tweens are not in the target index).
void Manager::OnTargetDestroyed(const void* target) {
    Scope scope(*this);
    // The size is read again on each pass, since a kill callback can make tweens and grow the
    // pool.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        Slot& s = *slots[k];
        if (!s.alive || s.target != target) continue;
        std::int32_t root = static_cast<std::int32_t>(k);
        while (S(root).parent >= 0) root = S(root).parent;
        KillTree(root);
    }
}


// ---- controls

void Manager::KillTree(std::int32_t root) {
    // Works in three passes: flatten the tree into scratch, mark every slot dead and unlink it,
    // then run the kill callbacks. No callback can therefore reach a half-killed tree through a
    // handle. A callback that kills another tree stacks its list above this one and trims back to
    // its own base.
    const std::size_t base = scratch.size();
    scratch.emplace_back(root, 0);
    // The list grows while it is walked, so this goes by index: root 5 holding 6 and sequence 8,
    // which holds 9, gives 5, 6, 8, 9.
    for (std::size_t k = base; k < scratch.size(); ++k) {
        Slot& s = S(scratch[k].first);
        if (s.kind == Kind::Sequence) {
            for (const Item& it : s.items) {
                if (it.slot >= 0) scratch.emplace_back(it.slot, 0);
            }
        }
    }
    for (std::size_t k = base; k < scratch.size(); ++k) {
        const std::int32_t i = scratch[k].first;
        Slot& s = S(i);
        s.alive = false;
        // Generation 0 means "no tween" to Resolve, so the counter wraps to 1.
        if (++s.generation == 0) s.generation = 1;
        RemoveRoot(s);
        UnlinkTarget(i);
        UnlinkOwner(i);
        pending.push_back(i);
    }
    // The slots stay intact until released, so the kill callbacks can still run from them.
    for (std::size_t k = base; k < scratch.size(); ++k) {
        Slot& s = S(scratch[k].first);
        if (s.onKill) {
            // Moved to a local so the callable survives if its slot is released or reused while it
            // runs.
            TweenCallback cb = std::move(s.onKill);
            cb();
        }
    }
    scratch.resize(base);
}

bool Manager::Nested(const Slot& s, const char* what) {
    // Returns true when the caller must refuse the operation; the refusal happens every time, the
    // warning only once per process.
    if (s.parent < 0) return false;
    static bool warned = false;  // once: game code may do this every frame
    if (!warned) {
        warned = true;
        Log::Warn(std::string("tween: a nested tween cannot be ") + what + " on its own; use its sequence");
    }
    return true;
}

void Manager::Kill(std::int32_t i, bool complete) {
    Slot& s = S(i);
    if (Nested(s, "killed")) return;
    // Completing runs callbacks that may kill this tween, and its slot could then be reused; the
    // saved generation tells the two apart.
    const std::uint32_t gen = s.generation;
    if (complete && s.loops >= 0 && !s.isComplete) {
        Complete(i);
        if (!Alive(i, gen)) return;
    }
    KillTree(i);
}

void Manager::Complete(std::int32_t i) {
    Slot& s = S(i);
    if (Nested(s, "completed")) return;
    if (s.loops < 0 || s.isComplete) return;
    s.delayComplete = true;
    s.elapsedDelay = s.delay;
    const std::uint32_t gen = s.generation;
    if (!s.started) {
        Startup(i);
        if (!Alive(i, gen)) return;
    }
    // The duration is read after Startup because a speed-based tween only knows it once started.
    DoGoto(i, s.duration, s.loops, Mode::Jump);
}

void Manager::Rewind(std::int32_t i, bool includeDelay) {
    Slot& s = S(i);
    // A tween that never started has written no values, so there is nothing to put back.
    if (s.started) DoGoto(i, 0, 0, Mode::Rewind);
    Slot& r = S(i);
    if (!r.alive) return;
    r.isComplete = false;
    r.fresh = true;
    r.timeline = 0;
    r.timelineLoop = 0;
    if (includeDelay) {
        r.elapsedDelay = 0;
        // A delay of 0.3 has to run again, while a zero delay counts as done at once.
        r.delayComplete = r.delay <= 0;
    }
}

void Manager::Goto(std::int32_t i, double seconds, bool andPlay) {
    Slot& s = S(i);
    if (Nested(s, "moved")) return;
    const std::uint32_t gen = s.generation;
    s.delayComplete = true;
    s.elapsedDelay = s.delay;
    if (!s.started) {
        Startup(i);
        if (!Alive(i, gen)) return;
    }
    int loops;
    double pos;
    Split(s, seconds, loops, pos);
    // Set before DoGoto, so a callback that pauses or resumes the tween has the last word.
    s.playing = andPlay;
    DoGoto(i, pos, loops, Mode::Jump);
}


// ---- creation

std::int32_t Manager::Create(Kind kind, const void* target, GameObject* owner, float duration) {
    // Handle and the Access makers turn -1 into an empty handle, on which every call does nothing.
    if (owner && owner->IsDestroyed()) return -1;  // it is on its way out; the tween would die unseen
    const std::int32_t i = Alloc(kind);
    Slot& s = S(i);
    // A negative duration becomes 0.
    s.duration = std::max(0.0f, duration);
    s.target = target;
    s.owner = owner;
    // Both link calls read the target and owner from the slot, so those must be set first.
    LinkTarget(i);
    LinkOwner(i);
    return i;
}
SceneToken::~SceneToken() { M().Unhook(scene); }

Manager& M() {
    // Never destroyed: scenes that outlive static destruction may still report to it.
    static Manager* m = new Manager();
    return *m;
}

Tween Manager::Handle(std::int32_t i) { return Access::MakeTween(i); }

}  // namespace engine::tween_detail
