/*
 * Runs the two library commands and turns their outcome into an exit code. RunLibrary picks the
 * branch from the argument list, whose first element is the command word. Listing fetches the pool
 * and then reads it back. Getting files matches the requested names against the library's stored
 * listing and hands the matching entries to one download. Names and results go to out, complaints
 * to err.
 */
#include "app/LibraryCommandLine.h"

#include <algorithm>
#include <ostream>

#include "app/Commands.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "library/LibraryFiles.h"
#include "library/LibraryStore.h"
#include "library/LibrarySteps.h"

namespace app {

namespace {

using Args = std::vector<std::string>;

// The result decides only whether a line is written here; the exit code is 1 in either case.
int Failed(library::StepResult result, const std::string& what, std::ostream& err) {
    if (result == library::StepResult::NothingArrived) err << what << "がASCII netから届きませんでした。\n";
    return 1;  // a terminal that did not start has been reported by the run
}

int ListLibraries(context::App& app, std::ostream& out, std::ostream& err) {
    const library::StepResult result = library::FetchPool(app);
    if (result != library::StepResult::Done) return Failed(result, "ライブラリーの一覧", err);
    for (const std::string& name : library::ReadPool(app)) {
        // Empty names in the pool are skipped, so no blank line reaches the output.
        if (!name.empty()) out << name << '\n';
    }
    return 0;
}

const char* DownloadWord(library::Download download) {
    switch (download) {
        case library::Download::Fetched:
            return "fetched";
        case library::Download::AlreadyThere:
            return "already there";
        case library::Download::Failed:
            // Leaves the switch for the return below it, which also gives a value outside the
            // enumerators a word.
            break;
    }
    return "failed";
}

// Fetches the files by name from the library's last listing; a library without
// one is listed first, without conditions. The names the listing does not hold
// are named, and the others fetched.
int GetFiles(context::App& app, const std::string& name, const Args& files, std::ostream& out, std::ostream& err) {
    // The name becomes part of the path of the .lib file, so it is checked before any path is
    // built from it.
    if (!common::IsPlainFileName(name)) {
        err << name << ": ライブラリー名ではありません(ファイル名にできない名前です)。\n";
        return kUsageExit;
    }
    // A listing already on disk is used as it is, however old, and is not fetched again.
    if (!common::FileExists(library::LibraryFilePath(app, name, ".lib"))) {
        const library::StepResult result = library::FetchListing(app, name, {});
        if (result != library::StepResult::Done) return Failed(result, name + " のファイルの一覧", err);
    }
    const library::Listing listing = library::ReadListing(app, name);
    if (listing.tooMany) library::TellListingCut(app);
    const std::vector<std::string>& listed = listing.entries;
    std::vector<std::string> entries;
    bool all = true;
    for (const std::string& file : files) {
        // The request is compared with the file name inside the entry, but the whole entry is
        // kept, since that is what the download takes.
        auto found = std::find_if(listed.begin(), listed.end(), [&](const std::string& entry) {
            return common::SameText(library::EntryFileName(entry), file);
        });
        if (found == listed.end()) {
            err << file << ": " << name
                << (listing.tooMany ? "の一覧の最初の511件にないファイルです。" : "の一覧にないファイルです。") << '\n';
            all = false;
        } else if (std::find(entries.begin(), entries.end(), *found) == entries.end()) {
            // Two requests that find the same entry add it once. With three names, one unknown and
            // two alike, one entry is downloaded and the exit code is 1.
            entries.push_back(*found);
        }
    }
    if (entries.empty()) return 1;
    const library::DownloadResult result = library::DownloadEntries(app, name, entries);
    if (!result.ran) return 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // result.files runs parallel to entries, so index i means the same file in both.
        out << library::EntryFileName(entries[i]) << '\t' << DownloadWord(result.files[i]) << '\n';
        all = all && result.fetched(i);
    }
    return all ? 0 : 1;
}

}  // namespace

int RunLibrary(context::App& app, const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[1] == "list") return ListLibraries(app, out, err);
    // Four elements are the least: the command word, get, the library and one file; the files
    // start at index 3.
    if (args.size() >= 4 && args[1] == "get")
        return GetFiles(app, args[2], Args(args.begin() + 3, args.end()), out, err);
    err << "usage: library list | library get LIB FILE...\n";
    return kUsageExit;
}

}  // namespace app
