// A damaged base-note index (as an online registration or a two-step patrol
// fetches it) registered into an empty store: no crash, no file outside the
// tree, record files whole, and registering the same index again changes no
// file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "FuzzSandbox.h"
#include "StoreCheck.h"
#include "common/Path.h"
#include "store/IndexFile.h"
#include "ui/ScriptedHost.h"

namespace {

// Every file of the tree by its path, with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    const std::string index = common::JoinPath(box.logDir, "#1.ini");
    fuzz::Sandbox::writeFile(index, fuzz::Bytes(data, size));
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    fuzz::Run([&] {
        store::RegisterIndexFile(app, index);
        const auto once = Snapshot(box.programDir);
        store::RegisterIndexFile(app, index);
        const auto twice = Snapshot(box.programDir);
        if (twice != once) {
            for (const auto& [path, bytes] : twice)
                if (!once.contains(path) || once.at(path) != bytes) std::fprintf(stderr, "changed: %s\n", path.c_str());
            std::abort();
        }
    });
    box.checkContained();
    fuzz::CheckRecordFiles(box.programDir);
    return 0;
}
