/*
 * Hands an instruction script to the terminal for a single connection. WriteScript() leaves the
 * file in the program directory and RunTerminalOnce() moves it on from there, so they belong
 * together in that order.
 */
#include "library/LibraryRun.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/Settings.h"
#include "terminal/Terminal.h"

namespace library {

namespace {

constexpr const char* kScriptName = "tovscrpt.scr";

std::string UploadScript(const context::App& app) { return common::JoinPath(app.settings.uploaddir, kScriptName); }
std::string ProgramScript(const context::App& app) { return common::JoinPath(app.settings.tovdir, kScriptName); }

bool Run(context::App& app, const ui::Message& startFailure) {
    bool started = false;
    {
        // The inner scope ends the busy pointer as soon as the connection is over.
        ui::BusyPointer busy(app.host);
        started = terminal::RunConnection(app, startFailure);
    }
    common::RemoveFile(UploadScript(app));
    return started;
}

}  // namespace

void WriteScript(context::App& app, const std::vector<Instruction>& instructions) {
    common::WriteLines(ProgramScript(app), InstructionLines(instructions));
}

bool RunTerminalOnce(context::App& app, const ui::Message& startFailure) {
    common::RemoveFile(UploadScript(app));
    common::CopyFile(ProgramScript(app), UploadScript(app));
    // Removing the source makes the script good for one run; the next RunTerminalOnce() needs a
    // new WriteScript().
    common::RemoveFile(ProgramScript(app));
    return Run(app, startFailure);
}

bool RunTerminalWithoutScript(context::App& app, const ui::Message& startFailure) {
    common::RemoveFile(UploadScript(app));
    return Run(app, startFailure);
}

}  // namespace library
