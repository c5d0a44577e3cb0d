// The stand-in terminal program, installed under the terminal program's name.
//   hideterm "tovascii"   run the host's patrol script against the simulated service
//   hideterm              a session with the simulated service: on this terminal
//                         when started from one, else in a window of its own
#include <QApplication>

#include "common/Clock.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Console.h"
#include "platform/SystemDirectory.h"
#include "standin/InstanceLock.h"
#include "standin/Interactive.h"
#include "standin/TerminalProgram.h"
#include "standin/window/SessionWindow.h"
#include "qt/Desktop.h"
#include "qt/QtHost.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Started from a desktop rather than typed at a terminal.
bool WantsWindow() {
    bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    // Started by a program with a window style (Quillbay's menu), it opens its window
    // even when that program's input is a terminal.
    if (std::getenv("QUILLBAY_WINDOW_STYLE")) return display;
    if (platform::InputIsTerminal()) return false;
    return display;
}

int RunWindow(int argc, char** argv, const std::string& serviceDir, const common::Clock& clock) {
    const auto application = qtfront::StartApplication(
        argc, argv,
        "hideterm: there is no display to open the terminal window on (DISPLAY is not set or cannot be reached).\nFor a session on a terminal instead, start hideterm from one.\n");
    qtfront::QtHost host;
    standin::ServiceState state = standin::OpenService(serviceDir);
    standin::SessionWindow window(state, clock);
    host.open(window);
    return host.exec();
}

}  // namespace

int main(int argc, char** argv) {
    std::string programDir = platform::RunningProgramDirectory();
    if (programDir.empty()) programDir = common::PathText(std::filesystem::current_path());
    const common::Clock clock = common::Clock::FromEnvironment();
    const std::string serviceDir = standin::ServiceDirectory(programDir);

    if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("--"))) {
        std::cerr << "usage: " << argv[0] << " [HOST]\n"
                  << "  HOST  run the host's patrol script of hideterm.ini (\"tovascii\")\n"
                  << "  none  a session with the simulated service on this terminal\n";
        return 2;
    }
    if (argc == 2) {
        std::string systemDir = platform::SystemDirectory();
        if (systemDir.empty()) {
            std::cerr << "no system folder for hideterm.ini (QUILLBAY_WINDIR)\n";
            return standin::kRunNotConnected;
        }
        return standin::RunHost(argv[1], {systemDir, programDir, serviceDir}, clock,
                                std::getenv("QUILLBAY_STANDIN_FAULTS"));
    }
    // One terminal per folder, whether it runs a host or a session (RunHost takes its own).
    standin::InstanceLock lock(programDir);
    if (!lock.held()) {
        std::cerr << "hideterm: " << standin::kAlreadyRunning << '\n';
        return standin::kRunNotConnected;
    }
    try {
        if (WantsWindow()) return RunWindow(argc, argv, serviceDir, clock);
        return standin::RunInteractive(std::cin, std::cout, platform::ReadHiddenLine, standin::OpenService(serviceDir), clock);
    } catch (const common::FileError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
