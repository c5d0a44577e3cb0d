#pragma once
// The folder that holds quillbay.ini and hideterm.ini. The folder given on the
// command line (--windows-dir) comes first, then QUILLBAY_WINDIR; after that the system's own
// folder: the Windows directory on Windows, elsewhere the user's
// configuration folder ($XDG_CONFIG_HOME/quillbay or ~/.config/quillbay),
// created when missing.
#include <string>

namespace platform {

// Absolute, without a trailing separator. `given` is the command line's folder,
// empty for none. Empty when no folder can be found: a given folder or
// QUILLBAY_WINDIR naming a folder that does not exist counts as none, so a
// mistyped option is reported at start-up instead of failing later.
std::string SystemDirectory(const std::string& given = {});
// The folder named for it, `given` or else QUILLBAY_WINDIR, as named; empty when none is.
std::string NamedSystemDirectory(const std::string& given);

}  // namespace platform

namespace platform {

// The folder of the running program's file; empty when it cannot be told.
std::string RunningProgramDirectory();

}  // namespace platform
