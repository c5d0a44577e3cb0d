#pragma once
// The library steps that the windows and the command line share: one run
// each, with the start failure shown by the run and the result taken over.
#include <cstddef>
#include <string>
#include <vector>

#include "context/App.h"
#include "library/LibraryScript.h"

namespace library {

enum class StepResult { NotStarted, NothingArrived, Done };

// The list of libraries into pool.txt.
StepResult FetchPool(context::App& app);
// The listing of a library under the conditions.
StepResult FetchListing(context::App& app, const std::string& name, const ListingConditions& conditions);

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
DownloadResult DownloadEntries(context::App& app, const std::string& name, const std::vector<std::string>& entries);

}  // namespace library
