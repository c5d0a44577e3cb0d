#pragma once
// The program as started: its command line read, a command run on the console,
// or else the desktop program that the front end starts.
#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "ui/Host.h"

namespace app {

// Runs the desktop program; returns the exit status.
using DesktopProgram = std::function<int(const CommandLine&)>;

// `args` are the arguments after the program's name; returns the exit status.
int RunProgram(const std::vector<std::string>& args, const DesktopProgram& desktop);

// The system directory; a folder named for it that is not there is named on
// standard error before start-up reports that there is none.
std::string FindSystemDirectory(const CommandLine& line);

class MainWindow;

// Shows the main window and runs until it closes; returns the exit status.
using MainWindowRun = std::function<int(MainWindow&)>;

// The desktop program on the front end's host: start-up, then the main window
// through `run`; a file error past start-up is reported in a window. Returns
// the exit status.
int RunMainWindow(ui::Host& host, const CommandLine& line, const MainWindowRun& run);

}  // namespace app
