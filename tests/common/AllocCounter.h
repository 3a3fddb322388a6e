#pragma once
// Counts heap allocations of the program that links AllocCounter.cpp (it replaces the global operator
// new), for tests and benchmarks of code that must not allocate.
#include <cstdint>

namespace testalloc {

std::uint64_t Count();

/// Allocations since construction.
struct Counter {
    std::uint64_t start = Count();
    std::uint64_t Allocations() const { return Count() - start; }
};

}  // namespace testalloc
