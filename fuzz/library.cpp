// Damaged library screens, as parts between NUL bytes: the library menu,
// a kind list, a listing and a library's information. The menu goes through
// the take-over into pool.txt; the information and kinds of its first
// libraries are taken over too. No crash, no file outside the tree, pool.txt
// holds the menu's names, and listing entries keep their columns.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "common/Text.h"
#include "library/LibraryFiles.h"
#include "library/LibraryStore.h"
#include "ui/ScriptedHost.h"

namespace {

std::string_view Part(const std::vector<std::string_view>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string_view();
}

void TakeOver(settings::App& app, const fuzz::Sandbox& box, const std::vector<std::string_view>& parts) {
    fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, "tovpool.txt"), Part(parts, 0));
    if (!library::TakePoolMenu(app)) std::abort();
    const common::Lines pool = library::ReadPool(app);
    if (pool != library::PoolNames(fuzz::DecodedLines(Part(parts, 0)))) std::abort();
    std::size_t written = 0;
    for (const std::string& name : pool) {
        if (!common::IsPlainFileName(name) || written++ == 3) continue;
        fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, common::EncodeCp932(name) + ".knd"), Part(parts, 1));
        fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, common::EncodeCp932(name) + ".inf"), Part(parts, 3));
    }
    (void)library::TakeInformation(app);
    (void)library::InformedLibraries(app);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    fuzz::Sandbox::clearFolder(box.logDir);
    const auto parts = fuzz::Parts(fuzz::Bytes(data, size));

    for (const library::Kind& kind : library::ParseKinds(fuzz::DecodedLines(Part(parts, 1)))) {
        (void)library::KindEntry(kind);
        (void)library::KindName(kind.code);
    }
    const library::Listing listing = library::ListingEntries(fuzz::DecodedLines(Part(parts, 2)));
    if (listing.entries.size() > library::kMostListingEntries) std::abort();
    for (const std::string& entry : listing.entries) {
        if (common::ColumnWidth(library::EntryNumber(entry)) != 5) std::abort();
        (void)library::EntryFileName(entry);
    }
    (void)library::InformationText(fuzz::DecodedLines(Part(parts, 3)));

    ui::ScriptedHost host;
    settings::App app(host, box.systemDir);
    box.prepare(app);
    try {
        TakeOver(app, box, parts);
    } catch (const ui::ProgramEnd&) {
    } catch (const ui::ScriptError&) {}
    box.checkContained();
    return 0;
}
