#include "standin/TerminalStart.h"

#include <filesystem>
#include <iostream>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Console.h"
#include "platform/SystemDirectory.h"
#include "platform/os/System.h"
#include "standin/InstanceLock.h"
#include "standin/Interactive.h"
#include "standin/TerminalProgram.h"

namespace standin {
namespace {

// Started from a desktop rather than typed at a terminal.
bool WantsWindow() {
    const bool display = platform::HasDesktop();
    // Started by a program with a window style (Quillbay's menu), it opens its window
    // even when that program's input is a terminal.
    if (!os::EnvironmentValue("QUILLBAY_WINDOW_STYLE").empty()) return display;
    if (platform::InputIsTerminal()) return false;
    return display;
}

}  // namespace

int RunTerminalProgram(const std::vector<std::string>& args, const SessionWindowStart& window) {
    std::string programDir = platform::RunningProgramDirectory();
    if (programDir.empty()) programDir = common::PathText(std::filesystem::current_path());
    const common::Clock clock = common::Clock::FromEnvironment();
    const std::string serviceDir = ServiceDirectory(programDir);

    if (args.size() > 1 || (args.size() == 1 && args[0].starts_with("--"))) {
        std::cerr << "usage: hideterm [HOST]\n"
                  << "  HOST  run the host's patrol script of hideterm.ini (\"tovascii\")\n"
                  << "  none  a session with the simulated service on this terminal\n";
        return 2;
    }
    if (args.size() == 1) {
        std::string systemDir = platform::SystemDirectory();
        if (systemDir.empty()) {
            std::cerr << "no system folder for hideterm.ini (QUILLBAY_WINDIR)\n";
            return kRunNotConnected;
        }
        const std::string faults = os::EnvironmentValue("QUILLBAY_STANDIN_FAULTS");
        return RunHost(args[0], {systemDir, programDir, serviceDir}, clock, faults.empty() ? nullptr : faults.c_str());
    }
    // One terminal per folder, whether it runs a host or a session (RunHost takes its own).
    InstanceLock lock(programDir);
    if (!lock.held()) {
        std::cerr << "hideterm: " << kAlreadyRunning << '\n';
        return kRunNotConnected;
    }
    try {
        if (WantsWindow()) return window(serviceDir, clock);
        return RunInteractive(std::cin, std::cout, platform::ReadHiddenLine, OpenService(serviceDir), clock);
    } catch (const common::FileError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

}  // namespace standin
