/*
 * Reads one found message again from its stored file and returns its text decoded. Mails go to the
 * mail log's own reader. For the others, raw lines are collected from the message's offset, a
 * HeaderReader finds where the next message begins, and only the lines before that are decoded.
 */
#include <cstdint>
#include <fstream>
#include <vector>

#include "common/Cp932.h"
#include "common/TextFile.h"
#include "search/MailLogScan.h"
#include "search/MessageHeaders.h"
#include "search/Search.h"

namespace search {

namespace {

// Far more than the message window shows.
constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 20;

}  // namespace

std::string MessageText(const settings::Settings& settings, const Hit& hit) {
    if (hit.kind == store::StoredKind::Mail) return MailLogText(hit.path, hit.messageOffset);
    std::ifstream in(hit.path, std::ios::binary);
    if (in) in.seekg(static_cast<std::streamoff>(hit.messageOffset));
    if (!in) throw common::FileError(common::FileError::Kind::Other, hit.path, "cannot read");
    std::vector<std::string> lines;
    std::vector<std::uint64_t> starts;  // where each line begins in the file
    std::uint64_t offset = hit.messageOffset;
    for (std::string line; offset - hit.messageOffset < kMaxMessageBytes && std::getline(in, line);) {
        starts.push_back(offset);
        // getline drops the "\n", so it is counted back unless the file ended first: "ab\r\n" at
        // 100 puts the next line at 104. This must precede the removal of the "\r".
        offset += line.size() + (in.eof() ? 0 : 1);
        if (!line.empty() && line.back() == '\r' && !in.eof()) line.pop_back();
        lines.push_back(std::move(line));
    }
    const auto headers = HeaderReader::For(hit.kind, settings, hit.forumId, hit.path);
    const auto at = [&](std::size_t i) { return i < lines.size() ? std::string_view(lines[i]) : std::string_view(); };
    // Whether a message begins at line i; the message's own first.
    const auto begins = [&](std::size_t i) {
        const std::uint64_t line4End = i + 3 < lines.size() ? starts[i + 3] + lines[i + 3].size() : offset;
        return headers->begins({at(i), at(i + 1), at(i + 2), at(i + 3)}, starts[i], line4End);
    };
    // The result is not needed: the reader must meet this message's header first to tell headers
    // inside its body from the next message's.
    if (!lines.empty()) begins(0);
    std::size_t end = 1;
    while (end < lines.size() && !headers->endsText(lines[end]) && !begins(end)) ++end;
    std::string text;
    // A forum message's first four lines are its note header, so one with no more lines gives "".
    for (std::size_t i = hit.kind == store::StoredKind::Forum ? 4 : 0; i < end; ++i) {
        text += "\r\n";
        common::AppendDecodedCp932(text, lines[i]);
    }
    return text;
}

}  // namespace search
