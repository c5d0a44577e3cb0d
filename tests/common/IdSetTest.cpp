#include "common/IdSet.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace common {
namespace {

TEST(IdSetTest, HoldsEachIdOnceThroughItsGrowthAndClear) {
    // IDs alike in their low bits, in their high bits, and 0, as a plain set holds them.
    IdSet ids;
    std::unordered_set<std::uint64_t> expected;
    for (std::uint64_t i = 0; i < 20000; ++i) {
        for (const std::uint64_t id : {i << 32, i, i * std::uint64_t{0x9E3779B97F4A7C15}, i % 7}) {
            EXPECT_EQ(ids.insert(id), expected.insert(id).second) << id;
        }
    }
    ids.clear();
    EXPECT_TRUE(ids.insert(0));
    EXPECT_TRUE(ids.insert(1u << 20));
    EXPECT_FALSE(ids.insert(1u << 20));
}

}  // namespace
}  // namespace common
