#pragma once
// The formatter of the composition windows (整形) and the comma filter of their title boxes.
#include <string>
#include <string_view>

namespace outbox {

// Breaks every line of the text (lines end at CR LF or LF) once it reaches
// `limit` columns or more, a single-byte character counting 1 and a double-byte
// one 2; a double-byte character is never split, so a line may hold limit + 1
// columns. Empty lines are dropped. Every line of the result ends with CR LF.
std::string FormatText(std::string_view text, long long limit);

// The title boxes discard a typed comma: a title never holds one.
bool IsTitleKeyAccepted(std::string_view key);

}  // namespace outbox
