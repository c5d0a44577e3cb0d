#pragma once
// The terminal a program was started from.
#include <string>
#include <vector>

namespace platform {

// Whether standard input is a terminal.
bool InputIsTerminal();
// A line from standard input, not echoed when that is a terminal (a password).
bool ReadHiddenLine(std::string& line);

// Whether there is a desktop to open a window on.
bool HasDesktop();

// The program's arguments after its name, as UTF-8. On Windows they are read
// from the system as UTF-16, so that any character of a title or a path passes.
std::vector<std::string> ProgramArguments(int argc, char** argv);
// Lets standard output and error take UTF-8 and show it as written. On Windows
// a console gets the characters themselves; a file or a pipe gets them in the
// console's code page (CP932 on a Japanese Windows, UTF-8 on a UTF-8 console),
// and in UTF-8 when the program has no console. Standard input is read the same
// way round. Elsewhere the bytes pass as they are.
void UseConsoleText();

}  // namespace platform
