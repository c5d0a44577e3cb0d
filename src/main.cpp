// Chooses the front end: a command through the console host, otherwise the
// desktop program through Qt.
#include <QApplication>

#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/SystemDirectory.h"
#include "qt/Desktop.h"
#include "qt/QtHost.h"
#include "settings/Settings.h"
#include "ui/ConsoleHost.h"
#include "ui/FatalError.h"

namespace {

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

int RunConsole(const app::CommandLine& line) {
    ui::ConsoleHost host(line.reply, std::cerr);
    context::App app(host, FindSystemDirectory(line));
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

int EndAfterReport(ui::Host& host, const common::FileError& error) {
    try {
        ui::ReportFatalError(host, error);
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    }
    return 1;
}

int RunDesktop(int argc, char** argv, const app::CommandLine& line) {
    // Checked before anything starts: a picture is never written into a folder made for it.
    if (!line.screenshot.empty()) {
        const std::filesystem::path parent = common::FsPath(line.screenshot).parent_path();
        const std::string folder = parent.empty() ? "." : common::PathText(parent);
        if (!common::DirectoryExists(folder)) {
            std::cerr << line.screenshot << ": the folder " << folder << " does not exist\n";
            return 1;
        }
    }
    const auto application = qtfront::StartApplication(
        argc, argv,
        "quillbay: there is no display to show the desktop program on (DISPLAY is not set or cannot be reached).\nTo draw the main window into a picture instead: QT_QPA_PLATFORM=offscreen quillbay --screenshot FILE.png\nTo work without windows, use one of the commands that quillbay --help lists.\n");
    qtfront::QtHost host;
    // No one looks at a screenshot run: it must not wait for an answer.
    if (!line.screenshot.empty()) host.neverWait(std::cerr);
    context::App app(host, FindSystemDirectory(line));
    app::ConnectOpeners(app);
    try {
        app::StartUp(app);
        app::MainWindow window(app);
        qtfront::ReportWhenShown(std::cerr);
        if (!line.screenshot.empty()) return qtfront::RunForScreenshot(host, window, line.screenshot, std::cerr);
        host.open(window);
        return host.exec();
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
    } catch (const common::FileError& error) {
        // Start-up and the windows report their own; past them there is nothing to go back to.
        return EndAfterReport(host, error);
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
