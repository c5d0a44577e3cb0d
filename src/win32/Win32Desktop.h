#pragma once
// Starting the desktop program on Windows.

namespace win32front {

// A program started from the desktop gets a console window of its own, since
// the same program serves the command line; the desktop program lets it go.
// Started from a console that others share, it keeps it, so its messages stay
// where the member typed the command.
void LeaveOwnConsole();

}  // namespace win32front
