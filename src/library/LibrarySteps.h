#pragma once
// The library steps that the windows and the command line share: one run
// each, with the start failure shown by the run and the result taken over.
#include <cstddef>
#include <string>
#include <vector>

#include "library/LibraryScript.h"
#include "settings/App.h"

namespace library {

enum class StepResult { NotStarted, NothingArrived, Done };

// The list of libraries into pool.txt.
StepResult FetchPool(settings::App& app);
// The listing of a library under the conditions.
StepResult FetchListing(settings::App& app, const std::string& name, const ListingConditions& conditions);

enum class Download { Fetched, AlreadyThere, Failed };

struct DownloadResult {
    bool ran = false;             // false when the terminal was needed and did not start
    std::vector<Download> files;  // per entry asked for

    // Fetched now or there already.
    bool fetched(std::size_t i) const { return files[i] != Download::Failed; }
};
// Downloads the files of the listing entries into the download directory. A
// file the member already has is not fetched over it and counts as fetched;
// when every file is there already, there is no connection.
DownloadResult DownloadEntries(settings::App& app, const std::string& name, const std::vector<std::string>& entries);

}  // namespace library
