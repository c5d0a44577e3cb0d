// Damaged profile files, as parts between NUL bytes: getprof.txt, a fetched
// profile capture (in the log folder under every name getprof.txt asks for),
// proffile.txt and profshow.txt. No crash, no file outside the tree, every
// profile taken over is the capture, and the own profile written back reads
// the same.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "profile/ProfileFiles.h"
#include "ui/ScriptedHost.h"

namespace {

// The capture under the names the requests give, as the patrol leaves it.
void CaptureRequested(const fuzz::Sandbox& box, std::string_view requests, std::string_view capture) {
    for (const std::string& line : fuzz::DecodedLines(requests)) {
        const common::Fields fields = common::SplitRecord(line);
        if (fields.size() != 2) continue;
        const std::string name = common::Trim(fields[1]);
        if (common::IsPlainFileName(name)) fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, name), capture);
    }
}

void Check(context::App& app, const std::vector<std::string_view>& parts) {
    for (const std::string& name : profile::TakeOverFetchedProfiles(app)) {
        const std::string kept = common::JoinPath(profile::FetchedFolder(app), name);
        const common::Lines lines = common::ReadLines(kept);
        if (lines != fuzz::DecodedLines(fuzz::Part(parts, 1))) std::abort();
        (void)profile::ShownProfileText(lines);
    }
    const auto own = profile::ReadOwnProfile(app);
    if (!own) return;
    (void)profile::CheckBirthDateText(own->items[profile::kBirthDateItem - 1]);
    profile::WriteOwnProfile(app, *own);
    const auto again = profile::ReadOwnProfile(app);
    if (!again || again->items != own->items || again->shown != own->shown) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Fresh();
    const auto parts = fuzz::Parts(fuzz::Bytes(data, size));
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    fuzz::Sandbox::writeFile(profile::RequestsPath(app), fuzz::Part(parts, 0));
    CaptureRequested(box, fuzz::Part(parts, 0), fuzz::Part(parts, 1));
    if (parts.size() > 2) fuzz::Sandbox::writeFile(profile::ProfilePath(app), fuzz::Part(parts, 2));
    if (parts.size() > 3) fuzz::Sandbox::writeFile(profile::ShownItemsPath(app), fuzz::Part(parts, 3));
    fuzz::Run([&] { Check(app, parts); });
    box.checkContained();
    return 0;
}
