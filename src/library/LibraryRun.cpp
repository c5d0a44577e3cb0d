/*
 * Runs one terminal connection, with the script file handed over through the upload directory.
 * WriteScript has to come before RunTerminalOnce, which uses the file up; RunTerminalWithoutScript
 * clears an old one instead. Both end in Run.
 */
#include "library/LibraryRun.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "terminal/Terminal.h"

namespace library {

namespace {

constexpr const char* kScriptName = "tovscrpt.scr";

std::string UploadScript(const settings::App& app) { return common::JoinPath(app.settings.uploaddir, kScriptName); }
std::string ProgramScript(const settings::App& app) { return common::JoinPath(app.settings.tovdir, kScriptName); }

bool Run(settings::App& app, const ui::Message& startFailure) {
    bool started = false;
    {
        ui::BusyPointer busy(app.host);
        started = terminal::RunConnection(app, startFailure);
    }
    // Reached whether or not the terminal started, after the busy pointer has gone.
    common::RemoveFile(UploadScript(app));
    return started;
}

}  // namespace

void WriteScript(settings::App& app, const std::vector<Instruction>& instructions) {
    common::WriteLines(ProgramScript(app), InstructionLines(instructions));
}

bool RunTerminalOnce(settings::App& app, const ui::Message& startFailure) {
    common::RemoveFile(UploadScript(app));
    common::CopyFile(ProgramScript(app), UploadScript(app));
    // The program directory's copy goes too, so another run needs a new WriteScript.
    common::RemoveFile(ProgramScript(app));
    return Run(app, startFailure);
}

bool RunTerminalWithoutScript(settings::App& app, const ui::Message& startFailure) {
    common::RemoveFile(UploadScript(app));
    return Run(app, startFailure);
}

}  // namespace library
