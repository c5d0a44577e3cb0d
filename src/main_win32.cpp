// The program with its desktop front end on the Win32 API: a command runs
// through the console host, otherwise the desktop program opens.
#include <iostream>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "common/TextFile.h"
#include "platform/Console.h"
#include "ui/FatalError.h"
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
    context::App app(host, app::FindSystemDirectory(line));
    app::ConnectOpeners(app);
    try {
        app::StartUp(app);
        app::MainWindow window(app);
        host.open(window);
        return host.exec();
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    } catch (const common::FileError& error) {
        // Start-up and the windows report their own; past them there is nothing to go back to.
        return app::EndAfterReport(host, error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return app::RunProgram(platform::ProgramArguments(argc, argv), RunDesktop);
}
