/*
 * Keeps the list of unread captures in step with their store copies. While a key is listed
 * StoreArrival appends, so unread text stays; once RemoveArrival has dropped the key, the next
 * capture replaces the store copy.
 */
#include "store/Arrivals.h"

#include "common/Record.h"
#include "common/TextFile.h"
#include "store/StoreFileNames.h"

namespace store {

void RemoveArrival(const context::App& app, std::string_view key) {
    const std::string path = app.dataPath(kArrivalFile);
    if (!common::FileExists(path)) return;
    // Read in full first, because the rewrite goes to the same file.
    const common::Lines lines = common::ReadLines(path);
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const std::string& line : lines) {
            if (common::SplitRecord(line)[0] != key) out.write(line);
        }
    });
}

void StoreArrival(const context::App& app, std::string_view key, const std::string& capture,
                  const std::string& storePath) {
    const std::string path = app.dataPath(kArrivalFile);
    bool listed = false;
    if (common::FileExists(path)) {
        for (const std::string& line : common::ReadLines(path)) listed = listed || common::SplitRecord(line)[0] == key;
    }
    if (listed) {
        common::AppendFileLines(capture, storePath);
        common::RemoveFile(capture);
        return;
    }
    // The capture is deleted only after its copy is made.
    common::CopyFile(capture, storePath);
    common::RemoveFile(capture);
    common::AppendLines(path, {common::FormatRecord({std::string(key), storePath})});
}

}  // namespace store
