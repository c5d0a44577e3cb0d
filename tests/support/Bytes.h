#pragma once
// Readable failures for byte strings: CP932 bytes print as hex.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// "83 65 5c" for the bytes 0x83 0x65 0x5C.
std::string Hex(std::string_view bytes);

// For EXPECT_TRUE: on a difference both sides are shown in hex with the
// offset of the first differing byte.
::testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected);

}  // namespace testsupport
