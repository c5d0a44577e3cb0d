#pragma once
// The start-up sequence before the main window is shown. Each step either
// carries on or ends the program by throwing ui::ProgramEnd.
#include "context/App.h"

namespace app {

// The windows and steps that the application context opens, every one connected.
context::Openers ProgramOpeners();
// Gives the application context the program's openers.
void ConnectOpeners(context::App& app);

// Steps 1 to 4: platform flag, version, system directory, settings; then a
// split that an earlier run left half done is rolled back or finished.
void PrepareSettings(context::App& app);
// Steps 5 to 10: archiver probe, help file, directories, user ID, host entry,
// agreement with the terminal's settings.
void CheckEnvironment(context::App& app);

// The whole sequence as the desktop program runs it. A file error in either
// part goes to the common error report; when the user goes on, so does the start-up.
void StartUp(context::App& app);

// Step 5: sets app.archiverAvailable.
void ProbeArchiver(context::App& app);

}  // namespace app
