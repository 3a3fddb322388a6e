#pragma once
// Counts heap allocations made while a scope is counting.
#include <cstdint>

namespace testalloc {
std::uint64_t Count();
void SetCounting(bool on);

struct Counter {
    std::uint64_t start;
    Counter() : start(Count()) { SetCounting(true); }
    ~Counter() { SetCounting(false); }
    std::uint64_t Allocations() const { return Count() - start; }
};
}  // namespace testalloc
