/*
 * Tells whether a terminal or a desktop is there, hands over the arguments, and reads a line with
 * the terminal's echo turned off.
 */
#include "platform/Console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace platform {

bool InputIsTerminal() { return ::isatty(STDIN_FILENO) != 0; }

bool ReadHiddenLine(std::string& line) {
    termios saved{};
    // Echo is touched only once the old settings are in saved, since they are put back after the
    // read.
    const bool hidden = InputIsTerminal() && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, line));
    if (hidden) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The user's Enter was not echoed, so the cursor is still on the prompt's line.
        std::cout << '\n';
    }
    return ok;
}

bool HasDesktop() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM"); }

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void UseConsoleText() {}

}  // namespace platform
