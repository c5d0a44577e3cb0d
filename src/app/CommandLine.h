#pragma once
// quillbay [--windows-dir DIR] [--yes|--no] [--screenshot FILE] [--version] [COMMAND ARGS...]
#include <string>
#include <vector>

#include "ui/ConsoleHost.h"

namespace app {

struct CommandLine {
    std::string windowsDir;
    ui::ConsoleHost::Reply reply = ui::ConsoleHost::Reply::None;
    bool version = false;
    bool help = false;
    // The desktop program writes a picture of its main window there and ends.
    std::string screenshot;
    std::vector<std::string> command;  // empty: the desktop program
    std::string error;                 // a usage error
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace app
