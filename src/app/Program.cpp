/*
 * Takes the parsed command line to one outcome: a usage error, the help, the version, a console
 * command or the desktop program. The console and desktop paths each build their own App on a host
 * and connect its openers before any other work. Both turn the exceptions that end the program
 * into an exit status.
 */
#include "app/Program.h"

#include <iostream>

#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "context/App.h"
#include "platform/SystemDirectory.h"
#include "settings/Settings.h"
#include "ui/ConsoleHost.h"
#include "ui/FatalError.h"

namespace app {
namespace {

int RunConsole(const CommandLine& line) {
    // The host is declared before the App that refers to it and is therefore destroyed after it.
    ui::ConsoleHost host(line.reply, std::cerr);
    context::App app(host, FindSystemDirectory(line));
    ConnectOpeners(app);
    try {
        return RunCommand(app, line.command, std::cout, std::cerr);
    } catch (const ui::ProgramEnd& end) {
        // A command cut short this way has not finished, so an exit code of 0 becomes 1; other
        // codes are kept.
        return end.exitCode == 0 ? 1 : end.exitCode;
    } catch (const common::FileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

// A file error past start-up, reported in a window; returns the exit status.
int EndAfterReport(ui::Host& host, const common::FileError& error) {
    // Reporting may itself end the program, and its code is then the status; if it returns, the
    // status is 1.
    try {
        ui::ReportFatalError(host, error);
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    }
    return 1;
}

}  // namespace

std::string FindSystemDirectory(const CommandLine& line) {
    const std::string dir = platform::SystemDirectory(line.windowsDir);
    const std::string named = platform::NamedSystemDirectory(line.windowsDir);
    // The message names the source of the bad folder: the option when it was given, else the
    // environment variable. The empty result still goes back, and PrepareSettings ends the
    // start-up on it.
    if (dir.empty() && !named.empty())
        std::cerr << common::FillIn("%1: このフォルダーがありません(%2 で指定されたもの)。\n",
                                    {named, line.windowsDir.empty() ? "QUILLBAY_WINDIR" : "--windows-dir"});
    return dir;
}

int RunMainWindow(ui::Host& host, const CommandLine& line, const MainWindowRun& run) {
    context::App app(host, FindSystemDirectory(line));
    ConnectOpeners(app);
    try {
        // Start-up loads the settings, so it must finish before the main window is built.
        StartUp(app);
        MainWindow window(app);
        return run(window);
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    } catch (const common::FileError& error) {
        // Start-up and the windows report their own; past them there is nothing to go back to.
        return EndAfterReport(host, error);
    }
}

int RunProgram(const std::vector<std::string>& args, const DesktopProgram& desktop) {
    const CommandLine line = ParseCommandLine(args);
    // The order decides between combined options: an error outranks help, help outranks the
    // version, and the version outranks a command.
    if (!line.error.empty()) {
        std::cerr << line.error << '\n';
        PrintUsage(std::cerr);
        return kUsageExit;
    }
    if (line.help) {
        PrintUsage(std::cout);
        return 0;
    }
    if (line.version) {
        std::cout << settings::kProgramVersion << '\n';
        return 0;
    }
    if (!line.command.empty()) return RunConsole(line);
    return desktop(line);
}

}  // namespace app
