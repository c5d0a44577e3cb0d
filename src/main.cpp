// Chooses the front end: a command through the console host, otherwise the
// desktop program through Qt.
#include <QApplication>
#include <QTimer>

#include <iostream>

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/TextFile.h"
#include "platform/SystemDirectory.h"
#include "qt/WindowCheck.h"
#include "qt/QtHost.h"
#include "ui/ConsoleHost.h"

namespace {

int RunConsole(const app::CommandLine& line) {
    ui::ConsoleHost host(line.reply, std::cerr);
    settings::App app(host, platform::SystemDirectory());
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

int RunDesktop(int argc, char** argv, const app::CommandLine& line) {
    QApplication application(argc, argv);
    qtfront::QtHost host;
    settings::App app(host, platform::SystemDirectory());
    app::ConnectOpeners(app);
    try {
        app::PrepareSettings(app);
        app::CheckEnvironment(app);
        app::MainWindow window(app);
        host.open(window);
        if (!line.screenshot.empty()) {
            // Let the window lay itself out and draw once before it is grabbed.
            QTimer::singleShot(200, [&] {
                qtfront::SaveScreenshot(host.widgetOf(window), line.screenshot);
                window.requestClose();
            });
        }
        return host.exec();
    } catch (const ui::ProgramEnd& end) {
        return end.exitCode;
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
    platform::SetSystemDirectoryOverride(line.windowsDir);
    if (!line.command.empty()) return RunConsole(line);
    return RunDesktop(argc, argv, line);
}
