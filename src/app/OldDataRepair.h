#pragma once
// Repairs of the data two faulty older releases wrote, run once after an upgrade.
#include <string>

#include "context/App.h"

namespace app {

// With the version text of the older settings file: before ver0.95 every
// pair of adjacent double quotes in the *.dat files of the program directory
// becomes two blanks; ver0.97 listed base notes twice in the base-note lists,
// of which the first record of each number stays. Each file is rewritten
// through dummy.dat. A file error goes to the common error report.
void RepairOldData(context::App& app, const std::string& olderVersion);

}  // namespace app
