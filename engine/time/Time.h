#pragma once
// Frame time: scaled and unscaled deltas, one time scale. The main loop calls BeginFrame once per frame.
#include <cstdint>

namespace engine {

class Time {
public:
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame (clamped by the loop)
    static inline float timeScale = 1;          // takes effect from the next frame's delta
    static inline double time = 0;              // scaled seconds since start
    static inline double unscaledTime = 0;      // real seconds since start
    static inline std::int64_t frameCount = 0;  // frames begun

    /// Starts a frame of `unscaledDt` real seconds.
    static void BeginFrame(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = 0;
        frameCount = 0;
    }
    /// A wait of `length` seconds is over once its accumulated time reaches it. The tolerance absorbs
    /// the rounding of summed fixed steps (sixty steps of 1/60 s make one second).
    static constexpr double kReachEpsilon = 1e-6;
    static constexpr bool Reached(double accumulated, double length) { return accumulated + kReachEpsilon >= length; }
};

}  // namespace engine
