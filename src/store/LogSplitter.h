#pragma once
// The log splitter as the patrol's post-processing runs it on each capture.
#include <optional>
#include <string>

#include "settings/App.h"
#include "store/NoteSplit.h"

namespace store {

// The registration pass and the note split on one capture, with the
// hourglass shown. The shared error flag is 0 when a note header was found,
// else 1; a file error is reported through the common error report and also
// leaves 1, so that the capture is not taken for split. Returns what the note
// split stored, or nothing after a file error.
std::optional<SplitResult> SplitCapturedLog(settings::App& app, const std::string& path);

}  // namespace store
