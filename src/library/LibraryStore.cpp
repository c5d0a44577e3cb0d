/*
 * Keeps the library data in the program directory: pool.txt with the names, and the tovlib folder
 * with the information, kinds and listing of each library. The functions that take results move
 * captured files there from the log directory, and the reading ones use only the kept copies.
 * Taking a file removes the capture, so a file in the log directory stands for a result not yet
 * taken over.
 */
#include "library/LibraryStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "common/Text.h"
#include "library/LibraryFiles.h"
#include "library/LibraryScript.h"
#include "settings/Settings.h"
#include "ui/Host.h"

namespace library {

namespace fs = std::filesystem;
using common::FileExists;
using common::JoinPath;

namespace {

std::string LibraryFolder(const context::App& app) { return JoinPath(app.settings.tovdir, "tovlib"); }

bool HasAll(const context::App& app, const std::string& name, std::initializer_list<const char*> extensions) {
    // The name is tested first, so that no path is built from a pool line that cannot be a file
    // name.
    return UsableLibraryName(name) &&
           std::all_of(extensions.begin(), extensions.end(),
                       [&](const char* ext) { return FileExists(LibraryFilePath(app, name, ext)); });
}

common::Lines LibrariesWith(const context::App& app, std::initializer_list<const char*> extensions) {
    common::Lines names;
    for (const auto& line : ReadPool(app)) {
        const std::string name = common::Trim(line);
        if (HasAll(app, name, extensions)) names.push_back(name);
    }
    return names;
}

// The captured information files of the log directory, in name order.
std::vector<std::string> CapturedInformation(const context::App& app) {
    std::vector<std::string> names;
    std::error_code ec;
    // With `ec` a log directory that cannot be opened raises no exception; the result is then
    // simply empty.
    for (fs::directory_iterator it(common::FsPath(app.settings.logdir), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = common::PathText(it->path().filename());
        if (it->is_regular_file(ec) && common::MatchesPattern(file, "*.inf")) names.push_back(file);
    }
    // The directory iterator promises no order; sorting settles which files come before the cut in
    // TakeInformation().
    std::sort(names.begin(), names.end());
    return names;
}

// Goes through a .tmp file next to the target, so a copy that breaks off does not damage the kept
// file. The source is removed last, and an exception in an earlier step leaves it in place.
void MoveInto(const std::string& source, const std::string& target) {
    common::CopyFile(source, target + ".tmp");
    common::ReplaceFile(target + ".tmp", target);
    common::RemoveFile(source);
}

}  // namespace

std::string PoolPath(const context::App& app) { return JoinPath(app.settings.tovdir, "pool.txt"); }

std::string LibraryFilePath(const context::App& app, const std::string& name, const std::string& extension) {
    return JoinPath(LibraryFolder(app), name + extension);
}

bool HasPool(const context::App& app) { return FileExists(PoolPath(app)); }

common::Lines ReadPool(const context::App& app) {
    return HasPool(app) ? common::ReadLines(PoolPath(app)) : common::Lines{};
}

common::Lines InformedLibraries(const context::App& app) { return LibrariesWith(app, {".knd", ".inf"}); }

common::Lines ListedLibraries(const context::App& app) { return LibrariesWith(app, {".lib", ".inf", ".knd"}); }

bool TakePoolMenu(context::App& app) {
    const std::string captured = JoinPath(app.settings.logdir, "tovpool.txt");
    if (!FileExists(captured)) return false;
    const std::string kept = JoinPath(app.settings.tovdir, "tovpool.txt");
    MoveInto(captured, kept);
    // Parsed from the kept copy, since the captured file is gone after MoveInto().
    common::RewriteLines(PoolPath(app), PoolNames(common::ReadLines(kept)));
    return true;
}

InformationTaken TakeInformation(context::App& app) {
    InformationTaken taken;
    common::CreateFolder(LibraryFolder(app));
    std::size_t count = 0;
    for (const auto& file : CapturedInformation(app)) {
        // The first file beyond the limit sets `cut` and stays in the log directory with those
        // after it. Files without kinds count towards the limit too.
        if (count == kMostInformationFiles) {
            taken.cut = true;
            break;
        }
        ++count;
        // Drops the four characters of ".inf", which the pattern has ensured: "ABC.inf" gives
        // "ABC".
        const std::string name = file.substr(0, file.size() - 4);
        const std::string information = JoinPath(app.settings.logdir, file);
        const std::string kinds = JoinPath(app.settings.logdir, name + ".knd");
        // Information without its kinds is thrown away, as InformedLibraries() asks for both.
        // Files kept from an earlier run stay as they are, and the loop goes on with the next
        // library.
        if (!FileExists(kinds)) {
            common::RemoveFile(information);
            taken.inconsistent = true;
            continue;
        }
        MoveInto(information, LibraryFilePath(app, name, ".inf"));
        MoveInto(kinds, LibraryFilePath(app, name, ".knd"));
    }
    return taken;
}

Listing ReadListing(const context::App& app, const std::string& name) {
    // Expects the .lib file to exist, as it does after TakeListing() returned true or when
    // ListedLibraries() names the library.
    return ListingEntries(common::ReadLines(LibraryFilePath(app, name, ".lib")));
}

void TellListingCut(context::App& app) {
    app.host.message(
        "ファイル数がやけに多いので、途中でいやになりました。最後まで見たければ、ちゃんと検索条件を指定してください。",
        "TOVからの文句", ui::Icon::Exclamation);
}

bool TakeListing(context::App& app, const std::string& name) {
    const std::string captured = JoinPath(app.settings.logdir, name + ".lib");
    // Returning here leaves a listing kept from an earlier run untouched.
    if (!FileExists(captured)) return false;
    // The folder has to exist before MoveInto() writes its .tmp file there.
    common::CreateFolder(LibraryFolder(app));
    MoveInto(captured, LibraryFilePath(app, name, ".lib"));
    return true;
}

}  // namespace library
