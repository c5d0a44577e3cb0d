/*
 * Stops at the first line that holds the key anywhere in it; a key at the line's end gives an
 * empty value, not nullopt.
 */
#include "common/KeyFile.h"

#include "common/Text.h"

namespace common {

std::optional<std::string> FindKeyValue(const Lines& lines, std::string_view key) {
    std::string lowerKey = ToLowerAscii(key);
    for (const std::string& line : lines) {
        std::size_t at = ToLowerAscii(line).find(lowerKey);
        if (at != std::string::npos) return line.substr(at + key.size());
    }
    return std::nullopt;
}

}  // namespace common
