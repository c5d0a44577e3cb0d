/*
 * Carries out a whole library step: prepare the request, run the terminal once and take over what
 * arrived. The results keep a terminal that did not start apart from a run that brought nothing. A
 * download passes its request in downfile.txt instead of a script, and is judged by which files
 * exist afterwards.
 */
#include "library/LibrarySteps.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "library/LibraryFiles.h"
#include "library/LibraryRun.h"
#include "library/LibraryStore.h"
#include "settings/Settings.h"

namespace library {

namespace {

std::string DownloadPath(const context::App& app, const std::string& entry) {
    return common::JoinPath(app.settings.downloaddir, EntryFileName(entry));
}

}  // namespace

StepResult FetchPool(context::App& app) {
    WriteScript(app, PoolListScript());
    if (!RunTerminalOnce(app, {"たぶんすでに秀termが起動しています。秀termを終了してください。", "TOVからのお願い",
                               ui::Icon::Exclamation})) {
        return StepResult::NotStarted;
    }
    return TakePoolMenu(app) ? StepResult::Done : StepResult::NothingArrived;
}

StepResult FetchListing(context::App& app, const std::string& name, const ListingConditions& conditions) {
    WriteScript(app, ListingRunScript(name, conditions));
    if (!RunTerminalOnce(app, {"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVの指示",
                               ui::Icon::Exclamation})) {
        return StepResult::NotStarted;
    }
    return TakeListing(app, name) ? StepResult::Done : StepResult::NothingArrived;
}

DownloadResult DownloadEntries(context::App& app, const std::string& name, const std::vector<std::string>& entries) {
    DownloadResult result;
    // Each entry starts as AlreadyThere, turns to Failed when its file is missing, and only a
    // Failed one can become Fetched after the run.
    result.files.assign(entries.size(), Download::AlreadyThere);
    // The library name is the first line and the file numbers follow, so a size of 1 means there
    // is nothing to fetch. Of three entries with the second on disk, the list holds the name and
    // two numbers.
    common::Lines list{name};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (common::FileExists(DownloadPath(app, entries[i]))) continue;
        result.files[i] = Download::Failed;
        list.push_back(EntryNumber(entries[i]));
    }
    result.ran = true;
    if (list.size() == 1) return result;
    const std::string listPath = common::JoinPath(app.settings.downloaddir, "downfile.txt");
    common::WriteLines(listPath, list);
    result.ran = RunTerminalWithoutScript(
        app, {"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVのお願い", ui::Icon::Exclamation});
    // Removed before `ran` is looked at, so the request goes away after a failed start too.
    common::RemoveFile(listPath);
    if (!result.ran) return result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (result.files[i] == Download::Failed && common::FileExists(DownloadPath(app, entries[i])))
            result.files[i] = Download::Fetched;
    }
    return result;
}

}  // namespace library
