#pragma once
// The pool of tween slots, the indices by target and owner, and the operations every file of the tween
// module shares. Manager.cpp: pool, indices, callbacks, controls; Playback.cpp: the frame update and
// time; TweenKinds.cpp: starting and applying each kind's values; Sequence.cpp: the timeline.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/internal/PtrIndex.h"
#include "engine/tween/internal/Slot.h"

namespace engine {
class Scene;
}

namespace engine::tween_detail {

class Manager;
Manager& M();

// Lives inside a scene's objectDestroyed listener; when the scene (and so the listener) goes, the
// manager forgets the scene, so a later scene at the same address gets a listener of its own.
struct SceneToken {
    Scene* scene;
    explicit SceneToken(Scene* s) : scene(s) {}
    SceneToken(const SceneToken&) = delete;
    SceneToken& operator=(const SceneToken&) = delete;
    ~SceneToken();
};

class Manager {
public:
    std::vector<std::unique_ptr<Slot>> slots;
    std::vector<std::int32_t> freeList;
    std::vector<std::int32_t> pending;  // killed, released once no tween code is on the stack
    std::vector<std::int32_t> roots;    // top-level tweens in creation order; -1 marks a removed one
    std::size_t rootHoles = 0;
    PtrIndex targets;
    PtrIndex owners;
    std::vector<std::pair<std::int32_t, std::uint32_t>> scratch;  // a stack of (slot, generation) lists
    std::vector<Scene*> hooks;
    Scene* lastHook = nullptr;
    int depth = 0;
    bool updating = false;
    std::uint32_t rng = 0x9E3779B9u;
    // What every slot holds before it is used (Tweens::Reserve raises them): key points and path lengths,
    // and sequence steps.
    std::size_t warmPoints = kWarmPoints, warmTimes = kWarmPoints, warmItems = 0;

    struct Scope {
        Manager& m;
        explicit Scope(Manager& mm) : m(mm) { ++m.depth; }
        ~Scope() {
            if (--m.depth == 0) m.Flush();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    Slot& S(std::int32_t i) { return *slots[static_cast<std::size_t>(i)]; }

    Slot* Resolve(std::uint32_t index, std::uint32_t generation) {
        if (generation == 0 || index >= slots.size()) return nullptr;
        Slot& s = *slots[index];
        return s.alive && s.generation == generation ? &s : nullptr;
    }
    bool Alive(std::int32_t i, std::uint32_t gen) {
        Slot& s = S(i);
        return s.alive && s.generation == gen;
    }

    float Random(float a, float b) {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return a + (b - a) * (static_cast<float>(rng >> 8) / static_cast<float>(1u << 24));
    }

    // Runs `fn` on every live top-level tween of `target` (or of all when null), in creation order.
    template <class Fn>
    int ForTarget(const void* target, Fn fn) {
        Scope scope(*this);
        const std::size_t base = scratch.size();
        if (target) {
            PtrIndex::Ends* e = targets.Find(target);
            for (std::int32_t i = e ? e->head : -1; i >= 0; i = S(i).tNext) scratch.emplace_back(i, S(i).generation);
        } else {
            for (std::int32_t i : roots) {
                if (i >= 0) scratch.emplace_back(i, S(i).generation);
            }
        }
        const std::size_t end = scratch.size();
        int n = 0;
        for (std::size_t k = base; k < end; ++k) {
            auto [i, gen] = scratch[k];
            if (!Alive(i, gen)) continue;
            fn(i);
            ++n;
        }
        scratch.resize(base);
        return n;
    }

    Tween Handle(std::int32_t i);

    // Pool.
    void Flush();
    void Release(std::int32_t i);
    std::int32_t Alloc(Kind kind);
    void Warm(Slot& s) const;
    void CompactRoots();
    void RemoveRoot(Slot& s);

    // Indices.
    void LinkTarget(std::int32_t i);
    void UnlinkTarget(std::int32_t i);
    void LinkOwner(std::int32_t i);
    void UnlinkOwner(std::int32_t i);
    void Hook(Scene& scene);
    void Unhook(Scene* scene);
    void OnObjectDestroyed(GameObject& go);
    void OnTargetDestroyed(const void* target);

    // Callbacks.
    bool Fire(std::int32_t i, TweenCallback Slot::* member);

    // Time.
    float EaseOf(Slot& s, float t);
    void Advance(std::int32_t i, double delta);
    void DoGoto(std::int32_t i, double toPos, int toLoops, Mode mode);
    static void Split(const Slot& s, double full, int& loops, double& pos);
    void GotoChild(std::int32_t c, double full, Mode mode);

    // Start-up.
    void Startup(std::int32_t i);
    void StartLerp(Slot& s);
    void StartPath(Slot& s);
    static Vec3 PathPoint(const Slot& s, std::size_t seg, float t);
    static Vec3 PathAt(const Slot& s, float u);

    // Applying values.
    void ApplyValue(Slot& s);
    void ApplySequence(std::int32_t i, Mode mode);
    bool RunCycle(std::int32_t i, double from, double to, bool cbs, Mode mode);
    bool FireItem(std::int32_t i, std::size_t k);

    // Controls.
    void KillTree(std::int32_t root);
    bool Nested(const Slot& s, const char* what);
    void Kill(std::int32_t i, bool complete);
    void Complete(std::int32_t i);
    void Rewind(std::int32_t i, bool includeDelay);
    void Goto(std::int32_t i, double seconds, bool andPlay);
    void Prefetch(std::int32_t i) const;
    void Update(float dt, float unscaledDt);

    // Creation.
    std::int32_t Create(Kind kind, const void* target, GameObject* owner, float duration);
};

struct Access {
    static Tween MakeTween(std::int32_t i) {
        return i < 0 ? Tween{} : Tween(static_cast<std::uint32_t>(i), M().S(i).generation);
    }
    static Sequence MakeSequence(std::int32_t i) {
        return i < 0 ? Sequence{} : Sequence(static_cast<std::uint32_t>(i), M().S(i).generation);
    }
    template <class H>
    static Slot* Get(const H& h) {
        return M().Resolve(h._index, h._generation);
    }
    template <class H>
    static std::int32_t Index(const H& h) {
        return static_cast<std::int32_t>(h._index);
    }
};

}  // namespace engine::tween_detail
