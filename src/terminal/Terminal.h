#pragma once
// Starting the terminal program.
#include "settings/App.h"

namespace terminal {

// The terminal program's file in its program directory.
std::string TerminalProgramPath(const settings::App& app);
bool TerminalProgramPresent(const settings::App& app);

// Starts the terminal alone, in a normal window, for the user to work in.
void StartTerminalAlone(settings::App& app);

} // namespace terminal
