// The program with its desktop front end in Qt: a command runs through the
// console host, otherwise the desktop program opens.
#include <QApplication>

#include <filesystem>
#include <iostream>

#include "app/MainWindow.h"
#include "app/Program.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Console.h"
#include "qt/Desktop.h"
#include "qt/QtHost.h"

namespace {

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
    return app::RunMainWindow(host, line, [&](app::MainWindow& window) {
        qtfront::ReportWhenShown(std::cerr);
        if (!line.screenshot.empty()) return qtfront::RunForScreenshot(host, window, line.screenshot, std::cerr);
        host.open(window);
        return host.exec();
    });
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseConsoleText();
    return app::RunProgram(platform::ProgramArguments(argc, argv),
                           [argc, argv](const app::CommandLine& line) { return RunDesktop(argc, argv, line); });
}
