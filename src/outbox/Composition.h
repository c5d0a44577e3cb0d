#pragma once
// What every composition window adds to the text the user types: the greeting
// a new response or mail starts with, and the footer and advertisement line
// that follow the text in the body file.
#include <string>
#include <string_view>

#include "common/TextFile.h"
#include "context/App.h"
#include "outbox/BodyKind.h"

namespace outbox {

// The body box's text when a response or mail window opens: with header= 1 and
// a greeting of the kind other than "(なし)", the addressee's greeting prefix and
// the greeting; otherwise empty. Base notes, and responses without an addressee
// (written with a base note), start empty.
std::string OpeningText(const settings::Settings& s, BodyKind kind, std::string_view handle);

// The lines of a typed text: split at CR LF or LF; a line end at the very end
// closes the last line and adds none.
common::Lines TextLines(std::string_view text);

// The body file's lines: the text, then with footer= 1 the footer of the kind,
// then for a response with tovadvok= 1 the line naming the program.
common::Lines ComposeBody(const context::App& app, BodyKind kind, std::string_view text);

}  // namespace outbox
