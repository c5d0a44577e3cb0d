#pragma once
// The C library's own CP932 decoder, to check the program's table against.
// The Windows build has none (its table is the same one, checked in the Linux build).
#include <optional>
#include <string>
#include <string_view>

namespace testsupport {

// Whether this system has the decoder; a test that needs it skips without.
bool HasSystemCp932();
// The UTF-8 of one CP932 code (one or two bytes, all of them used); nothing
// when the bytes are no character.
std::optional<std::string> SystemCp932Character(std::string_view code);

}  // namespace testsupport
