/*
 * Checks how a Signal calls its handlers and how a Subscription controls their lifetime. A handler
 * stays registered only while its Subscription lives, so the tests keep the returned object in a
 * variable even where they never use it again.
 */
#include "engine/Core/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using engine::Signal;
using engine::Subscription;

TEST(Signal, RaisesHandlersInSubscriptionOrderWithArguments) {
    Signal<int, int> changed;
    std::vector<std::pair<char, int>> calls;
    // o * 10 + n records the argument order too: 1, 2 gives 12, while swapped arguments would give
    // 21.
    auto a = changed.Subscribe([&](int o, int n) { calls.emplace_back('a', o * 10 + n); });
    auto b = changed.Subscribe([&](int o, int n) { calls.emplace_back('b', o * 10 + n); });
    changed.Raise(1, 2);
    EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 12}, {'b', 12}}));
}

TEST(Signal, DroppedSubscriptionNoLongerReceives) {
    Signal<> ping;
    int count = 0;
    {
        auto sub = ping.Subscribe([&] { ++count; });
        ping.Raise();
    }
    ping.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ping.HandlerCount(), 0u);
}

TEST(Signal, HandlerRemovedDuringRaiseIsSkippedAndAddedOneWaits) {
    Signal<> ping;
    std::vector<int> calls;
    std::optional<Subscription> second;
    std::optional<Subscription> late;
    // Changes the signal from inside a raise: the second handler is dropped before its turn and
    // must not run, and the new one must wait for a later raise.
    auto first = ping.Subscribe([&] {
        calls.push_back(1);
        second.reset();
        late = ping.Subscribe([&] { calls.push_back(3); });
    });
    second = ping.Subscribe([&] { calls.push_back(2); });
    ping.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Signal, SubscriptionOutlivingSignalIsHarmless) {
    Subscription sub;
    {
        Signal<> ping;
        sub = ping.Subscribe([] {});
    }
    // The signal is already destroyed, so Reset must not reach into it.
    sub.Reset();
    EXPECT_FALSE(sub.IsActive());
}
