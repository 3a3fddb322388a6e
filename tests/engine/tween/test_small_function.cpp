/*
 * Checks a move-aware callable wrapper: which captures fit its inline buffer, who owns the capture
 * after a move, and when the wrapper counts as empty.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/SmallFunction.h"

using engine::SmallFunction;

TEST(SmallFunction, SmallCapturesStayInlineAndBigOnesStillWork) {
    using Fn = SmallFunction<int(int), 48>;
    int base = 3;
    auto small = [&base](int x) { return x + base; };
    std::array<char, 200> big{};
    big[199] = 5;
    auto large = [big](int x) { return x + big[199]; };
    // The 200-byte array exceeds the 48-byte buffer, so large takes the other storage path; both
    // kinds must behave alike when called and moved.
    static_assert(Fn::FitsInline<decltype(small)>());
    static_assert(!Fn::FitsInline<decltype(large)>());
    static_assert(Fn::FitsInline<std::function<void()>>());

    Fn a = small, b = large;
    EXPECT_EQ(a(1), 4);
    EXPECT_EQ(b(1), 6);
    Fn c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(c(2), 7);
    a = std::move(c);
    EXPECT_EQ(a(0), 5);
}

TEST(SmallFunction, DestroysWhatItHoldsExactlyOnce) {
    auto counter = std::make_shared<int>(0);
    {
        SmallFunction<void()> f = [counter] { ++*counter; };
        EXPECT_EQ(counter.use_count(), 2);
        SmallFunction<void()> g = std::move(f);
        // Moving hands the capture over: the count stays at 2, one for the local pointer and one
        // for the wrapper.
        EXPECT_EQ(counter.use_count(), 2);
        g();
        g = nullptr;
        EXPECT_EQ(counter.use_count(), 1);
        g = [counter] { ++*counter; };
    }
    EXPECT_EQ(counter.use_count(), 1);
    // The second lambda is destroyed at scope end without being called, so the value stays 1.
    EXPECT_EQ(*counter, 1);
}

TEST(SmallFunction, NullFunctionPointerIsEmpty) {
    void (*none)() = nullptr;
    // A null function pointer is treated as no callable, so testing the wrapper tells callers not
    // to invoke it.
    SmallFunction<void()> f = none;
    EXPECT_FALSE(f);
    SmallFunction<void()> g;
    EXPECT_FALSE(g);
}
