#pragma once
// A short connection of its own for one library step, outside the patrol.
#include <vector>

#include "context/App.h"
#include "library/LibraryScript.h"
#include "ui/Host.h"

namespace library {

// Writes the instructions to tovscrpt.scr in the program directory.
void WriteScript(context::App& app, const std::vector<Instruction>& instructions);

// Moves tovscrpt.scr from the program directory into the upload directory,
// runs one connection with the busy pointer and removes the script again.
// When the terminal cannot be started, shows `startFailure` and returns false;
// the script is removed then too, so that no later connection carries it out.
bool RunTerminalOnce(context::App& app, const ui::Message& startFailure);

// The same connection without instructions of its own: any old script is
// removed first (a download, which the script reads from downfile.txt).
bool RunTerminalWithoutScript(context::App& app, const ui::Message& startFailure);

}  // namespace library
