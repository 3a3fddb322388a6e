#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/AllocCounter.h"
#include "engine/core/Event.h"

using namespace engine;

namespace {

// What a listener does to the event while it runs (listener 1 of three, on the first raise only).
enum class During { Nothing, RemoveSelf, RemoveLater, RemoveEarlier, AddOne, AddThree, RaiseAgain, RemoveAll };

struct Case {
    const char* name;
    During action;
    size_t room;  // reserved beforehand: 3 leaves no room for an add, so adds wait beside the list
    std::vector<int> first, second;  // who ran on the first raise, and on the next
};

}  // namespace

TEST(EventTest, ChangesDuringARaiseKeepOrderAndTakeEffectAsDocumented) {
    const Case cases[] = {
        {"nothing", During::Nothing, 3, {0, 1, 2}, {0, 1, 2}},
        {"self removal", During::RemoveSelf, 3, {0, 1, 2}, {0, 2}},
        {"a later one removed is not called", During::RemoveLater, 3, {0, 1}, {0, 1}},
        {"an earlier one removed", During::RemoveEarlier, 3, {0, 1, 2}, {1, 2}},
        {"an add with room waits for the next raise", During::AddOne, 8, {0, 1, 2}, {0, 1, 2, 10}},
        {"an add without room too", During::AddOne, 3, {0, 1, 2}, {0, 1, 2, 10}},
        {"adds past the room keep their order", During::AddThree, 4, {0, 1, 2}, {0, 1, 2, 10, 11, 12}},
        // The nested raise runs everyone, its own adder included, then the outer raise goes on.
        {"a nested raise", During::RaiseAgain, 3, {0, 1, 0, 1, 2, 2}, {0, 1, 2}},
        {"all removed", During::RemoveAll, 3, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        Event<int> e;
        e.Reserve(c.room);
        std::vector<int> ran;
        ListenerId ids[3];
        bool acted = false;
        ids[0] = e.AddListener([&](int) { ran.push_back(0); });
        ids[1] = e.AddListener([&, c](int) {
            ran.push_back(1);
            if (acted) return;
            acted = true;
            switch (c.action) {
                case During::Nothing: break;
                case During::RemoveSelf: e.RemoveListener(ids[1]); break;
                case During::RemoveLater: e.RemoveListener(ids[2]); break;
                case During::RemoveEarlier: e.RemoveListener(ids[0]); break;
                case During::AddOne: e.AddListener([&](int) { ran.push_back(10); }); break;
                case During::AddThree:
                    for (int k = 10; k < 13; ++k) e.AddListener([&, k](int) { ran.push_back(k); });
                    break;
                case During::RaiseAgain: e.Invoke(0); break;
                case During::RemoveAll: e.RemoveAllListeners(); break;
            }
        });
        ids[2] = e.AddListener([&](int) { ran.push_back(2); });
        e.Invoke(0);
        EXPECT_EQ(ran, c.first) << c.name;
        EXPECT_EQ(e.Count(), c.second.size()) << c.name;
        ran.clear();
        e.Invoke(0);
        EXPECT_EQ(ran, c.second) << c.name;
    }
}

// A listener that removes itself goes on running with its captures intact (the sanitizer build checks
// that nothing was freed under it), and a listener added while it runs does not move it.
TEST(EventTest, ARemovedListenerKeepsItsCapturesUntilItReturns) {
    Event<> e;
    std::string seen;
    ListenerId self;
    const std::string words(64, 'w');  // too long for the string's own buffer
    self = e.AddListener([&, words] {
        e.RemoveListener(self);
        for (int i = 0; i < 20; ++i) e.AddListener([] {});
        seen = words;
    });
    e.Invoke();
    EXPECT_EQ(seen, words);
    EXPECT_EQ(e.Count(), 20u);
}

// Pools enable objects whose components listen in OnEnable: within the reserved room, adding, raising
// and removing small listeners (std::function ones too) never touches the heap.
TEST(EventTest, SmallListenersWithinTheRoomAllocateNothing) {
    Event<int, float> e;
    e.Reserve(16);
    int sum = 0;
    std::function<void(int, float)> plain = [&sum](int v, float) { sum += v; };
    const testalloc::Counter counter;
    for (int round = 0; round < 3; ++round) {
        ListenerId ids[8];
        for (int i = 0; i < 7; ++i) ids[i] = e.AddListener([&sum, i](int v, float) { sum += v * i; });
        ListenerId self;
        self = e.AddListener([&](int, float) { e.RemoveListener(self); });
        ids[7] = self;
        const ListenerId copied = e.AddListener(plain);
        e.Invoke(1, 0.5f);
        for (ListenerId id : ids) e.RemoveListener(id);
        e.RemoveListener(copied);
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_EQ(sum, 3 * (21 + 1));
    EXPECT_EQ(e.Count(), 0u);
}

// Most events have one listener, often added when an object is enabled: that one never needs the
// heap, nor does taking it off and putting another on, from its own call too.
TEST(EventTest, TheFirstListenerNeedsNoRoom) {
    Event<int> e;
    int sum = 0;
    const testalloc::Counter counter;
    for (int round = 0; round < 4; ++round) {
        ListenerId id;
        id = e.AddListener([&, round](int v) {
            sum += v + round;
            e.RemoveListener(id);
        });
        e.Invoke(1);
        e.Invoke(1);  // removed by its own call
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    EXPECT_EQ(sum, 4 + 0 + 1 + 2 + 3);
    EXPECT_EQ(e.Count(), 0u);
}
