#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Dispatcher.h"
#include "engine/io/Log.h"

using namespace engine;

namespace {

TEST(Dispatcher, RunsActionsInEnqueueOrderOnTheDrainingThread) {
    Dispatcher d;
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i) d.Enqueue([&ran, i] { ran.push_back(i); });
    d.Enqueue(nullptr);  // ignored
    EXPECT_EQ(d.Pending(), 5u);
    EXPECT_EQ(d.Drain(), 5u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(d.Drain(), 0u);
}

TEST(Dispatcher, ActionsQueuedDuringADrainRunOnTheNext) {
    Dispatcher d;
    std::vector<std::string> ran;
    d.Enqueue([&] {
        ran.push_back("a");
        d.Enqueue([&] { ran.push_back("a2"); });
        EXPECT_EQ(d.Drain(), 0u);  // no nested drain
    });
    d.Enqueue([&] { ran.push_back("b"); });
    EXPECT_EQ(d.Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(d.Drain(), 1u);
    EXPECT_EQ(ran.back(), "a2");
}

TEST(Dispatcher, AThrowingActionIsLoggedAndTheRestRun) {
    Dispatcher d;
    LogCapture log;
    int ran = 0;
    d.Enqueue([&] { ++ran; });
    d.Enqueue([] { throw std::runtime_error("boom"); });
    d.Enqueue([] { throw 5; });
    d.Enqueue([&] { ++ran; });
    EXPECT_EQ(d.Drain(), 4u);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("[error] dispatched action failed: boom")) << log.Text();
    EXPECT_TRUE(log.Contains("[error] dispatched action failed: unknown exception")) << log.Text();
}

TEST(Dispatcher, EnqueueFromManyThreadsKeepsEachThreadsOrder) {
    Dispatcher d;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    std::atomic<int> finished{0};
    const auto mainId = std::this_thread::get_id();
    std::atomic<bool> wrongThread{false};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                d.Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainId) wrongThread = true;
                    seen[t].push_back(i);
                });
            ++finished;
        });
    }
    // Drain while the producers run, like a frame loop would.
    std::size_t total = 0;
    while (finished < kThreads) total += d.Drain();
    for (auto& th : threads) th.join();
    total += d.Drain();
    EXPECT_EQ(total, static_cast<std::size_t>(kThreads * kEach));
    EXPECT_FALSE(wrongThread);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST(Dispatcher, ClearDropsWaitingActions) {
    Dispatcher d;
    int ran = 0;
    d.Enqueue([&] { ++ran; });
    d.Clear();
    EXPECT_EQ(d.Drain(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
