#pragma once
// The length in characters of CP932 bytes, counted as DecodeCp932 would
// count the code points it makes, without decoding: the note split measures
// every line of a capture and copies it as it is.
#include <cstddef>
#include <string_view>

namespace store {

std::size_t Cp932CharLength(std::string_view bytes);

}  // namespace store
