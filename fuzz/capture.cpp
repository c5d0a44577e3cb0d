// A capture full of line noise through the index registration and the log
// splitter into an empty store: no crash, no file outside the tree, and every
// record file the store wrote reads back whole (a damaged record would be
// dropped by the next repair).
#include "FuzzSandbox.h"
#include "StoreCheck.h"
#include "common/Path.h"
#include "store/IndexFile.h"
#include "store/LogSplitter.h"
#include "ui/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    const std::string capture = common::JoinPath(box.logDir, "FPC.log");
    fuzz::Sandbox::writeFile(capture, fuzz::Bytes(data, size));
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    for (int i = 0; i < 64; ++i) host.answer(i % 3 ? ui::Answer::Yes : ui::Answer::No);
    fuzz::Run([&] {
        store::RegisterIndexFile(app, capture);
        store::SplitCapturedLog(app, capture);
    });
    box.checkContained();
    fuzz::CheckRecordFiles(box.programDir);
    return 0;
}
