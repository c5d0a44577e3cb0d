/*
 * Tests OrderedWork, which runs numbered items on several threads and hands the results out
 * through next() in item order. The work function comes from a factory and gets the item's number
 * and a stop flag. next() returns a result, rethrows what that item threw, or returns nothing
 * after the last item.
 */
#include "platform/OrderedWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

using Work = OrderedWork<int>;

TEST(OrderedWorkTest, ResultsComeInItemOrderAndWorkNeverRunsFurtherAhead) {
    constexpr std::size_t kItems = 200, kAhead = 3;
    // Atomic because the work threads read or set them while the caller counts.
    std::atomic<std::size_t> taken = 0;
    std::atomic<bool> tooFar = false;
    Work work(
        kItems,
        [&] {
            // With taken still 0, items 0 to 3 may run and item 4 would be too far. The sleeps are
            // 200, 150, 100, 50 and 0 microseconds for items 0 to 4, so results tend to be ready
            // in the wrong order.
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
    EXPECT_EQ(work.next(), 0);
    EXPECT_THROW(work.next(), std::runtime_error);
    // The exception uses up item 1 only, and the next call goes on with item 2.
    EXPECT_EQ(work.next(), 2);
    EXPECT_FALSE(work.next());
}

TEST(OrderedWorkTest, ACallerThatStopsEarlyEndsTheWorkInsteadOfWaitingForIt) {
    // Declared outside the block so that they outlive the work threads, which hold references to
    // them.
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
    // Checking this right after the block relies on the destructor both setting the stop flag and
    // waiting for the running item to return.
    EXPECT_TRUE(sawStop);
}

}  // namespace
}  // namespace platform
