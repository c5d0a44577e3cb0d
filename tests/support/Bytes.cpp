/*
 * Compares byte strings for the tests and, when they differ, lists both as spaced hex pairs, so
 * that line ends and multi-byte characters can be told apart.
 */
#include "support/Bytes.h"

#include <algorithm>
#include <cstdio>

namespace testsupport {

std::string Hex(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        char pair[4];
        // Without the cast a signed char holding 0x83 would widen to ffffff83, and pair would get
        // "fff".
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
        if (!out.empty()) out += ' ';
        out += pair;
    }
    return out;
}

::testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // If one string begins the other, the offset is the shorter length: "ab" against "abc" gives
    // 2.
    const auto firstDifference = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin());
    return ::testing::AssertionFailure() << "bytes differ at offset " << firstDifference
                                         << "\n  actual:   " << Hex(actual) << "\n  expected: " << Hex(expected);
}

}  // namespace testsupport
