#pragma once
// The program's start, shared by main.cpp and the desktop start of each
// front end (DesktopQt.cpp on Linux, DesktopWin32.cpp on Windows).
#include <string>

#include "app/CommandLine.h"
#include "common/TextFile.h"
#include "ui/Host.h"

// The system directory; a folder named for it that is not there is named on
// standard error before start-up reports that there is none.
std::string FindSystemDirectory(const app::CommandLine& line);
// The report of an error past start-up, with the exit status it leaves.
int EndAfterReport(ui::Host& host, const common::FileError& error);
// The desktop program: start-up, the main window, until it closes.
int RunDesktop(int argc, char** argv, const app::CommandLine& line);
