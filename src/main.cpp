// Chooses the front end: a command through the console host, otherwise the
// desktop program through the front end of the system (DesktopQt.cpp, DesktopWin32.cpp).
#include <iostream>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/SystemDirectory.h"
#include "ProgramStart.h"
#include "ui/ConsoleHost.h"
#include "ui/FatalError.h"

// The system directory; a folder named for it that is not there is named on
// standard error before start-up reports that there is none.
std::string FindSystemDirectory(const app::CommandLine& line) {
    const std::string dir = platform::SystemDirectory(line.windowsDir);
    const std::string named = platform::NamedSystemDirectory(line.windowsDir);
    if (dir.empty() && !named.empty())
        std::cerr << common::FillIn("%1: このフォルダーがありません(%2 で指定されたもの)。\n",
                                    {named, line.windowsDir.empty() ? "QUILLBAY_WINDIR" : "--windows-dir"});
    return dir;
}

int EndAfterReport(ui::Host& host, const common::FileError& error) {
    try {
        ui::ReportFatalError(host, error);
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    }
    return 1;
}

namespace {

int RunConsole(const app::CommandLine& line) {
    ui::ConsoleHost host(line.reply, std::cerr);
    settings::App app(host, FindSystemDirectory(line));
    app::ConnectOpeners(app);
    try {
        return app::RunCommand(app, line.command, std::cout, std::cerr);
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode == 0 ? 1 : end.exitCode;
    } catch (const common::FileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << line.error << '\n';
        app::PrintUsage(std::cerr);
        return app::kUsageExit;
    }
    if (line.help) {
        app::PrintUsage(std::cout);
        return 0;
    }
    if (line.version) {
        std::cout << settings::kProgramVersion << '\n';
        return 0;
    }
    if (!line.command.empty()) return RunConsole(line);
    return RunDesktop(argc, argv, line);
}
