#pragma once
// Canonical Huffman codes as the LHA -lh5- method uses them: code lengths of at
// most 16 bits, codes assigned by length, then by symbol, most significant bit
// first.
#include <cstdint>
#include <vector>

namespace platform::lha {

constexpr int kMaxCodeLength = 16;

// Code lengths for the frequencies (0 for an unused symbol). With fewer than
// two used symbols every length is 0: the caller writes such a table as one
// constant symbol.
std::vector<std::uint8_t> CodeLengths(const std::vector<std::uint32_t>& frequencies);

// The code of each symbol for the lengths.
std::vector<std::uint16_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths);

// Reads symbols bit by bit against the lengths of a complete code.
class HuffmanDecoder {
public:
    // False when the lengths do not make a complete prefix code.
    bool build(const std::vector<std::uint8_t>& lengths);
    // A table of one symbol that takes no bits.
    void single(int symbol);

    template <typename BitSource>
    int decode(BitSource& bits) const {
        if (m_single >= 0) return m_single;
        int code = 0, first = 0, index = 0;
        for (int length = 1; length <= kMaxCodeLength; ++length) {
            code |= bits.bit();
            int count = m_count[length];
            if (code - first < count) return m_symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    int m_single = -1;
    int m_count[kMaxCodeLength + 1] = {};
    std::vector<int> m_symbols;  // by length, then by symbol
};

}  // namespace platform::lha
