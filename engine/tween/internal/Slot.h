#pragma once
// A pooled tween or sequence: everything any kind needs, so one pool serves them all.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Prefetch.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine::tween_detail {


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

}  // namespace engine::tween_detail
