// The desktop program on Windows.
#include <iostream>

#include "ProgramStart.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "ui/FatalError.h"
#include "win32/Win32Desktop.h"
#include "win32/Win32Host.h"

int RunDesktop(int, char**, const app::CommandLine& line) {
    if (!line.screenshot.empty()) {
        std::cerr << "quillbay: --screenshot draws with the Qt front end, which the Windows program does not have.\n";
        return 1;
    }
    win32front::LeaveOwnConsole();
    win32front::Win32Host host;
    settings::App app(host, FindSystemDirectory(line));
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
        return EndAfterReport(host, error);
    }
}
