#pragma once
#include <functional>

#include "common/TextFile.h"
#include "ui/Host.h"

namespace ui {

// The common report after an unexpected file error. The question names the
// file and the system's reason on its second line. Returns when the user
// chooses to go on; ends the program (throws ProgramEnd) when the user agrees
// to stop.
void ReportFatalError(Host& host, const common::FileError& error);

// Runs `work`; a file error that escapes it goes to ReportFatalError, so the
// program either ends cleanly or carries on after `work`. False after a file error.
bool ReportingFileErrors(Host& host, const std::function<void()>& work);

}  // namespace ui
