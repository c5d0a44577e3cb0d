/*
 * Rebuilds the text character by character, collecting a line and its column count and flushing
 * both at a line end or at the limit.
 */
#include "outbox/TextFormatter.h"

#include "common/Text.h"

namespace outbox {

std::string FormatText(std::string_view text, long long limit) {
    std::string out;
    std::string line;
    long long columns = 0;
    const auto emit = [&] {
        // Skipping empty lines also means a line end right after a forced break adds nothing: with
        // limit 4, "abcd\nef" gives "abcd" and "ef".
        if (!line.empty()) out += line + "\r\n";
        line.clear();
        columns = 0;
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t cp = common::NextCodePoint(text, pos);
        // A CR without a following LF is kept as an ordinary character.
        if (cp == '\n' || (cp == '\r' && pos < text.size() && text[pos] == '\n')) {
            if (cp == '\r') ++pos;
            emit();
            continue;
        }
        const std::string_view character = text.substr(start, pos - start);
        line += character;
        columns += static_cast<long long>(common::ColumnWidth(character));
        if (columns >= limit) emit();
    }
    emit();
    return out;
}

bool IsTitleKeyAccepted(std::string_view key) { return key != ","; }

}  // namespace outbox
