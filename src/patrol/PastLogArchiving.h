#pragma once
// The monthly handling of old past logs (%CNNYYMM.log in the forum folders):
// moved, deleted or copied into the target folder's subfolder of the forum
// folder's name, optionally packed into LHA archives named by month
// (Dyyyymm.lzh after today, CYYMM.lzh after the log's own month).
//
// A log is deleted only after its copy has been written and synced, or after
// its archive has been written, synced and read back whole; a log that could
// not be handled stays where it is.
#include <functional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "context/App.h"
#include "platform/Archiver.h"

namespace patrol {

// The result code of AddToArchive when there is no archiver.
constexpr int kNoArchiver = -1;

// Passes "a ARCHIVE FILE" to the archiver.
platform::ArchiverResult AddToArchive(const context::App& app, const std::string& archive, const std::string& file);

// True when logmoveflg= is on and the first day of the month after pastlogmove= has come.
bool PastLogArchivingDue(const settings::Settings& s, const common::Date& today);

// The newest month (year * 100 + month) whose logs are handled.
int CutoffMonth(const common::Date& today, long long years, long long months);

struct ArchivingReport {
    bool ran = false;
    int handled = 0;                    // logs moved, deleted, copied or packed
    std::vector<std::string> failures;  // one line per log or folder that could not be handled
};

// What the run shows while it works.
using StatusLine = std::function<void(const std::string&)>;

// The archiving run at the end of a patrol: nothing unless due. Sets
// pastlogmove= to today and saves the settings; reports failures in one message.
ArchivingReport ArchivePastLogs(context::App& app, const StatusLine& status);

}  // namespace patrol
