/*
 * Builds length-limited Huffman codes for packing and the matching tables for unpacking.
 * CodeLengths turns frequencies into lengths and CanonicalCodes turns lengths into codes, so only
 * lengths need to be stored. HuffmanDecoder::build prepares the symbol order that decode walks,
 * and it relies on the same canonical numbering.
 */
#include "platform/Huffman.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace platform::lha {
namespace {

// Unlimited Huffman depths of the used symbols, by a heap of subtrees.
std::vector<int> Depths(const std::vector<std::uint32_t>& frequencies, const std::vector<int>& used) {
    struct Node {
        std::uint64_t weight;
        int index;
        // Equal weights are ordered by index, so the same input gives the same tree.
        bool operator>(const Node& o) const { return weight != o.weight ? weight > o.weight : index > o.index; }
    };
    // Leaves take the indexes 0 to n - 1 and joined nodes those from n on; the root keeps parent
    // -1. Weights 1, 1, 2 join leaves 0 and 1 into node 3, then that with leaf 2, for depths 2, 2,
    // 1.
    std::vector<int> parent(used.size() * 2, -1);
    std::priority_queue<Node, std::vector<Node>, std::greater<>> heap;
    for (std::size_t i = 0; i < used.size(); ++i) heap.push({frequencies[used[i]], static_cast<int>(i)});
    int next = static_cast<int>(used.size());
    while (heap.size() > 1) {
        Node a = heap.top();
        heap.pop();
        Node b = heap.top();
        heap.pop();
        parent[a.index] = parent[b.index] = next;
        heap.push({a.weight + b.weight, next++});
    }
    std::vector<int> depth(used.size(), 0);
    for (std::size_t i = 0; i < used.size(); ++i)
        for (int n = static_cast<int>(i); parent[n] >= 0; n = parent[n]) ++depth[i];
    return depth;
}

}  // namespace

std::vector<std::uint8_t> CodeLengths(const std::vector<std::uint32_t>& frequencies) {
    std::vector<std::uint8_t> lengths(frequencies.size(), 0);
    std::vector<int> used;
    for (std::size_t s = 0; s < frequencies.size(); ++s)
        if (frequencies[s] != 0) used.push_back(static_cast<int>(s));
    if (used.size() < 2) return lengths;

    // Count the codes of each length, folding the too-long ones into the
    // longest allowed length and then restoring a complete code.
    std::vector<int> depth = Depths(frequencies, used);
    int count[kMaxCodeLength + 1] = {};
    for (int d : depth) ++count[std::min(d, kMaxCodeLength)];
    // Sums the code space in units of the longest code: a code of length len takes 2^(16 - len),
    // and a complete code takes exactly 65536. Two leaves of depth 17 cut to 16 count 2 units
    // instead of 1, so the sum is 65537 and the loop below runs once.
    std::uint64_t kraft = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len) kraft += std::uint64_t(count[len]) << (kMaxCodeLength - len);
    // Each round removes two codes and adds two, so there is still one length for every used
    // symbol.
    while (kraft > (1u << kMaxCodeLength)) {
        // Take one code off the longest length and split a shorter leaf into two.
        --count[kMaxCodeLength];
        int len = kMaxCodeLength - 1;
        while (count[len] == 0) --len;
        --count[len];
        count[len + 1] += 2;
        kraft -= 1;  // the longest code's share; the split keeps its leaf's share
    }

    // The most frequent symbols get the shortest codes.
    std::stable_sort(used.begin(), used.end(), [&](int a, int b) { return frequencies[a] > frequencies[b]; });
    std::size_t next = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len)
        for (int k = 0; k < count[len]; ++k) lengths[used[next++]] = static_cast<std::uint8_t>(len);
    return lengths;
}

std::vector<std::uint16_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths) {
    int count[kMaxCodeLength + 2] = {};
    for (std::uint8_t len : lengths) ++count[len];
    count[0] = 0;
    // First code of each length. Lengths 1, 2, 2 give start[1] = 0 and start[2] = (0 + 1) << 1 =
    // 2, so the codes are 0, 10 and 11.
    std::uint32_t start[kMaxCodeLength + 2] = {};
    for (int len = 1; len <= kMaxCodeLength; ++len) start[len + 1] = (start[len] + count[len]) << 1;
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] != 0) codes[s] = static_cast<std::uint16_t>(start[lengths[s]]++);
    return codes;
}

bool HuffmanDecoder::build(const std::vector<std::uint8_t>& lengths) {
    m_single = -1;
    std::fill(std::begin(m_count), std::end(m_count), 0);
    m_symbols.clear();
    std::uint64_t kraft = 0;
    for (std::uint8_t len : lengths) {
        // Must come before the count and the shift, which are valid only up to this length.
        if (len > kMaxCodeLength) return false;
        if (len != 0) {
            ++m_count[len];
            kraft += std::uint64_t(1) << (kMaxCodeLength - len);
        }
    }
    // Too many codes and unused code space are both refused. A lone symbol of length 1 also fails,
    // which is why single() exists.
    if (kraft != (1u << kMaxCodeLength)) return false;
    for (int len = 1; len <= kMaxCodeLength; ++len)
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s] == len) m_symbols.push_back(static_cast<int>(s));
    return true;
}

// decode tests m_single first, so the old counts may stay; build clears them and m_single.
void HuffmanDecoder::single(int symbol) {
    m_single = symbol;
    m_symbols.clear();
}

}  // namespace platform::lha
