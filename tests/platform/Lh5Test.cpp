#include "platform/Huffman.h"
#include "platform/Lh5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace platform::lha {
namespace {

// Sum of 2^-length over the used symbols, in units of 2^-16: exactly 1 for a complete code.
std::uint64_t Kraft(const std::vector<std::uint8_t>& lengths) {
    std::uint64_t sum = 0;
    for (std::uint8_t len : lengths)
        if (len != 0) sum += std::uint64_t(1) << (kMaxCodeLength - len);
    return sum;
}

TEST(Huffman, SkewedFrequenciesStayWithinSixteenBits) {
    // Fibonacci weights would give a code 30 bits deep without the limit.
    std::vector<std::uint32_t> freq(30);
    freq[0] = freq[1] = 1;
    for (std::size_t i = 2; i < freq.size(); ++i) freq[i] = freq[i - 1] + freq[i - 2];
    std::vector<std::uint8_t> lengths = CodeLengths(freq);
    EXPECT_LE(*std::max_element(lengths.begin(), lengths.end()), kMaxCodeLength);
    EXPECT_EQ(Kraft(lengths), 1u << kMaxCodeLength);
    EXPECT_LE(lengths.back(), lengths.front()) << "the most frequent symbol gets the shortest code";
    HuffmanDecoder decoder;
    EXPECT_TRUE(decoder.build(lengths));
}

TEST(Huffman, FewerThanTwoSymbolsNeedNoCode) {
    EXPECT_EQ(CodeLengths({0, 5, 0}), (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(CodeLengths({0, 0}), (std::vector<std::uint8_t>{0, 0}));
}

TEST(Lh5, DamagedStreamsFailWithoutHanging) {
    std::mt19937 gen(11);
    std::string packed = Lh5Compress(std::string(5000, 'q') + "tail");
    for (int round = 0; round < 300; ++round) {
        std::string bytes = packed;
        for (int k = 0; k < 3; ++k) bytes[gen() % bytes.size()] = static_cast<char>(gen());
        auto out = Lh5Decompress(bytes, 5004);
        if (out) {
            EXPECT_EQ(out->size(), 5004u);
        }
    }
    // A size far beyond what the stream holds.
    EXPECT_FALSE(Lh5Decompress(packed, 4000000000u));
    EXPECT_FALSE(Lh5Decompress("", 10));
}

}  // namespace
}  // namespace platform::lha
