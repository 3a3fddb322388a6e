#pragma once
// ComponentCast<T>(c): the same answer as dynamic_cast<T*>(c), remembered per class of component.
// Scene walks (component lookups, the draw list, pointer hit tests) ask this for thousands of
// components a frame, and a failed dynamic_cast compares type names all the way up the hierarchy. The
// layout of a class is fixed, so the offset from its Component part to its T part (or "not a T") is
// found once by a real dynamic_cast and reused. Main thread only, like the scene itself.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {
namespace cast_detail {

inline constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::size_t kSlots = 128;  // classes remembered per T; beyond that, plain dynamic_cast

struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNotA;
};

template <class T>
struct Table {
    static inline Entry slots[kSlots];
};

inline std::size_t Home(const std::type_info* type) {
    auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    x ^= x >> 29;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 32;
    return static_cast<std::size_t>(x) & (kSlots - 1);
}

}  // namespace cast_detail

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    cast_detail::Entry* slots = cast_detail::Table<T>::slots;
    std::size_t i = cast_detail::Home(type);
    for (std::size_t probe = 0; probe < cast_detail::kSlots; ++probe, i = (i + 1) & (cast_detail::kSlots - 1)) {
        cast_detail::Entry& e = slots[i];
        if (e.type == type) {
            if (e.offset == cast_detail::kNotA) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
        }
        if (!e.type) {
            T* t = dynamic_cast<T*>(c);
            e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : cast_detail::kNotA;
            e.type = type;
            return t;
        }
    }
    return dynamic_cast<T*>(c);
}

template <class T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
