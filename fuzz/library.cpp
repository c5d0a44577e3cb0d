// Damaged library screens, as parts between NUL bytes: the library menu,
// a kind list, a listing and a library's information. The menu goes through
// the take-over into pool.txt; the information and kinds of its first
// libraries are taken over too. No crash, no file outside the tree, pool.txt
// holds the menu's names, and listing entries keep their columns.
#include <algorithm>
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "common/Text.h"
#include "library/LibraryFiles.h"
#include "library/LibraryScript.h"
#include "library/LibraryStore.h"
#include "ui/ScriptedHost.h"

namespace {

void TakeOver(context::App& app, const fuzz::Sandbox& box, const std::vector<std::string_view>& parts) {
    fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, "tovpool.txt"), fuzz::Part(parts, 0));
    if (!library::TakePoolMenu(app)) std::abort();
    const common::Lines pool = library::ReadPool(app);
    if (pool != library::PoolNames(fuzz::DecodedLines(fuzz::Part(parts, 0)))) std::abort();
    // The information and kinds of the first three libraries arrive; each is then informed.
    common::Lines arrived;
    for (const std::string& name : pool) {
        if (!library::UsableLibraryName(name) || name.size() > 200) continue;  // the only ones ever asked for
        if (arrived.size() == 3) break;
        fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, name + ".knd"), fuzz::Part(parts, 1));
        fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, name + ".inf"), fuzz::Part(parts, 3));
        arrived.push_back(name);
    }
    (void)library::TakeInformation(app);
    const common::Lines informed = library::InformedLibraries(app);
    for (const std::string& name : arrived)
        if (std::find(informed.begin(), informed.end(), name) == informed.end()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Fresh();
    const auto parts = fuzz::Parts(fuzz::Bytes(data, size));

    for (const library::Kind& kind : library::ParseKinds(fuzz::DecodedLines(fuzz::Part(parts, 1)))) {
        (void)library::KindEntry(kind);
        (void)library::KindName(kind.code);
    }
    const library::Listing listing = library::ListingEntries(fuzz::DecodedLines(fuzz::Part(parts, 2)));
    if (listing.entries.size() > library::kMostListingEntries) std::abort();
    for (const std::string& entry : listing.entries) {
        if (common::ColumnWidth(library::EntryNumber(entry)) != 5) std::abort();
        (void)library::EntryFileName(entry);
    }
    (void)library::InformationText(fuzz::DecodedLines(fuzz::Part(parts, 3)));

    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    fuzz::Run([&] { TakeOver(app, box, parts); });
    box.checkContained();
    return 0;
}
