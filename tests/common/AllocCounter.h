#pragma once
// Counts heap allocations of the program that links AllocCounter.cpp (it replaces the global operator
// new), for tests and benchmarks of code that must not allocate.
#include <cstdint>

namespace testalloc {

std::uint64_t Count();
/// While on, every allocation writes its call stack to stderr (a hunt for the source of a count).
void SetTrace(bool on);

/// Allocations since construction.
struct Counter {
    std::uint64_t start = Count();
    std::uint64_t Allocations() const { return Count() - start; }
};

}  // namespace testalloc
