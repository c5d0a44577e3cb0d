#pragma once
// Keys in plain settings texts such as the terminal program's: a key is found on
// the first line that contains it, without regard to letter case, and its value
// is the rest of that line after the key.
#include <optional>
#include <string>
#include <string_view>

#include "common/TextFile.h"

namespace common {

std::optional<std::string> FindKeyValue(const Lines& lines, std::string_view key);

}  // namespace common
