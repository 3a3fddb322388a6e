/*
 * Replaces the program's global new and delete so that allocations made through them can be
 * counted and, on request, traced. The new forms all end in Allocate or AllocateAligned, which
 * count first, then trace, then take memory from the C library; a failed attempt is therefore
 * counted too. The delete forms all end in free. Direct malloc calls bypass the count.
 */
#include "AllocCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by other files' static constructors are already
// counted. Relaxed order is enough because the number guards no other data.
std::atomic<std::uint64_t> g_count{0};
std::atomic<bool> g_trace{false};
// Stops endless recursion if taking the stack itself allocates. Being per thread, it doesn't
// silence other threads meanwhile.
thread_local bool t_tracing = false;

// The call stack of an allocation, to stderr; written without allocating (the frames are resolved to
// file offsets that addr2line turns into lines).
void Trace() {
    if (!g_trace.load(std::memory_order_relaxed) || t_tracing) return;
    t_tracing = true;
    void* frames[32];
    // Keeps at most 32 frames, so a deeper stack loses its outermost callers.
    const int n = backtrace(frames, 32);
    backtrace_symbols_fd(frames, n, 2);
    // The length written below leaves out the terminating zero.
    static const char kEnd[] = "-- end of allocation\n";
    (void)!write(2, kEnd, sizeof kEnd - 1);
    t_tracing = false;
}

void* Allocate(std::size_t size) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would look like failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    Trace();
    const auto a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 gives
    // (100 + 63) / 64 * 64 = 128. Size 0 rounds to 0 and takes one full alignment unit instead.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace testalloc {
std::uint64_t Count() { return g_count.load(std::memory_order_relaxed); }
void SetTrace(bool on) {
    if (on) {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder now, not inside an allocation
    }
    g_trace.store(on, std::memory_order_relaxed);
}
}  // namespace testalloc

void* operator new(std::size_t size) { return Allocate(size); }
// The nothrow forms too (std::stable_sort's buffer uses them): else they come from the library and are
// freed by the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure is turned into
    // the null that nothrow callers test for.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Memory from malloc and from aligned_alloc is released by the same free, so the size and
// alignment arguments of the forms below can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
