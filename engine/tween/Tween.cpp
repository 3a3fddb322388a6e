#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Scene.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace tween_detail {
namespace {

// Summed frame steps drift by a few ulps; a loop that is this close to its end counts as ended.
constexpr double kEps = Time::kReachEpsilon;
// Key points a fresh slot reserves: enough for punches and shakes of up to 16 steps.
constexpr std::size_t kWarmPoints = 16;
// How far ahead the update loop asks for slots, and how much of each (the fields a step reads).
constexpr std::size_t kPrefetchAhead = 6;

enum class Kind : std::uint8_t { Lerp, Vibrate, Path, Sequence };
// Update: normal play. Jump: Complete/Goto (OnUpdate and OnComplete, no loop steps, no sequence
// callbacks). Rewind: silent.
enum class Mode : std::uint8_t { Update, Jump, Rewind };

struct Item {
    double at = 0;
    double end = 0;
    std::int32_t slot = -1;  // nested tween, or -1 for a callback
    TweenCallback callback;
};

struct Slot {
    std::uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Lerp;
    std::int32_t parent = -1;
    std::int32_t rootPos = -1;

    const void* target = nullptr;
    bool targetIndexed = false;
    std::int32_t tPrev = -1, tNext = -1;
    GameObject* owner = nullptr;
    std::int32_t oPrev = -1, oNext = -1;

    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    EaseCurve customEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0;
    float timeScale = 1;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;

    bool playing = true;
    bool delayComplete = true;
    bool started = false;
    bool startFired = false;
    bool isComplete = false;
    float duration = 0;  // one loop
    double elapsedDelay = 0;
    double position = 0;  // within the current loop
    int completedLoops = 0;

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Values.
    Getter getter;
    Setter setter;
    SmallFunction<void(float), kTweenCallbackBytes> rotationSetter;
    Val4 start, end, change, given;
    int count = 1;
    bool isInt = false;
    bool hasStart = false;
    bool isRotation = false;
    RotateMode rotateMode = RotateMode::Fast;
    // Vibrate: offsets and cumulative segment ends (fractions). Path: points and cumulative lengths.
    std::vector<Vec3> points;
    std::vector<float> times;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    bool orient = false;
    float lookAhead = 0.01f;
    PathAxis axis = PathAxis::Right;

    // Sequence.
    std::vector<Item> items;
    double lastInsert = 0;
    double timeline = 0;    // applied position of the timeline within the displayed loop
    int timelineLoop = 0;   // loop the timeline belongs to
    bool fresh = true;      // nothing applied yet in this cycle: callbacks at its very start still due
};

// A step reads a slot up to its start and end values (about 800 bytes); the key points after them rarely.
constexpr std::size_t kPrefetchLines = 13;
static_assert(sizeof(Slot) >= kPrefetchLines * 64);

template <std::size_t... L>
void PrefetchLines(const char* p, std::index_sequence<L...>) {
    (Prefetch(p + L * 64), ...);
}

/// Pointer -> first and last slot of an intrusive list; open addressing with backward-shift deletion,
/// so it only allocates when it grows.
class PtrIndex {
public:
    struct Ends {
        std::int32_t head = -1, tail = -1;
    };
    Ends* Find(const void* key) {
        if (_entries.empty()) return nullptr;
        for (std::size_t i = Hash(key);; i = (i + 1) & _mask) {
            Entry& e = _entries[i];
            if (!e.key) return nullptr;
            if (e.key == key) return &e.ends;
        }
    }
    Ends& Insert(const void* key) {
        if ((_count + 1) * 2 > _entries.size()) Grow();
        for (std::size_t i = Hash(key);; i = (i + 1) & _mask) {
            Entry& e = _entries[i];
            if (e.key == key) return e.ends;
            if (!e.key) {
                e.key = key;
                e.ends = {};
                ++_count;
                return e.ends;
            }
        }
    }
    void Erase(const void* key) {
        if (_entries.empty()) return;
        std::size_t i = Hash(key);
        for (;; i = (i + 1) & _mask) {
            if (!_entries[i].key) return;
            if (_entries[i].key == key) break;
        }
        // Shift later members of the cluster back so lookups never meet a false gap.
        for (std::size_t j = (i + 1) & _mask;; j = (j + 1) & _mask) {
            if (!_entries[j].key) break;
            std::size_t home = Hash(_entries[j].key);
            bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (between) continue;
            _entries[i] = _entries[j];
            i = j;
        }
        _entries[i] = {};
        --_count;
    }
    void Reserve(std::size_t keys) {
        while (keys * 2 > _entries.size()) Grow();
    }

private:
    struct Entry {
        const void* key = nullptr;
        Ends ends;
    };
    std::size_t Hash(const void* p) const {
        auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x) & _mask;
    }
    void Grow() {
        std::vector<Entry> old;
        old.swap(_entries);
        _entries.assign(old.empty() ? 64 : old.size() * 2, Entry{});
        _mask = _entries.size() - 1;
        _count = 0;
        for (const Entry& e : old) {
            if (e.key) Insert(e.key) = e.ends;
        }
    }
    std::vector<Entry> _entries;
    std::size_t _mask = 0;
    std::size_t _count = 0;
};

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

    // ---- pool -------------------------------------------------------------------------------------

    void Flush() {
        for (std::int32_t i : pending) Release(i);
        pending.clear();
        if (!updating && rootHoles > 64 && rootHoles * 2 > roots.size()) CompactRoots();
    }

    void Release(std::int32_t i) {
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

    std::int32_t Alloc(Kind kind) {
        if (freeList.empty() && depth == 0) Flush();
        std::int32_t i;
        if (freeList.empty()) {
            slots.push_back(std::make_unique<Slot>());
            // Punches and shakes keep their key points here; a slot reserves them once when it is made,
            // so a hit's squash on a recycled slot does not allocate mid-battle.
            slots.back()->points.reserve(kWarmPoints);
            slots.back()->times.reserve(kWarmPoints);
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
        s.rootPos = static_cast<std::int32_t>(roots.size());
        roots.push_back(i);
        return i;
    }

    void CompactRoots() {
        std::size_t w = 0;
        for (std::int32_t i : roots) {
            if (i < 0) continue;
            S(i).rootPos = static_cast<std::int32_t>(w);
            roots[w++] = i;
        }
        roots.resize(w);
        rootHoles = 0;
    }

    void RemoveRoot(Slot& s) {
        if (s.rootPos < 0) return;
        roots[static_cast<std::size_t>(s.rootPos)] = -1;
        s.rootPos = -1;
        ++rootHoles;
    }

    // ---- indices ----------------------------------------------------------------------------------

    void LinkTarget(std::int32_t i) {
        Slot& s = S(i);
        if (!s.target || s.targetIndexed || s.parent >= 0) return;
        PtrIndex::Ends& e = targets.Insert(s.target);
        s.tPrev = e.tail;
        s.tNext = -1;
        if (e.tail >= 0) S(e.tail).tNext = i; else e.head = i;
        e.tail = i;
        s.targetIndexed = true;
    }
    void UnlinkTarget(std::int32_t i) {
        Slot& s = S(i);
        if (!s.targetIndexed) return;
        PtrIndex::Ends* e = targets.Find(s.target);
        if (s.tPrev >= 0) S(s.tPrev).tNext = s.tNext; else if (e) e->head = s.tNext;
        if (s.tNext >= 0) S(s.tNext).tPrev = s.tPrev; else if (e) e->tail = s.tPrev;
        if (e && e->head < 0) targets.Erase(s.target);
        s.tPrev = s.tNext = -1;
        s.targetIndexed = false;
    }
    void LinkOwner(std::int32_t i) {
        Slot& s = S(i);
        if (!s.owner) return;
        Hook(s.owner->scene());
        PtrIndex::Ends& e = owners.Insert(s.owner);
        s.oPrev = e.tail;
        s.oNext = -1;
        if (e.tail >= 0) S(e.tail).oNext = i; else e.head = i;
        e.tail = i;
    }
    void UnlinkOwner(std::int32_t i) {
        Slot& s = S(i);
        if (!s.owner) return;
        PtrIndex::Ends* e = owners.Find(s.owner);
        if (s.oPrev >= 0) S(s.oPrev).oNext = s.oNext; else if (e) e->head = s.oNext;
        if (s.oNext >= 0) S(s.oNext).oPrev = s.oPrev; else if (e) e->tail = s.oPrev;
        if (e && e->head < 0) owners.Erase(s.owner);
        s.oPrev = s.oNext = -1;
    }

    void Hook(Scene& scene) {
        if (&scene == lastHook) return;
        lastHook = &scene;
        if (std::find(hooks.begin(), hooks.end(), &scene) != hooks.end()) return;
        hooks.push_back(&scene);
        auto token = std::make_shared<SceneToken>(&scene);
        scene.objectDestroyed.AddListener([token](GameObject& go) { M().OnObjectDestroyed(go); });
        scene.componentDestroyed.AddListener([token](Component& c) {
            // Targets are given as the widget's own type; with Component as a later base that differs.
            const void* whole = dynamic_cast<const void*>(&c);
            M().OnTargetDestroyed(&c);
            if (whole != &c) M().OnTargetDestroyed(whole);
        });
    }
    void Unhook(Scene* scene) {
        std::erase(hooks, scene);
        if (lastHook == scene) lastHook = nullptr;
    }

    void OnObjectDestroyed(GameObject& go) {
        Scope scope(*this);
        for (;;) {
            PtrIndex::Ends* e = owners.Find(&go);
            if (!e) break;
            std::int32_t root = e->head;
            while (S(root).parent >= 0) root = S(root).parent;
            KillTree(root);
        }
    }

    // A component that goes without its object: every tween writing to it goes, a nested one with its
    // whole sequence. Rare, so a scan of the pool is fine (nested tweens are not in the target index).
    void OnTargetDestroyed(const void* target) {
        Scope scope(*this);
        for (std::size_t k = 0; k < slots.size(); ++k) {
            Slot& s = *slots[k];
            if (!s.alive || s.target != target) continue;
            std::int32_t root = static_cast<std::int32_t>(k);
            while (S(root).parent >= 0) root = S(root).parent;
            KillTree(root);
        }
    }

    // ---- callbacks --------------------------------------------------------------------------------

    // The callback is moved out while it runs, so it may kill its tween or replace itself.
    bool Fire(std::int32_t i, TweenCallback Slot::* member) {
        Slot& s = S(i);
        if (!(s.*member)) return true;
        std::uint32_t gen = s.generation;
        TweenCallback cb = std::move(s.*member);
        cb();
        if (!Alive(i, gen)) return false;
        if (!(s.*member)) s.*member = std::move(cb);
        return true;
    }

    // ---- time -------------------------------------------------------------------------------------

    float EaseOf(Slot& s, float t) {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        if (s.customEase) return s.customEase(t);
        return EvaluateEase(s.ease, t, s.overshoot, s.period);
    }

    void Advance(std::int32_t i, double delta) {
        Slot& s = S(i);
        std::uint32_t gen = s.generation;
        if (!s.delayComplete) {
            s.elapsedDelay += delta;
            if (s.elapsedDelay + kEps < s.delay) return;
            delta = std::max(0.0, s.elapsedDelay - s.delay);
            s.elapsedDelay = s.delay;
            s.delayComplete = true;
        }
        if (!s.started) {
            Startup(i);
            if (!Alive(i, gen)) return;
        }
        double toPos = s.position;
        int toLoops = s.completedLoops;
        const double d = s.duration;
        if (d <= 0) {
            toPos = 0;
            toLoops = s.loops < 0 ? s.completedLoops + 1 : s.loops;
        } else {
            if (toPos >= d && toLoops > 0) toPos = 0;  // parked on a loop's end: the next loop starts here
            toPos += delta;
            while (toPos + kEps >= d && (s.loops < 0 || toLoops < s.loops)) {
                toPos -= d;
                ++toLoops;
            }
            if (toPos < 0) toPos = 0;
            if (s.loops >= 0 && toLoops >= s.loops) toPos = d;
        }
        DoGoto(i, toPos, toLoops, Mode::Update);
    }

    void DoGoto(std::int32_t i, double toPos, int toLoops, Mode mode) {
        Slot& s = S(i);
        const std::uint32_t gen = s.generation;
        if (!s.started) {
            if (mode == Mode::Rewind) return;
            Startup(i);
            if (!Alive(i, gen)) return;
        }
        if (!s.startFired && mode != Mode::Rewind) {
            s.startFired = true;
            if (!Fire(i, &Slot::onStart)) return;
        }
        const int prevLoops = s.completedLoops;
        const bool wasComplete = s.isComplete;
        if (s.loops >= 0) {
            toLoops = std::min(toLoops, s.loops);
            s.isComplete = toLoops == s.loops;
        } else {
            s.isComplete = false;
        }
        const int steps = mode == Mode::Update && toLoops > prevLoops ? toLoops - prevLoops : 0;
        s.completedLoops = toLoops;
        s.position = toPos;
        if (s.position > s.duration) {
            s.position = s.duration;
        } else if (s.position <= 0) {
            s.position = s.completedLoops > 0 || s.isComplete ? s.duration : 0;
        }
        if (s.kind == Kind::Sequence) {
            ApplySequence(i, mode);
        } else {
            ApplyValue(s);
        }
        if (!Alive(i, gen) || mode == Mode::Rewind) return;
        if (!Fire(i, &Slot::onUpdate)) return;
        for (int k = 0; k < steps; ++k) {
            if (!Fire(i, &Slot::onStepComplete)) return;
        }
        if (s.isComplete && !wasComplete && !Fire(i, &Slot::onComplete)) return;
        if (s.parent < 0 && s.isComplete && s.autoKill) KillTree(i);
    }

    // Converts a time on the whole timeline (loops included) to loops and position.
    static void Split(const Slot& s, double full, int& loops, double& pos) {
        const int total = s.loops < 0 ? std::numeric_limits<int>::max() : s.loops;
        if (s.duration <= 0) {
            loops = full < 0 ? 0 : total;
            pos = 0;
            return;
        }
        if (full < 0) full = 0;
        if (s.loops >= 0 && full + kEps >= s.duration * s.loops) {
            loops = s.loops;
            pos = s.duration;
            return;
        }
        double n = std::floor(full / s.duration);
        pos = full - n * s.duration;
        if (pos + kEps >= s.duration) {
            n += 1;
            pos = 0;
        }
        if (pos < 0) pos = 0;
        loops = static_cast<int>(std::min<double>(n, total));
        if (loops > 0 && pos <= 0) pos = s.duration;
    }

    void GotoChild(std::int32_t c, double full, Mode mode) {
        Slot& s = S(c);
        int loops;
        double pos;
        Split(s, full, loops, pos);
        if (s.started && loops == s.completedLoops && pos == s.position) return;
        DoGoto(c, pos, loops, mode);
    }

    // ---- start-up ---------------------------------------------------------------------------------

    void Startup(std::int32_t i) {
        Slot& s = S(i);
        s.started = true;
        switch (s.kind) {
            case Kind::Lerp: StartLerp(s); break;
            case Kind::Vibrate:
                if (s.getter) s.start = s.getter();
                break;
            case Kind::Path: StartPath(s); break;
            case Kind::Sequence:
                std::stable_sort(s.items.begin(), s.items.end(),
                                 [](const Item& a, const Item& b) { return a.at < b.at; });
                break;
        }
    }

    void StartLerp(Slot& s) {
        if (!s.hasStart && s.getter) s.start = s.getter();
        float len2 = 0;
        for (int c = 0; c < s.count; ++c) {
            if (s.isRotation && s.rotateMode == RotateMode::LocalAxisAdd) {
                s.end.v[c] = s.start.v[c] + s.given.v[c];
            } else {
                s.end.v[c] = s.relative ? s.start.v[c] + s.given.v[c] : s.given.v[c];
            }
            float ch = s.end.v[c] - s.start.v[c];
            if (s.isRotation && s.rotateMode == RotateMode::Fast) ch = std::remainder(ch, 360.0f);
            s.change.v[c] = ch;
            len2 += ch * ch;
        }
        if (s.speedBased) s.duration = s.duration > 0 ? std::sqrt(len2) / s.duration : 0;
    }

    void StartPath(Slot& s) {
        if (s.getter) {
            Val4 p = s.getter();
            s.points[0] = Vec3{p.v[0], p.v[1], p.v[2]};
        }
        const std::size_t m = s.points.size();
        const int res = s.pathType == PathType::Linear ? 1 : std::max(1, s.resolution);
        s.times.clear();
        s.times.push_back(0);
        if (m >= 2) {
            Vec3 prev = s.points[0];
            float sum = 0;
            for (std::size_t seg = 0; seg + 1 < m; ++seg) {
                for (int k = 1; k <= res; ++k) {
                    Vec3 p = PathPoint(s, seg, static_cast<float>(k) / static_cast<float>(res));
                    sum += Vec3::Distance(prev, p);
                    s.times.push_back(sum);
                    prev = p;
                }
            }
        }
        if (s.speedBased) s.duration = s.duration > 0 ? s.times.back() / s.duration : 0;
    }

    static Vec3 PathPoint(const Slot& s, std::size_t seg, float t) {
        const std::vector<Vec3>& p = s.points;
        const std::size_t m = p.size();
        const Vec3& p1 = p[seg];
        const Vec3& p2 = p[seg + 1];
        if (s.pathType == PathType::Linear) return Vec3::Lerp(p1, p2, t);
        // Missing neighbours at the ends are mirrored, so the curve leaves and arrives straight.
        Vec3 p0 = seg > 0 ? p[seg - 1] : p1 + (p1 - p2);
        Vec3 p3 = seg + 2 < m ? p[seg + 2] : p2 + (p2 - p1);
        float t2 = t * t, t3 = t2 * t;
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
               0.5f;
    }

    static Vec3 PathAt(const Slot& s, float u) {
        const std::size_t m = s.points.size();
        if (m < 2 || u <= 0) return s.points[0];
        if (u >= 1) return s.points[m - 1];
        const int res = s.pathType == PathType::Linear ? 1 : std::max(1, s.resolution);
        const std::size_t segs = m - 1;
        const float total = s.times.back();
        double param;
        if (total <= 0) {
            param = static_cast<double>(u) * static_cast<double>(segs);
        } else {
            const float len = u * total;
            auto it = std::upper_bound(s.times.begin(), s.times.end(), len);
            std::size_t k = static_cast<std::size_t>(it - s.times.begin());
            k = k == 0 ? 0 : k - 1;
            if (k + 1 >= s.times.size()) k = s.times.size() - 2;
            const float a = s.times[k], b = s.times[k + 1];
            const float f = b > a ? (len - a) / (b - a) : 0;
            param = (static_cast<double>(k) + f) / res;
        }
        std::size_t seg = static_cast<std::size_t>(param);
        if (seg >= segs) seg = segs - 1;
        return PathPoint(s, seg, static_cast<float>(param - static_cast<double>(seg)));
    }

    // ---- applying values --------------------------------------------------------------------------

    void ApplyValue(Slot& s) {
        const bool inverse = s.loopType == LoopType::Yoyo &&
                             (s.position < s.duration ? s.completedLoops % 2 != 0 : s.completedLoops % 2 == 0);
        const double t = inverse ? s.duration - s.position : s.position;
        float frac = s.duration > 0 ? static_cast<float>(t / s.duration) : (inverse ? 0.0f : 1.0f);
        frac = std::clamp(frac, 0.0f, 1.0f);
        int inc = 0;
        if (s.loopType == LoopType::Incremental) {
            inc = s.position >= s.duration && s.completedLoops > 0 ? s.completedLoops - 1 : s.completedLoops;
        }
        Val4 out;
        switch (s.kind) {
            case Kind::Lerp: {
                if (frac >= 1) {
                    out = s.end;
                } else if (frac <= 0) {
                    out = s.start;
                } else {
                    const float e = EaseOf(s, frac);
                    for (int c = 0; c < s.count; ++c) out.v[c] = s.start.v[c] + s.change.v[c] * e;
                }
                if (inc > 0) {
                    for (int c = 0; c < s.count; ++c) {
                        double off = static_cast<double>(s.change.v[c]) * inc;
                        // Endless spins would lose precision; whole turns change nothing on screen.
                        if (s.isRotation) off = std::fmod(off, 360.0);
                        out.v[c] = static_cast<float>(static_cast<double>(out.v[c]) + off);
                    }
                }
                break;
            }
            case Kind::Vibrate: {
                out = s.start;
                if (frac > 0 && frac < 1 && !s.times.empty()) {
                    auto it = std::upper_bound(s.times.begin(), s.times.end(), frac);
                    std::size_t k = static_cast<std::size_t>(it - s.times.begin());
                    if (k >= s.times.size()) k = s.times.size() - 1;
                    const float a = k > 0 ? s.times[k - 1] : 0.0f;
                    const float b = s.times[k];
                    const float e = EaseOf(s, b > a ? (frac - a) / (b - a) : 1.0f);
                    const Vec3 from = k > 0 ? s.points[k - 1] : Vec3{};
                    const Vec3 off = Vec3::Lerp(from, s.points[k], e);
                    const float o[3] = {off.x, off.y, off.z};
                    for (int c = 0; c < s.count && c < 3; ++c) out.v[c] += o[c];
                }
                break;
            }
            case Kind::Path: {
                const float u = frac >= 1 ? 1.0f : EaseOf(s, frac);
                const Vec3 p = PathAt(s, u);
                out = Val4{{p.x, p.y, p.z, 0}};
                if (s.orient && s.rotationSetter) {
                    Vec3 dir = PathAt(s, std::min(1.0f, u + s.lookAhead)) - p;
                    if (dir.xy().SqrLength() < 1e-12f) dir = p - PathAt(s, std::max(0.0f, u - s.lookAhead));
                    if (dir.xy().SqrLength() >= 1e-12f) {
                        float angle = std::atan2(dir.y, dir.x) * kRad2Deg;
                        if (s.axis == PathAxis::Up) angle -= 90;
                        s.rotationSetter(angle);
                    }
                }
                break;
            }
            case Kind::Sequence: return;
        }
        if (s.isInt || s.snapping) {
            for (int c = 0; c < s.count; ++c) out.v[c] = std::nearbyint(out.v[c]);  // half to even
        }
        if (s.setter) s.setter(out);
    }

    // Moves the sequence's timeline to its current loop and position, running what lies in between.
    void ApplySequence(std::int32_t i, Mode mode) {
        Slot& s = S(i);
        const std::uint32_t gen = s.generation;
        const bool cbs = mode == Mode::Update;
        const double d = s.duration;
        const int shown = s.position >= d && s.completedLoops > 0 ? s.completedLoops - 1 : s.completedLoops;
        if (shown < s.timelineLoop) {
            s.timelineLoop = shown;  // jumped back (rewind, restart, goto)
        } else {
            bool first = true;
            while (s.timelineLoop < shown) {
                if (mode != Mode::Update && !first) {
                    s.timelineLoop = shown;
                    break;
                }
                first = false;
                const bool inv = s.loopType == LoopType::Yoyo && s.timelineLoop % 2 == 1;
                const double endOfCycle = inv ? 0 : d;
                if (!RunCycle(i, s.timeline, endOfCycle, cbs, mode)) return;
                s.timeline = endOfCycle;
                ++s.timelineLoop;
                if (s.loopType != LoopType::Yoyo) {
                    if (!RunCycle(i, d, 0, false, Mode::Rewind)) return;
                    s.timeline = 0;
                    s.fresh = true;
                }
            }
        }
        const bool inv = s.loopType == LoopType::Yoyo && shown % 2 == 1;
        double target = inv ? d - s.position : s.position;
        if (d > 0 && (s.ease != Ease::Linear || s.customEase)) target = d * EaseOf(s, static_cast<float>(target / d));
        if (!RunCycle(i, s.timeline, target, cbs, mode)) return;
        if (Alive(i, gen)) s.timeline = target;
    }

    // Runs the timeline from `from` to `to` (either way): nested tweens follow, callbacks passed fire.
    bool RunCycle(std::int32_t i, double from, double to, bool cbs, Mode mode) {
        Slot& s = S(i);
        const std::uint32_t gen = s.generation;
        const bool includeFrom = s.fresh;
        s.fresh = false;
        const std::size_t n = s.items.size();
        if (to >= from) {
            for (std::size_t k = 0; k < n; ++k) {
                Item& it = s.items[k];
                // Times within kEps count as reached, as loop ends do; the same slack on `from` keeps a
                // callback from firing twice.
                if (it.slot < 0) {
                    const bool after = includeFrom ? it.at >= from : it.at > from + kEps;
                    if (cbs && it.callback && after && it.at <= to + kEps) {
                        if (!FireItem(i, k)) return false;
                    }
                    continue;
                }
                if (it.at > to + kEps || it.end < from) continue;
                GotoChild(it.slot, to - it.at, mode);
                if (!Alive(i, gen)) return false;
            }
        } else {
            for (std::size_t k = n; k-- > 0;) {
                Item& it = s.items[k];
                if (it.slot < 0) {
                    if (cbs && it.callback && it.at < from - kEps && it.at >= to - kEps) {
                        if (!FireItem(i, k)) return false;
                    }
                    continue;
                }
                if (it.at > from || it.end < to) continue;
                GotoChild(it.slot, to - it.at, mode);
                if (!Alive(i, gen)) return false;
            }
        }
        return true;
    }

    bool FireItem(std::int32_t i, std::size_t k) {
        const std::uint32_t gen = S(i).generation;
        TweenCallback cb = std::move(S(i).items[k].callback);
        cb();
        if (!Alive(i, gen)) return false;
        S(i).items[k].callback = std::move(cb);
        return true;
    }

    // ---- controls ---------------------------------------------------------------------------------

    void KillTree(std::int32_t root) {
        const std::size_t base = scratch.size();
        scratch.emplace_back(root, 0);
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
                TweenCallback cb = std::move(s.onKill);
                cb();
            }
        }
        scratch.resize(base);
    }

    bool Nested(const Slot& s, const char* what) {
        if (s.parent < 0) return false;
        static bool warned = false;  // once: game code may do this every frame
        if (!warned) {
            warned = true;
            Log::Warn(std::string("tween: a nested tween cannot be ") + what + " on its own; use its sequence");
        }
        return true;
    }

    void Kill(std::int32_t i, bool complete) {
        Slot& s = S(i);
        if (Nested(s, "killed")) return;
        const std::uint32_t gen = s.generation;
        if (complete && s.loops >= 0 && !s.isComplete) {
            Complete(i);
            if (!Alive(i, gen)) return;
        }
        KillTree(i);
    }

    void Complete(std::int32_t i) {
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
        DoGoto(i, s.duration, s.loops, Mode::Jump);
    }

    void Rewind(std::int32_t i, bool includeDelay) {
        Slot& s = S(i);
        if (s.started) DoGoto(i, 0, 0, Mode::Rewind);
        Slot& r = S(i);
        if (!r.alive) return;
        r.isComplete = false;
        r.fresh = true;
        r.timeline = 0;
        r.timelineLoop = 0;
        if (includeDelay) {
            r.elapsedDelay = 0;
            r.delayComplete = r.delay <= 0;
        }
    }

    void Goto(std::int32_t i, double seconds, bool andPlay) {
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
        s.playing = andPlay;
        DoGoto(i, pos, loops, Mode::Jump);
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

    void Prefetch(std::int32_t i) const {
        if (i < 0) return;
        const char* p = reinterpret_cast<const char*>(slots[static_cast<std::size_t>(i)].get());
        PrefetchLines(p, std::make_index_sequence<kPrefetchLines>{});
    }

    void Update(float dt, float unscaledDt) {
        if (updating) {
            Log::Warn("tween: Tweens::Update called from inside a tween callback; ignored");
            return;
        }
        Scope scope(*this);
        updating = true;
        const std::size_t n = roots.size();
        for (std::size_t k = 0; k < n; ++k) {
            // Slots live apart on the heap and thousands update a frame: ask for the next ones early.
            if (k + kPrefetchAhead < n) Prefetch(roots[k + kPrefetchAhead]);
            const std::int32_t i = roots[k];
            if (i < 0) continue;
            Slot& s = S(i);
            if (!s.alive || !s.playing || s.isComplete) continue;
            const double delta = static_cast<double>(s.ignoreTimeScale ? unscaledDt : dt) * s.timeScale;
            Advance(i, delta);
        }
        updating = false;
        if (rootHoles) CompactRoots();
    }

    // ---- creation ---------------------------------------------------------------------------------

    std::int32_t Create(Kind kind, const void* target, GameObject* owner, float duration) {
        if (owner && owner->IsDestroyed()) return -1;  // it is on its way out; the tween would die unseen
        const std::int32_t i = Alloc(kind);
        Slot& s = S(i);
        s.duration = std::max(0.0f, duration);
        s.target = target;
        s.owner = owner;
        LinkTarget(i);
        LinkOwner(i);
        return i;
    }

    Tween Handle(std::int32_t i);
};

SceneToken::~SceneToken() { M().Unhook(scene); }

Manager& M() {
    // Never destroyed: scenes that outlive static destruction may still report to it.
    static Manager* m = new Manager();
    return *m;
}

}  // namespace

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

Tween Manager::Handle(std::int32_t i) { return Access::MakeTween(i); }

Tween CreateLerp(LerpSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Lerp, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.start = desc.start;
    s.given = desc.end;
    s.count = desc.count;
    s.isInt = desc.isInt;
    s.hasStart = desc.hasStart;
    s.isRotation = desc.isRotation;
    s.rotateMode = desc.rotateMode;
    return m.Handle(i);
}

namespace {
Vec3 ClampMagnitude(const Vec3& v, float max) {
    const float len = v.Length();
    return len > max && len > 0 ? v * (max / len) : v;
}
}  // namespace

Tween CreateVibrate(VibrateSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Vibrate, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.count = desc.count;
    s.snapping = desc.snapping;
    const float dur = s.duration;
    int n = static_cast<int>(static_cast<float>(desc.vibrato) * dur);
    if (n < 2) n = 2;
    // Segment lengths: equal, or growing towards the end when the motion fades out (a punch always does).
    float sum = 0;
    for (int k = 0; k < n; ++k) {
        const bool growing = !desc.shake || desc.fadeOut;
        sum += growing ? static_cast<float>(k + 1) / static_cast<float>(n) : 1.0f / static_cast<float>(n);
        s.times.push_back(sum);
    }
    for (float& t : s.times) t /= sum;
    s.times.back() = 1;
    if (desc.shake) {
        Vec3 strength = desc.amount;
        strength.z = 0;  // shakes stay in the plane
        float magnitude = strength.Length();
        const float decay = magnitude / static_cast<float>(n);
        float angle = m.Random(0, 360);
        for (int k = 0; k < n; ++k) {
            if (k == n - 1) {
                s.points.emplace_back();
                break;
            }
            if (k > 0) angle = angle - 180 + m.Random(-desc.randomness, desc.randomness);
            const Vec3 to{std::cos(angle * kDeg2Rad) * magnitude, std::sin(angle * kDeg2Rad) * magnitude, 0};
            s.points.emplace_back(ClampMagnitude(to, std::fabs(strength.x)).x,
                                  ClampMagnitude(to, std::fabs(strength.y)).y, 0.0f);
            if (desc.fadeOut) {
                magnitude -= decay;
                strength = ClampMagnitude(strength, magnitude);
            }
        }
    } else {
        const float elasticity = std::clamp(desc.elasticity, 0.0f, 1.0f);
        float strength = desc.amount.Length();
        const float decay = strength / static_cast<float>(n);
        for (int k = 0; k < n; ++k) {
            if (k == n - 1) {
                s.points.emplace_back();
            } else if (k == 0) {
                s.points.push_back(desc.amount);
            } else if (k % 2 != 0) {
                s.points.push_back(-ClampMagnitude(desc.amount, strength * elasticity));
            } else {
                s.points.push_back(ClampMagnitude(desc.amount, strength));
            }
            strength -= decay;
        }
    }
    return m.Handle(i);
}

Tween CreatePath(PathSpec&& desc) {
    Manager& m = M();
    const std::int32_t i = m.Create(Kind::Path, desc.target, desc.owner, desc.duration);
    if (i < 0) return {};
    Slot& s = m.S(i);
    s.getter = std::move(desc.getter);
    s.setter = std::move(desc.setter);
    s.rotationSetter = std::move(desc.rotationSetter);
    s.count = 3;
    s.pathType = desc.type;
    s.resolution = desc.resolution;
    s.points.emplace_back();  // the start, read when the tween starts
    s.points.insert(s.points.end(), desc.points.begin(), desc.points.end());
    return m.Handle(i);
}

void SetStart(std::uint32_t index, std::uint32_t generation, const Val4& from) {
    Manager& m = M();
    Slot* s = m.Resolve(index, generation);
    if (!s || s->started || s->kind != Kind::Lerp) return;
    Manager::Scope scope(m);
    s->start = from;
    s->hasStart = true;
    Val4 out = from;
    if (s->isInt || s->snapping) {
        for (int c = 0; c < s->count; ++c) out.v[c] = std::nearbyint(out.v[c]);
    }
    if (s->setter) s->setter(out);
}

}  // namespace tween_detail

// ---- handles --------------------------------------------------------------------------------------

using tween_detail::Access;
using tween_detail::M;
using tween_detail::Slot;

#define TWEEN_SLOT_OR_RETURN(ret)           \
    Slot* s = Access::Get(*this);           \
    if (!s) return ret;

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->customEase = nullptr;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->overshoot = overshootOrAmplitude;
    s->customEase = nullptr;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float amplitude, float period) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ease = ease;
    s->overshoot = amplitude;
    s->period = period;
    s->customEase = nullptr;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetEase(EaseCurve curve) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->customEase = std::move(curve);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    TWEEN_SLOT_OR_RETURN(self());
    if (s->started || s->parent >= 0) return self();
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    TWEEN_SLOT_OR_RETURN(self());
    if (s->started || s->parent >= 0) return self();
    s->delay = std::max(0.0f, seconds);
    s->elapsedDelay = 0;
    s->delayComplete = s->delay <= 0;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
    TWEEN_SLOT_OR_RETURN(self());
    if (!s->started) s->relative = relative;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->autoKill = autoKill;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetIgnoreTimeScale(bool ignore) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->ignoreTimeScale = ignore;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetSpeedBased(bool speedBased) const {
    TWEEN_SLOT_OR_RETURN(self());
    if (s->started || s->kind == tween_detail::Kind::Sequence || s->kind == tween_detail::Kind::Vibrate) return self();
    if (s->parent >= 0) {
        Log::Warn("tween: a nested tween cannot be speed based");
        return self();
    }
    s->speedBased = speedBased;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetSnapping(bool snapping) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->snapping = snapping;
    return self();
}
template <class Self>
Self TweenControls<Self>::SetTimeScale(float scale) const {
    TWEEN_SLOT_OR_RETURN(self());
    s->timeScale = std::max(0.0f, scale);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetTarget(const void* target) const {
    TWEEN_SLOT_OR_RETURN(self());
    auto& m = M();
    const std::int32_t i = Access::Index(*this);
    m.UnlinkTarget(i);
    s->target = target;
    m.LinkTarget(i);
    return self();
}
template <class Self>
Self TweenControls<Self>::SetLink(GameObject& owner) const {
    TWEEN_SLOT_OR_RETURN(self());
    auto& m = M();
    const std::int32_t i = Access::Index(*this);
    if (owner.IsDestroyed()) {
        Kill();
        return self();
    }
    m.UnlinkOwner(i);
    s->owner = &owner;
    m.LinkOwner(i);
    return self();
}

#define TWEEN_CALLBACK_SETTER(Name, member)                 \
    template <class Self>                                   \
    Self TweenControls<Self>::Name(TweenCallback cb) const { \
        TWEEN_SLOT_OR_RETURN(self());                       \
        s->member = std::move(cb);                          \
        return self();                                      \
    }
TWEEN_CALLBACK_SETTER(OnStart, onStart)
TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef TWEEN_CALLBACK_SETTER

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Kill(Access::Index(*this), complete);
}
template <class Self>
void TweenControls<Self>::Pause() const {
    TWEEN_SLOT_OR_RETURN();
    if (!M().Nested(*s, "paused")) s->playing = false;
}
template <class Self>
void TweenControls<Self>::Play() const {
    TWEEN_SLOT_OR_RETURN();
    if (!M().Nested(*s, "played")) s->playing = true;
}
template <class Self>
void TweenControls<Self>::TogglePause() const {
    TWEEN_SLOT_OR_RETURN();
    if (!M().Nested(*s, "paused")) s->playing = !s->playing;
}
template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    if (m.Nested(*s, "restarted")) return;
    tween_detail::Manager::Scope scope(m);
    m.Rewind(Access::Index(*this), includeDelay);
    if (Slot* r = Access::Get(*this)) r->playing = true;
}
template <class Self>
void TweenControls<Self>::Rewind() const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    if (m.Nested(*s, "rewound")) return;
    tween_detail::Manager::Scope scope(m);
    m.Rewind(Access::Index(*this), true);
    if (Slot* r = Access::Get(*this)) r->playing = false;
}
template <class Self>
void TweenControls<Self>::Complete() const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Complete(Access::Index(*this));
}
template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) const {
    TWEEN_SLOT_OR_RETURN();
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    m.Goto(Access::Index(*this), seconds, andPlay);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Access::Get(*this) != nullptr;
}
template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TWEEN_SLOT_OR_RETURN(false);
    return s->playing && !s->isComplete;
}
template <class Self>
bool TweenControls<Self>::IsComplete() const {
    TWEEN_SLOT_OR_RETURN(false);
    return s->isComplete;
}
template <class Self>
bool TweenControls<Self>::IsNested() const {
    TWEEN_SLOT_OR_RETURN(false);
    return s->parent >= 0;
}
template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    if (!s->started) return 0;
    if (!includeLoops) return static_cast<float>(s->position);
    const double d = s->duration;
    if (s->position >= d && s->completedLoops > 0) return static_cast<float>(s->completedLoops * d);
    return static_cast<float>(s->completedLoops * d + s->position);
}
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    if (!includeLoops) return s->duration;
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}
template <class Self>
float TweenControls<Self>::Delay() const {
    TWEEN_SLOT_OR_RETURN(0.0f);
    return s->delay;
}
template <class Self>
int TweenControls<Self>::Loops() const {
    TWEEN_SLOT_OR_RETURN(0);
    return s->loops;
}
template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    TWEEN_SLOT_OR_RETURN(0);
    return s->completedLoops;
}
template <class Self>
const void* TweenControls<Self>::target() const {
    TWEEN_SLOT_OR_RETURN(nullptr);
    return s->target;
}

template class TweenControls<Tween>;
template class TweenControls<Sequence>;

Tween Tween::From(bool relative) const {
    TWEEN_SLOT_OR_RETURN(*this);
    if (s->started || s->kind != tween_detail::Kind::Lerp || !s->getter) return *this;
    auto& m = M();
    tween_detail::Manager::Scope scope(m);
    tween_detail::Val4 current = s->getter();
    tween_detail::Val4 from = s->given;
    if (relative) {
        for (int c = 0; c < s->count; ++c) from.v[c] += current.v[c];
    }
    if (s->isRotation && s->rotateMode == RotateMode::LocalAxisAdd) {
        // An added angle is an offset by nature: start that far off and turn back exactly.
        if (!relative) {
            for (int c = 0; c < s->count; ++c) from.v[c] += current.v[c];
        }
        s->rotateMode = RotateMode::FastBeyond360;
    }
    s->given = current;
    s->relative = false;
    tween_detail::SetStart(_index, _generation, from);
    return *this;
}

Tween Tween::SetOrientToPath(float lookAhead, PathAxis axis) const {
    TWEEN_SLOT_OR_RETURN(*this);
    if (s->kind != tween_detail::Kind::Path) return *this;
    s->orient = true;
    s->lookAhead = std::clamp(lookAhead, 0.0001f, 1.0f);
    s->axis = axis;
    return *this;
}

// ---- sequences ------------------------------------------------------------------------------------

namespace {

Slot* EditableSequence(const Sequence& seq) {
    Slot* s = Access::Get(seq);
    if (!s) return nullptr;
    if (s->started || s->parent >= 0) {
        Log::Warn("tween: a sequence cannot change once it has started or been nested");
        return nullptr;
    }
    return s;
}

// Takes `tween` into the sequence at `at`; returns false (and leaves it alone) when it cannot be nested.
bool Nest(Slot& seq, std::int32_t seqIndex, const Tween& tween, double at) {
    auto& m = M();
    Slot* t = Access::Get(tween);
    if (!t) return false;
    const std::int32_t ti = Access::Index(tween);
    bool cycle = false;
    for (std::int32_t p = seqIndex; p >= 0; p = m.S(p).parent) cycle = cycle || p == ti;
    if (cycle || t->parent >= 0 || t->started) {
        Log::Warn("tween: only a fresh, unnested tween can join a sequence");
        return false;
    }
    m.RemoveRoot(*t);
    m.UnlinkTarget(ti);
    t->parent = seqIndex;
    if (t->loops < 0) t->loops = 1;
    t->speedBased = false;
    at += t->delay;
    t->delay = 0;
    t->elapsedDelay = 0;
    t->delayComplete = true;
    t->playing = true;
    const double end = at + static_cast<double>(t->duration) * t->loops;
    tween_detail::Item item;
    item.at = at;
    item.end = end;
    item.slot = ti;
    seq.items.push_back(std::move(item));
    seq.duration = static_cast<float>(std::max<double>(seq.duration, end));
    seq.lastInsert = at;
    return true;
}

void AddCallback(Slot& seq, double at, TweenCallback cb) {
    tween_detail::Item item;
    item.at = at;
    item.end = at;
    item.callback = std::move(cb);
    seq.items.push_back(std::move(item));
    seq.duration = static_cast<float>(std::max<double>(seq.duration, at));
}

void Shift(Slot& seq, double by) {
    for (auto& it : seq.items) {
        it.at += by;
        it.end += by;
    }
    seq.duration = static_cast<float>(seq.duration + by);
    seq.lastInsert += by;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, s->duration);
    return *this;
}
Sequence Sequence::Join(Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, s->lastInsert);
    return *this;
}
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    Slot* s = EditableSequence(*this);
    if (s) Nest(*s, Access::Index(*this), tween, std::max(0.0f, atSeconds));
    return *this;
}
Sequence Sequence::Prepend(Tween tween) const {
    Slot* s = EditableSequence(*this);
    Slot* t = Access::Get(tween);
    if (!s || !t || t->parent >= 0 || t->started) {
        if (s && t) Log::Warn("tween: only a fresh, unnested tween can join a sequence");
        return *this;
    }
    const double length = static_cast<double>(t->delay) + static_cast<double>(t->duration) * std::max(1, t->loops);
    Shift(*s, length);
    Nest(*s, Access::Index(*this), tween, 0);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    if (Slot* s = EditableSequence(*this)) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    if (Slot* s = EditableSequence(*this)) Shift(*s, std::max(0.0f, seconds));
    return *this;
}
Sequence Sequence::AppendCallback(TweenCallback cb) const {
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, s->duration, std::move(cb));
    return *this;
}
Sequence Sequence::InsertCallback(float atSeconds, TweenCallback cb) const {
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, std::max(0.0f, atSeconds), std::move(cb));
    return *this;
}
Sequence Sequence::PrependCallback(TweenCallback cb) const {
    if (Slot* s = EditableSequence(*this)) AddCallback(*s, 0, std::move(cb));
    return *this;
}

// ---- manager --------------------------------------------------------------------------------------

void Tweens::Update(float dt, float unscaledDt) { M().Update(dt, unscaledDt); }

Sequence Tweens::NewSequence() {
    return Access::MakeSequence(M().Create(tween_detail::Kind::Sequence, nullptr, nullptr, 0));
}

Sequence Tweens::DelayedCall(float delay, TweenCallback cb, bool ignoreTimeScale) {
    return NewSequence().AppendInterval(delay).OnComplete(std::move(cb)).SetIgnoreTimeScale(ignoreTimeScale);
}

int Tweens::Kill(const void* target, bool complete) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.Kill(i, complete); });
}
int Tweens::Pause(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.S(i).playing = false; });
}
int Tweens::Play(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.S(i).playing = true; });
}
int Tweens::Complete(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) { m.Complete(i); });
}
int Tweens::Restart(const void* target) {
    if (!target) return 0;
    auto& m = M();
    return m.ForTarget(target, [&](std::int32_t i) {
        const std::uint32_t gen = m.S(i).generation;
        m.Rewind(i, true);
        if (m.Alive(i, gen)) m.S(i).playing = true;
    });
}
int Tweens::Count(const void* target, bool playingOnly) {
    if (!target) return 0;
    auto& m = M();
    auto* e = m.targets.Find(target);
    int n = 0;
    for (std::int32_t i = e ? e->head : -1; i >= 0; i = m.S(i).tNext) {
        const Slot& s = m.S(i);
        if (!playingOnly || (s.playing && !s.isComplete)) ++n;
    }
    return n;
}
int Tweens::KillAll(bool complete) {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.Kill(i, complete); });
}
int Tweens::PauseAll() {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.S(i).playing = false; });
}
int Tweens::PlayAll() {
    auto& m = M();
    return m.ForTarget(nullptr, [&](std::int32_t i) { m.S(i).playing = true; });
}
int Tweens::ActiveCount() {
    auto& m = M();
    return static_cast<int>(m.roots.size() - m.rootHoles);
}
int Tweens::PoolSize() { return static_cast<int>(M().slots.size()); }

void Tweens::Reserve(int tweens) {
    auto& m = M();
    tweens = std::max(0, tweens);
    const std::size_t want = static_cast<std::size_t>(tweens);
    m.slots.reserve(want);
    while (m.slots.size() < want) {
        m.slots.push_back(std::make_unique<Slot>());
        m.freeList.push_back(static_cast<std::int32_t>(m.slots.size() - 1));
    }
    m.freeList.reserve(want);
    m.pending.reserve(want);
    m.roots.reserve(want * 2);
    m.scratch.reserve(want * 2 + 64);
    m.targets.Reserve(want);
    m.owners.Reserve(want);
}

void Tweens::SetRandomSeed(std::uint32_t seed) { M().rng = seed ? seed : 0x9E3779B9u; }

}  // namespace engine
