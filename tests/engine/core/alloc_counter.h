#pragma once
// Counts heap allocations of this test program (global operator new is replaced in alloc_counter.cpp).
#include <cstdint>

namespace testalloc {
std::uint64_t Count();
}
