/*
 * Runs one host's script from start to exit status. RunHost takes the folder's lock, opens the
 * transcript, reads the setup, the script and the service's state, and hands them to a Patrol. The
 * order matters: the setup names the script file, and the state's folder holds the fault switches.
 * Errors in the setup or the script go to the transcript and end the run before the state is
 * opened.
 */
#include "standin/TerminalProgram.h"

#include "common/Path.h"
#include "platform/os/System.h"
#include "standin/DemoState.h"
#include "standin/InstanceLock.h"
#include "standin/Patrol.h"
#include "standin/StrictReading.h"

#include <iostream>

namespace standin {

std::string ServiceDirectory(const std::string& programDir) {
    const std::string dir = os::EnvironmentValue("QUILLBAY_SERVICE_DIR");
    return !dir.empty() ? dir : common::JoinPath(programDir, "service");
}

ServiceState OpenService(const std::string& dir) {
    ServiceState state(dir);
    if (!state.exists()) SeedDemoState(state);
    return state;
}

int RunHost(std::string_view host, const TerminalPlaces& places, const common::Clock& clock, const char* faults) {
    InstanceLock lock(places.programDir);
    if (!lock.held()) {
        // The running terminal's transcript and marker are its own: leave them.
        std::cerr << "hideterm: " << standin::kAlreadyRunning << '\n';
        return kRunNotConnected;
    }
    // Built outside the try block so that the handler can still write to it.
    Transcript transcript(common::JoinPath(places.programDir, "standin.log"));
    transcript.note("hideterm " + std::string(host));
    try {
        HostSetup setup = ReadHostSetup(common::JoinPath(places.systemDir, "hideterm.ini"), host);
        if (!setup.error.empty()) {
            transcript.stop(setup.error);
            return kRunNotConnected;
        }
        InstructionFile text = ReadInstruction(setup.scriptFile);
        Script script = ParseScript(text.lines);
        // A faulty file is parsed all the same, so its parse errors and the fault both reach the
        // transcript; one error of either kind stops the run.
        if (!text.fault.empty()) script.errors.push_back(text.fault);
        for (const auto& error : script.errors) transcript.stop(setup.scriptFile + ": " + error);
        if (!script.errors.empty()) return kRunNotConnected;
        ServiceState state = OpenService(places.serviceDir);
        Faults switches = ReadFaults(state.path("faults.txt"), faults);
        for (const auto& word : switches.unknown) transcript.note("no such fault switch: " + word);
        Patrol patrol(setup, state, clock, switches, places.programDir, transcript);
        return patrol.run(script);
    } catch (const common::FileError& e) {
        transcript.stop(e.what());
        return kRunFailed;
    }
}

}  // namespace standin
