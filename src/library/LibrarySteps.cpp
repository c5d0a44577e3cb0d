/*
 * Carries out a whole library step: prepare the input, run the terminal once, then look at what
 * arrived. The two fetches write a script and let the store take over the capture, telling a
 * terminal that did not start from a run that brought nothing. Downloads pass a list file instead
 * and are judged by the files on disk.
 */
#include "library/LibrarySteps.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "library/LibraryFiles.h"
#include "library/LibraryRun.h"
#include "library/LibraryStore.h"

namespace library {

namespace {

std::string DownloadPath(const settings::App& app, const std::string& entry) {
    return common::JoinPath(app.settings.downloaddir, EntryFileName(entry));
}

}  // namespace

StepResult FetchPool(settings::App& app) {
    WriteScript(app, PoolListScript());
    if (!RunTerminalOnce(app, {"たぶんすでに秀termが起動しています。秀termを終了してください。", "TOVからのお願い",
                               ui::Icon::Exclamation})) {
        return StepResult::NotStarted;
    }
    return TakePoolMenu(app) ? StepResult::Done : StepResult::NothingArrived;
}

StepResult FetchListing(settings::App& app, const std::string& name, const ListingConditions& conditions) {
    WriteScript(app, ListingRunScript(name, conditions));
    if (!RunTerminalOnce(app, {"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVの指示",
                               ui::Icon::Exclamation})) {
        return StepResult::NotStarted;
    }
    return TakeListing(app, name) ? StepResult::Done : StepResult::NothingArrived;
}

DownloadResult DownloadEntries(settings::App& app, const std::string& name, const std::vector<std::string>& entries) {
    DownloadResult result;
    // Sized before the run, so the result has one value per entry even when the terminal does not
    // start.
    result.fetched.assign(entries.size(), false);
    std::vector<bool> asked(entries.size(), false);
    // The list holds the library name first, then one number per line in its five columns, blanks
    // kept.
    common::Lines list{name};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (common::FileExists(DownloadPath(app, entries[i]))) continue;
        asked[i] = true;
        list.push_back(EntryNumber(entries[i]));
    }
    const std::string listPath = common::JoinPath(app.settings.downloaddir, "downfile.txt");
    common::WriteLines(listPath, list);
    result.ran = RunTerminalWithoutScript(
        app, {"たぶん秀termがすでに起動しています。秀termを終了してください。", "TOVのお願い", ui::Icon::Exclamation});
    // Removed before the result is tested, so a failed start leaves no list behind.
    common::RemoveFile(listPath);
    if (!result.ran) return result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Without `asked`, a file that was there beforehand would count as fetched.
        result.fetched[i] = asked[i] && common::FileExists(DownloadPath(app, entries[i]));
    }
    return result;
}

}  // namespace library
