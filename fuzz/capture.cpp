// A capture full of line noise through the index registration and the log
// splitter into an empty store: no crash, no file outside the tree, and every
// record file the store wrote reads back whole (a damaged record would be
// dropped by the next repair).
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "store/IndexFile.h"
#include "store/LogSplitter.h"
#include "store/StoreFiles.h"
#include "ui/ScriptedHost.h"

namespace {

// Fields of the first line and of the others; 0 for a file not checked.
struct RecordWidths {
    std::size_t first, rest;
};

RecordWidths WidthsOf(const std::string& name) {
    if (name == store::kForumFile) return {5, 5};
    if (name == store::kForumChangeFile) return {2, 2};
    if (name == outbox::kUserIdFile) return {3, 3};
    if (name == store::kArrivalFile) return {0, 0};
    if (name.ends_with(".dat")) return {2, 4};  // a forum's base-note list
    return {0, 0};
}

void CheckRecordFiles(const std::string& programDir) {
    for (const auto& entry : std::filesystem::directory_iterator(programDir)) {
        if (!entry.is_regular_file()) continue;
        const RecordWidths widths = WidthsOf(entry.path().filename().string());
        if (widths.first == 0) continue;
        common::LineReader reader(entry.path().string());
        std::string bytes;
        for (bool first = true; reader.nextBytes(bytes); first = false) {
            if (common::IsValidRecord(bytes, first ? widths.first : widths.rest)) continue;
            std::fprintf(stderr, "damaged record in %s: %s\n", entry.path().c_str(), bytes.c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    const std::string capture = common::JoinPath(box.logDir, "FPC.log");
    fuzz::Sandbox::writeFile(capture, fuzz::Bytes(data, size));
    ui::ScriptedHost host;
    settings::App app(host, box.systemDir);
    box.prepare(app);
    for (int i = 0; i < 64; ++i) host.answer(i % 3 ? ui::Answer::Yes : ui::Answer::No);
    try {
        store::RegisterIndexFile(app, capture);
        store::SplitCapturedLog(app, capture);
    } catch (const ui::ProgramEnd&) {
    } catch (const ui::ScriptError&) {}
    box.checkContained();
    CheckRecordFiles(box.programDir);
    return 0;
}
