#pragma once
// Four floats worked as one: the box tests of the collision pass. A box is held in one of two forms,
//   box    (min.x, min.y, max.x, max.y), as stored in an Aabb;
//   target (max.x, max.y, -min.x, -min.y), from Target();
// and Probe(box) gives (min.x, min.y, -max.x, -max.y), so that the strict overlap of two boxes is
// AllLess(Probe(a), Target(b)): one four-wide compare. With GCC vector types and SSE these compile to
// single instructions; CELLBURST_PHYSICS_SCALAR (or another compiler or processor) selects plain
// loops over the same arithmetic, which give the same bits.
#include <cstdint>
#include <cstring>

#include "engine/physics/Shapes2D.h"

#if !defined(CELLBURST_PHYSICS_SCALAR) && defined(__GNUC__) && defined(__SSE__)
#define CELLBURST_PHYSICS_VECTOR 1
#else
#define CELLBURST_PHYSICS_VECTOR 0
#endif

namespace engine::physics {

#if CELLBURST_PHYSICS_VECTOR
using Lanes = float __attribute__((vector_size(16)));
inline constexpr bool kVectorLanes = true;

inline Lanes MakeLanes(float a, float b, float c, float d) { return Lanes{a, b, c, d}; }
inline float Lane(Lanes v, int i) { return v[i]; }
inline bool AllLess(Lanes a, Lanes b) { return __builtin_ia32_movmskps(__builtin_ia32_cmpltps(a, b)) == 0xF; }
inline Lanes Probe(Lanes box) { return box * Lanes{1, 1, -1, -1}; }
inline Lanes CircleBox(float x, float y, float r) { return Lanes{x, y, x, y} + Lanes{-r, -r, r, r}; }
// (max.x - min.x, max.y - min.y) in the first two lanes.
inline Lanes Extent(Lanes box) { return __builtin_shufflevector(box, box, 2, 3, 2, 3) - box; }
inline Lanes Max(Lanes a, Lanes b) { return a < b ? b : a; }
// The centre's cell (x, y) for a cell mapping of origin (minX, minY), 1 / cell size `inv` and the last
// column and row: clamped as CellMap::Clamp does, NaN and negatives to 0.
inline void CenterCell(Lanes box, float minX, float minY, float inv, float lastX, float lastY, int& cx, int& cy) {
    using Ints = std::int32_t __attribute__((vector_size(16)));
    const Lanes zero{0, 0, 0, 0};
    const Lanes f = ((box + __builtin_shufflevector(box, box, 2, 3, 0, 1)) * 0.5f - Lanes{minX, minY, minX, minY}) * inv;
    const Lanes low = zero < f ? f : zero;
    const Lanes last{lastX, lastY, 0, 0};
    const Ints cell = __builtin_convertvector(low < last ? low : last, Ints);
    cx = cell[0];
    cy = cell[1];
}
#else
struct Lanes {
    float v[4];
};
inline constexpr bool kVectorLanes = false;

inline Lanes MakeLanes(float a, float b, float c, float d) { return Lanes{{a, b, c, d}}; }
inline float Lane(Lanes v, int i) { return v.v[i]; }
inline bool AllLess(Lanes a, Lanes b) {
    return (a.v[0] < b.v[0]) & (a.v[1] < b.v[1]) & (a.v[2] < b.v[2]) & (a.v[3] < b.v[3]);
}
inline Lanes Probe(Lanes box) { return Lanes{{box.v[0], box.v[1], -box.v[2], -box.v[3]}}; }
inline Lanes CircleBox(float x, float y, float r) { return Lanes{{x + -r, y + -r, x + r, y + r}}; }
inline Lanes Extent(Lanes box) {
    return Lanes{{box.v[2] - box.v[0], box.v[3] - box.v[1], box.v[2] - box.v[2], box.v[3] - box.v[3]}};
}
inline Lanes Max(Lanes a, Lanes b) {
    Lanes out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] < b.v[i] ? b.v[i] : a.v[i];
    return out;
}
inline void CenterCell(Lanes box, float minX, float minY, float inv, float lastX, float lastY, int& cx, int& cy) {
    auto cell = [](float lo, float hi, float origin, float inverse, float last) {
        const float f = ((lo + hi) * 0.5f - origin) * inverse;
        const float low = 0.0f < f ? f : 0.0f;
        return static_cast<int>(low < last ? low : last);
    };
    cx = cell(box.v[0], box.v[2], minX, inv, lastX);
    cy = cell(box.v[1], box.v[3], minY, inv, lastY);
}
#endif

static_assert(sizeof(Lanes) == sizeof(Aabb), "a box fills the four lanes");

/// An Aabb's bytes as (min.x, min.y, max.x, max.y).
inline Lanes Load(const Aabb& b) {
    Lanes v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}
inline void Store(Aabb& b, Lanes v) { std::memcpy(static_cast<void*>(&b), &v, sizeof v); }
inline Lanes Target(const Aabb& b) { return MakeLanes(b.max.x, b.max.y, -b.min.x, -b.min.y); }

}  // namespace engine::physics
