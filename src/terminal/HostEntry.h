#pragma once
// The service's host entry in the terminal's hideterm.ini (see TerminalIni.h).
// File errors throw common::FileError.
#include "settings/App.h"
#include "terminal/TerminalIni.h"

namespace terminal {

// The values of the host section; empty (0) for what it does not hold.
HostSettings ReadHostSettings(settings::App& app);

// Adds the entry with the central access numbers at 19200 bps.
void WriteHostEntry(settings::App& app);
// Stores the numbers, with "-" and blanks removed, and the speed in the host
// section; adds the entry first when the file has none.
void WriteHostSettings(settings::App& app, const HostSettings& host);

// Start-up's registration: adds the entry when there is none, then the
// communication settings window opens and cannot be cancelled.
void RegisterHost(settings::App& app);

}  // namespace terminal
