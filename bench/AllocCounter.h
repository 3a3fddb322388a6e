#pragma once
// Counts heap allocations made through the global operator new, for benchmarks that must not allocate.
#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
