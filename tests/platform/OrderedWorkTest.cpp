/*
 * Checks OrderedWork, which spreads numbered items over threads and hands the results to one
 * caller in item order through next(). It is given the item count, a function that makes the
 * working function, the number of threads and how far they may run ahead of the caller; Runs adds
 * grouping and a limit by weight. next() returns an empty optional after the last item and
 * rethrows what an item threw. Destroying the object early tells running items to stop.
 */
#include "platform/OrderedWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

using Work = OrderedWork<int>;

TEST(OrderedWorkTest, ResultsComeInItemOrderAndWorkNeverRunsFurtherAhead) {
    constexpr std::size_t kItems = 200, kAhead = 3;
    std::atomic<std::size_t> taken = 0;
    std::atomic<bool> tooFar = false;
    Work work(
        kItems,
        [&] {
            // taken rises after next() has returned, so the bound allows one more: with 10
            // counted, item 13 is fine and item 14 = 10 + 1 + 3 is too far.
            return [&](std::size_t item, const std::atomic<bool>&) {
                // The caller may have taken one more than it counted yet.
                if (item >= taken + 1 + kAhead) tooFar = true;
                // Later items often finish first.
                std::this_thread::sleep_for(std::chrono::microseconds((kItems - item) % 7 * 50));
                return static_cast<int>(item) * 2;
            };
        },
        4, kAhead);
    for (std::size_t item = 0; item < kItems; ++item) {
        const std::optional<int> result = work.next();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, static_cast<int>(item) * 2);
        ++taken;
    }
    EXPECT_FALSE(work.next());
    EXPECT_FALSE(tooFar);
}

TEST(OrderedWorkTest, RunsKeepTheOrderAndTheBoundAndFollowTheWeight) {
    // The items of the first half weigh little; those of the second half so
    // much that, once weighed, the threads run no further beyond the caller
    // than ten of them weigh: the million bytes the results may take.
    constexpr std::size_t kItems = 3000, kAhead = 400, kThreads = 4;
    std::atomic<std::size_t> taken = 0, heavyAhead = 0;
    std::atomic<bool> tooFar = false;
    // Results below 3000 come from the first half and weigh 1. Those of the second half start at
    // 1500 + 3000 = 4500 and weigh 100000, so ten of them make up the 1000000 allowed.
    const auto weight = [](const int& result) { return result < static_cast<int>(kItems) ? 1u : 100000u; };
    Work work(
        kItems,
        [&] {
            return [&](std::size_t item, const std::atomic<bool>&) {
                const std::size_t ahead = item - std::min<std::size_t>(item, taken);
                if (ahead > kAhead) tooFar = true;
                // Measuring starts at item 2000, not 1500. Threads may be 400 ahead on the
                // strength of light results, so by item 2000 the caller has taken about 1600 and
                // heavy results have been weighed.
                if (item >= kItems / 2 + 500) heavyAhead = std::max<std::size_t>(heavyAhead, ahead);
                if (item % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
                return static_cast<int>(item < kItems / 2 ? item : item + kItems);
            };
        },
        kThreads, kAhead, Work::Runs{64, weight, 1000000, {}, 0});
    for (std::size_t item = 0; item < kItems; ++item) {
        const std::optional<int> result = work.next();
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, static_cast<int>(item < kItems / 2 ? item : item + kItems));
        ++taken;
    }
    EXPECT_FALSE(work.next());
    EXPECT_FALSE(tooFar);
    EXPECT_LE(heavyAhead, 10u);
}

TEST(OrderedWorkTest, WhatAnItemThrowsReachesTheCallerAtThatItem) {
    Work work(
        3,
        [] {
            return [](std::size_t item, const std::atomic<bool>&) {
                if (item == 1) throw std::runtime_error("item 1");
                return static_cast<int>(item);
            };
        },
        2, 2);
    // An empty optional does not equal a number, so these comparisons also show that a result
    // came.
    EXPECT_EQ(work.next(), 0);
    EXPECT_THROW(work.next(), std::runtime_error);
    EXPECT_EQ(work.next(), 2);
    EXPECT_FALSE(work.next());
    // The same inside a run: the items after it in the run still come.
    Work runs(
        40,
        [] {
            return [](std::size_t item, const std::atomic<bool>&) {
                if (item == 5) throw std::runtime_error("item 5");
                return static_cast<int>(item);
            };
        },
        2, 40, Work::Runs{16, {}, 0, {}, 0});
    for (int item = 0; item < 40; ++item) {
        if (item == 5)
            EXPECT_THROW(runs.next(), std::runtime_error);
        else
            EXPECT_EQ(runs.next(), item);
    }
    EXPECT_FALSE(runs.next());
}

TEST(OrderedWorkTest, ACallerThatStopsEarlyEndsTheWorkInsteadOfWaitingForIt) {
    // Both flags stand outside the block because the threads use them until work is destroyed at
    // its end. Waiting for started makes sure an item is running by then.
    std::atomic<bool> started = false, sawStop = false;
    {
        Work work(
            1000,
            [&] {
                return [&](std::size_t, const std::atomic<bool>& stopping) {
                    started = true;
                    // An item that only ends when told to.
                    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    sawStop = true;
                    return 0;
                };
            },
            2, 8);
        while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The item sets sawStop after leaving its loop, so seeing it here shows that the destructor
    // gave the signal and waited for the item to end.
    EXPECT_TRUE(sawStop);
}

}  // namespace
}  // namespace platform
