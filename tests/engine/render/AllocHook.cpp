/*
 * Replaces the global heap operators so that, while a shared flag is on, new adds one to a running
 * total that a caller compares before and after.
 */
#include "AllocHook.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_count{0};
std::atomic<bool> g_on{false};
}  // namespace

namespace testalloc {
std::uint64_t Count() { return g_count.load(); }
void SetCounting(bool on) { g_on.store(on); }
}  // namespace testalloc

void* operator new(std::size_t n) {
    if (g_on.load(std::memory_order_relaxed)) g_count.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request asks for one byte, since malloc(0) may return null and would look like
    // exhaustion.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
