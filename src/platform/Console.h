#pragma once
// The terminal a program was started from.
#include <string>

namespace platform {

// Whether standard input is a terminal.
bool InputIsTerminal();
// A line from standard input, not echoed when that is a terminal (a password).
bool ReadHiddenLine(std::string& line);

}  // namespace platform
