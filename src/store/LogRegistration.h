#pragma once
// Log registration: what the window frmupdate does with one log file the
// user chose, without the window: the registration pass by the configurable
// keywords, then the note split.
#include <functional>
#include <string>

#include "context/App.h"
#include "store/NoteSplit.h"

namespace store {

struct LogRegistrationProgress {
    std::function<void(const std::string& forumId)> onForum;  // each forum when it is met
    std::function<void()> onNoteSplit;                        // the pass is over, the split begins
};

struct LogRegistrationResult {
    bool done = false;  // registered and split to the end
    long headers = 0;   // the note headers the registration met
    SplitResult split;
};

// The keywords being too loose to cut the fields out stop it with their
// message; a file error goes to the common error report. One transaction:
// after a file error, or a kill and the next start, the store is as before.
LogRegistrationResult RegisterLogFile(context::App& app, const std::string& path,
                                      const LogRegistrationProgress& progress);

}  // namespace store
