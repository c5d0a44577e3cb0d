// The program with its desktop front end on the Win32 API: a command runs
// through the console host, otherwise the desktop program opens.
#include <iostream>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Console.h"
#include "win32/Win32Desktop.h"
#include "win32/Win32Host.h"

namespace {

int RunDesktop(const app::CommandLine& line) {
    if (!line.screenshot.empty()) {
        std::cerr << "quillbay: --screenshot draws with the Qt front end; on Windows scripts/gallery-windows.sh takes the pictures.\n";
        return 1;
    }
    win32front::LeaveOwnConsole();
    win32front::Win32Host host;
    return app::RunMainWindow(host, line, [&](app::MainWindow& window) {
        host.open(window);
        return host.exec();
    });
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return app::RunProgram(platform::ProgramArguments(argc, argv), RunDesktop);
}
