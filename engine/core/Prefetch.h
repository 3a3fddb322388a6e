#pragma once
// Asks the cache for a line ahead of its use. Forms the address only: nothing is read through it, so
// any address will do.

namespace engine {

inline void Prefetch(const void* address) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    // GCC counts __builtin_prefetch as free of side effects and drops it from code it judges pure (a small
    // lambda, a run of several calls); the instruction written out stays.
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address);
#endif
}

}  // namespace engine
