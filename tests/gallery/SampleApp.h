#pragma once
// An App over a small installation under the build folder, for the windows of
// the domain modules that read their files when they load: the program
// directory with the release files and an outbox, a terminal directory with a
// forum capture in its log folder and the terminal's hideterm.ini with the
// service's host. Messages go to a script host, not the screen.
#include <string>

#include "context/App.h"

namespace gallery {

// One installation per test process, since ctest runs the cases side by side.
context::App& SampleApp();
// The folder that holds it, as a drive would: TOV, HIDETERM with LOG, UPLOAD
// and DOWNLOAD, and WINDOWS, the system directory. QUILLBAY_SAMPLE_ROOT names
// it for a gallery drawn on a drive of its own (C:\ of a Wine prefix made for it).
const std::string& SampleRoot();

// A new folder under the screenshots folder for this test process alone,
// removed when the process ends.
std::string ProcessFolder(const std::string& name);

}  // namespace gallery
