/*
 * Checks that characters in CP932 bytes can be counted without decoding them. The reference is
 * common::CharLength of the decoded text. Cp932CharCount is held to that first, and then serves as
 * the reference for Cp932CharCounter, which takes the bytes in pieces. That counter in turn checks
 * Cp932LimitCounter, which only answers whether the count is still below a limit. The random
 * generators have fixed seeds, so a failing round can be repeated.
 */
#include "store/Cp932Length.h"

#include <gtest/gtest.h>

#include <random>

#include "common/Cp932.h"
#include "common/Text.h"

namespace store {
namespace {

TEST(Cp932LengthTest, CountsAsTheDecoderDoes) {
    // The samples include two single-byte katakana, a lead byte with nothing after it, and three
    // 0x81 bytes, where the first two pair up and the last is left alone.
    for (const char* bytes : {"", "abc", "\x93\xfa\x96\x7b", "\xb1\xb2", "\x82", "\x82\xa0\x85\x40", "\x81\x81\x81"})
        EXPECT_EQ(common::Cp932CharCount(bytes), common::CharLength(common::DecodeCp932(bytes))) << bytes;

    // Line noise: every byte value, lead bytes followed by anything.
    std::mt19937 random(4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(1 + round % 40, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(random));
        ASSERT_EQ(common::Cp932CharCount(bytes), common::CharLength(common::DecodeCp932(bytes))) << round;
    }
}

TEST(Cp932LengthTest, PiecesCountAsTheWhole) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(1 + round % 30, '\0');
        // Even rounds use only 0x81 to 0x83, which can be lead or trail bytes, so a cut between
        // two of them is resolved only by what came before.
        for (char& c : bytes) c = static_cast<char>(round % 2 ? byte(random) : 0x81 + byte(random) % 3);
        for (std::size_t cut1 = 0; cut1 <= bytes.size(); ++cut1) {
            // Halves what is left after cut1: 10 bytes cut at 4 give cut2 = 7 and pieces of 4, 3
            // and 3. At the last cut1 the second and third pieces are empty.
            const std::size_t cut2 = cut1 + (bytes.size() - cut1) / 2;
            Cp932CharCounter counter;
            counter.add(std::string_view(bytes).substr(0, cut1));
            counter.add(std::string_view(bytes).substr(cut1, cut2 - cut1));
            counter.add(std::string_view(bytes).substr(cut2));
            ASSERT_EQ(counter.count(), common::Cp932CharCount(bytes)) << round << " cut at " << cut1 << ", " << cut2;
        }
    }
}

TEST(Cp932LengthTest, TheLimitIsTestedAsOnTheCount) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> byte(0, 255);
    const long long kept = static_cast<long long>(Cp932LimitCounter::kKeptBytes);
    for (long long limit : {-1LL, 0LL, 1LL, 2LL, 37LL, 100LL, kept - 1, kept + 5000}) {
        Cp932LimitCounter counter(limit);
        for (int block = 0; block < 3; ++block) {
            Cp932CharCounter whole;  // counts as Cp932CharCount of all pieces together
            std::size_t bytes = 0;
            EXPECT_EQ(counter.belowLimit(), 0 < limit) << limit;
            // A character takes at most two bytes, so this length carries the count past a small
            // limit, and both answers of belowLimit() get tested.
            while (static_cast<long long>(bytes) < 2 * limit + 200 && bytes < 3 * kept) {
                // Pieces of noise, of double-byte text and long runs of one byte.
                std::string piece(1 + byte(random) % 9 + (byte(random) < 4 ? 20000 : 0), '\0');
                for (char& c : piece) c = static_cast<char>(block == 1 ? 0x82 + byte(random) % 2 : byte(random));
                counter.add(piece);
                whole.add(piece);
                bytes += piece.size();
                // The count is cast to signed because a limit of -1 would otherwise compare as a
                // huge unsigned number.
                ASSERT_EQ(counter.belowLimit(), static_cast<long long>(whole.count()) < limit)
                    << "limit " << limit << " after " << bytes << " bytes";
            }
            // The next block starts a new count at zero on the same counter, so anything left over
            // from this one would show there.
            counter.clear();
        }
    }
}

}  // namespace
}  // namespace store
