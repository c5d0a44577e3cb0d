#include "store/Arrivals.h"

#include "common/Record.h"
#include "common/TextFile.h"
#include "store/StoreFiles.h"

namespace store {

void RemoveArrival(const settings::App& app, std::string_view key) {
    const std::string path = app.dataPath(kArrivalFile);
    if (!common::FileExists(path)) return;
    const common::Lines lines = common::ReadLines(path);
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const std::string& line : lines) {
            if (common::SplitRecord(line)[0] != key) out.write(line);
        }
    });
}

}  // namespace store
