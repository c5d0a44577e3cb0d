#pragma once
// The terminal program's settings as start-up checks them: hideterm.ini in the
// system directory (TerminalIni) and its script variables in variable.txt.
// An unreadable hideterm.ini throws common::FileError; a missing one has no
// host entry.
#include <optional>
#include <string>
#include <string_view>

#include "context/App.h"
#include "terminal/TerminalIni.h"

namespace terminal {

// The value of a script variable in the terminal's variable.txt; nothing when
// the file or the key is missing. Throws common::FileError when it cannot be read.
std::optional<std::string> ReadScriptVariable(const context::App& app, std::string_view key);

// True when hideterm.ini has a line containing "[TOVASCII" (any case).
bool HostEntryPresent(context::App& app);
// True when the terminal's script folder (ScriptPath=) holds quilbay.scr.
bool PatrolScriptInstalled(context::App& app);
// Start-up's host check: asks whether to register the host when its entry or
// its patrol script is missing.
void CheckHostEntry(context::App& app);
// Loading the settings when downloaddir= names no folder: the terminal's
// DownloadPath= becomes the download directory and is saved. When hideterm.ini
// cannot be read, the user is told why and the directory settings open.
void TakeDownloadDirectory(context::App& app);
// Start-up's user-ID check: ends the program when the terminal's ASCIINETID
// differs from the user ID of the settings.
void CheckUserId(context::App& app);

}  // namespace terminal
