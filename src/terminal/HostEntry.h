#pragma once
// The service's host entry in the terminal's hideterm.ini:
//   [HostList]   ... TOVASCII=<n>   the host's place in the terminal's host list
//   [_NewHost]   TOVASCII=1
//   [TOVASCII]   Baudrate=, DialNo=, DialNo2=, ..., ScriptFile=QUILBAY.SCR
// Every rewrite goes through hideterm.new and keeps the previous file as
// hideterm.old, both in the system directory. File errors throw common::FileError.
#include <string>

#include "settings/App.h"

namespace terminal {

struct HostSettings {
    std::string dialNo;
    std::string dialNo2;
    long long baudrate = 0;
};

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
