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
    std::size_t bytes = 0;
    for (std::string line; bytes < kMaxMessageBytes && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r' && !in.eof()) line.pop_back();
        bytes += line.size() + 2;
        lines.push_back(std::move(line));
    }
    const auto headers = HeaderReader::For(hit.kind, settings, hit.forumId);
    const auto at = [&](std::size_t i) { return i < lines.size() ? std::string_view(lines[i]) : std::string_view(); };
    std::size_t end = 1;
    while (end < lines.size() && !headers->endsText(lines[end]) &&
           !headers->read({at(end), at(end + 1), at(end + 2), at(end + 3)}))
        ++end;
    std::string text;
    for (std::size_t i = hit.kind == store::StoredKind::Forum ? 4 : 0; i < end; ++i) {
        text += "\r\n";
        common::AppendDecodedCp932(text, lines[i]);
    }
    return text;
}

}  // namespace search
