#pragma once
// The service's host entry in the terminal's hideterm.ini (see TerminalIni.h).
// File errors throw common::FileError.
#include "context/App.h"
#include "terminal/TerminalIni.h"

namespace terminal {

// The values of the host section; empty (0) for what it does not hold.
HostSettings ReadHostSettings(context::App& app);

// Adds the entry with the central access numbers at 19200 bps.
void WriteHostEntry(context::App& app);
// Stores the numbers, with "-" and blanks removed, and the speed in the host
// section; adds the entry first when the file has none.
void WriteHostSettings(context::App& app, const HostSettings& host);

// Start-up's registration: adds the entry when there is none, then the
// communication settings window opens and cannot be cancelled.
void RegisterHost(context::App& app);

}  // namespace terminal
