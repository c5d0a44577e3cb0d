#pragma once
// Every record file the store wrote reads back whole: a damaged record would
// be dropped by the next repair.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Record.h"
#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "store/StoreFileNames.h"

namespace fuzz {

// Fields of the first line and of the others; 0 for a file not checked.
struct RecordWidths {
    std::size_t first, rest;
};

inline RecordWidths WidthsOf(const std::string& name) {
    if (name == store::kForumFile) return {5, 5};
    if (name == store::kForumChangeFile) return {2, 2};
    if (name == outbox::kUserIdFile) return {3, 3};
    if (name == store::kArrivalFile) return {0, 0};
    if (name.ends_with(".dat")) return {2, 4};  // a forum's base-note list
    return {0, 0};
}

inline void CheckRecordFiles(const std::string& programDir) {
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

}  // namespace fuzz
