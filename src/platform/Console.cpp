/*
 * Tells whether standard input is a terminal and reads a line from it, on POSIX with the echo
 * switched off meanwhile and the saved settings put back.
 */
#include "platform/Console.h"

#include <iostream>

#ifdef _WIN32
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace platform {

bool InputIsTerminal() {
#ifdef _WIN32
    return ::_isatty(0) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

bool ReadHiddenLine(std::string& line) {
#ifndef _WIN32
    termios saved{};
    const bool hidden = InputIsTerminal() && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    const bool ok = static_cast<bool>(std::getline(std::cin, line));
    if (hidden) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // The Enter that ended the line was not echoed, so the line break is written here.
        std::cout << '\n';
    }
    return ok;
#else
    return static_cast<bool>(std::getline(std::cin, line));
#endif
}

}  // namespace platform
