#pragma once
// Heap allocations so far, for benchmarks that must not allocate (counted by tests/common/AllocCounter.cpp).
#include <cstdint>

#include "common/AllocCounter.h"

namespace bench {
inline std::uint64_t AllocationCount() { return testalloc::Count(); }
}  // namespace bench
