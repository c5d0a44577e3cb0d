/*
 * Reads record files line by line and writes them back without losing lines that do not parse.
 * ReadRecordLines pairs each line's text with its fields, callers drop entries or edit the text,
 * and RewriteRecordLines writes the text alone.
 */
#include "outbox/RecordLines.h"

namespace outbox {

std::vector<RecordLine> ReadRecordLines(const std::string& path, std::size_t fieldCount) {
    std::vector<RecordLine> lines;
    if (!common::FileExists(path)) return lines;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        // Checked before the move below gives the line away; the split then works on the stored
        // text.
        const bool valid = common::IsValidRecord(line, fieldCount);
        RecordLine& entry = lines.emplace_back(RecordLine{std::move(line), std::nullopt});
        if (valid) entry.fields = common::SplitRecord(entry.text);
    }
    return lines;
}

void AppendAtomically(const std::string& path, const common::Lines& lines) {
    const bool exists = common::FileExists(path);
    common::RewriteFile(path, [&](common::LineWriter& out) {
        if (exists) {
            // The old content goes over as raw bytes, ahead of the new lines.
            common::LineReader reader(path);
            for (std::string bytes; reader.nextBytes(bytes);) out.writeBytes(bytes);
        }
        for (const std::string& line : lines) out.write(line);
    });
}

void RewriteRecordLines(const std::string& path, const std::vector<RecordLine>& lines) {
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const RecordLine& line : lines) out.write(line.text);
    });
}

void ReportNothingToDelete(ui::Host& host) {
    host.message("削除対象のデータが発見できませんでした。処理を中止します。", "TOVからの疑惑の目",
                 ui::Icon::Exclamation);
}

}  // namespace outbox
