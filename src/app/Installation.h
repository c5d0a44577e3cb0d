#pragma once
// First start: no quillbay.ini in the system directory yet.
#include "settings/App.h"

namespace app {

// Restores quillbay.old from the current directory when one lies there;
// otherwise takes the program directory (the running program's folder), the
// working directories from the terminal's hideterm.ini and the user ID from its
// variables, and writes the first settings file.
void Install(settings::App& app);

}  // namespace app
