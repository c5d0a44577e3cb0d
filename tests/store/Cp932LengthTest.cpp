#include "store/Cp932Length.h"

#include <gtest/gtest.h>

#include <random>

#include "common/Cp932.h"
#include "common/Text.h"

namespace store {
namespace {

TEST(Cp932LengthTest, CountsAsTheDecoderDoes) {
    for (const char* bytes : {"", "abc", "\x93\xfa\x96\x7b", "\xb1\xb2", "\x82", "\x82\xa0\x85\x40", "\x81\x81\x81"})
        EXPECT_EQ(Cp932CharLength(bytes), common::CharLength(common::DecodeCp932(bytes))) << bytes;

    // Line noise: every byte value, lead bytes followed by anything.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(1 + round % 40, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        ASSERT_EQ(Cp932CharLength(bytes), common::CharLength(common::DecodeCp932(bytes))) << round;
    }
}

TEST(Cp932LengthTest, PiecesCountAsTheWhole) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(1 + round % 30, '\0');
        for (char& c : bytes) c = static_cast<char>(round % 2 ? byte(random) : 0x81 + byte(random) % 3);
        for (std::size_t cut1 = 0; cut1 <= bytes.size(); ++cut1) {
            const std::size_t cut2 = cut1 + (bytes.size() - cut1) / 2;
            Cp932CharCounter counter;
            counter.add(std::string_view(bytes).substr(0, cut1));
            counter.add(std::string_view(bytes).substr(cut1, cut2 - cut1));
            counter.add(std::string_view(bytes).substr(cut2));
            ASSERT_EQ(counter.count(), Cp932CharLength(bytes)) << round << " cut at " << cut1 << ", " << cut2;
        }
    }
}

}  // namespace
}  // namespace store
