#pragma once
// The lines of an outbox record file, each with its fields when it holds the
// record's number of fields. Rewrites keep the other lines as they were: only
// a repair may drop them.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Record.h"
#include "common/TextFile.h"
#include "ui/Host.h"

namespace outbox {

struct RecordLine {
    std::string text;
    std::optional<common::Fields> fields;
};

// Empty when the file is missing.
std::vector<RecordLine> ReadRecordLines(const std::string& path, std::size_t fieldCount);
// Appends the lines through the file's ".new" companion, so that a failed or
// interrupted append leaves the file as it was.
void AppendAtomically(const std::string& path, const common::Lines& lines);
// Rewrites the file through its ".new" companion with the lines kept.
void RewriteRecordLines(const std::string& path, const std::vector<RecordLine>& lines);

// The message of a delete that found no record of the chosen item.
void ReportNothingToDelete(ui::Host& host);

}  // namespace outbox
