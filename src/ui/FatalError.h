#pragma once
#include "ui/Host.h"

namespace ui {

// The common report after an unexpected file error: returns when the user
// chooses to go on; ends the program (throws ProgramEnd) when the user agrees
// to stop.
void ReportFatalError(Host& host);

}  // namespace ui
