#include "search/FileScan.h"

#include <algorithm>
#include <cstring>

#include "common/Cp932.h"
#include "common/TextFile.h"
#include "platform/os/File.h"
#include "platform/os/System.h"

namespace search {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The bytes of the line from `at`, without its line end.
std::string_view LineFrom(std::string_view block, std::size_t at) {
    if (at >= block.size()) return {};
    std::string_view line = block.substr(at);
    line = line.substr(0, line.find('\n'));
    // A CR goes only when an LF follows it: "ab\r\n" gives "ab", while "ab\r" at the end of the
    // block keeps its CR.
    if (!line.empty() && line.back() == '\r' && at + line.size() < block.size()) line.remove_suffix(1);
    return line;
}

// The start of the line holding the byte at `at`. (The string's own backward
// find looks at one byte at a time.)
std::size_t LineStart(std::string_view block, std::size_t at) {
    const std::size_t lf = os::FindLastByte(block.substr(0, at), '\n');
    return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t NextLine(std::string_view block, std::size_t at) {
    const std::size_t lf = block.find('\n', at);
    return lf == npos ? block.size() : lf + 1;
}

// Where the fourth of the lines from `at` ends, before its line end.
std::size_t FourthLineEnd(std::string_view block, std::size_t at) {
    for (int i = 0; i < 3; ++i) at = NextLine(block, at);
    return at + LineFrom(block, at).size();
}

}  // namespace

void FileScan::grow() {
    const std::size_t capacity = m_capacity == 0 ? kBlockBytes : m_capacity * 2;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_length > 0) std::memcpy(buffer.get(), m_buffer.get(), m_length);
    m_buffer = std::move(buffer);
    m_capacity = capacity;
}

void FileScan::run(const std::string& path, HeaderReader& headers, const std::function<bool(const LineHit&)>& onHit) {
    std::error_code ec;
    os::File file = os::File::Open(path, os::File::Mode::Read, ec);
    if (ec == std::errc::no_such_file_or_directory)
        throw common::FileError(common::FileError::Kind::NotFound, path, "no such file");
    if (ec) common::FailWithSystemReason(path, "cannot read", ec);
    m_headers = &headers;
    m_firstBytes.clear();
    if (!headers.leading().empty()) m_firstBytes.append("\n").append(headers.leading());
    m_length = 0;
    m_offset = 0;
    m_floor = 0;
    m_message.reset();
    m_messageOffset = 0;
    m_ended = false;
    m_bookkeeping.clear();
    for (bool atEnd = false; !atEnd;) {
        if (m_length == m_capacity) grow();
        const std::size_t got = file.read(m_buffer.get() + m_length, m_capacity - m_length, ec);
        if (ec) common::FailWithSystemReason(path, "read error", ec);
        m_length += got;
        atEnd = got == 0;
        m_matcher.learn(block());
        const std::size_t end = regionEnd(atEnd);
        if (end == 0 && !atEnd) continue;  // read on until four whole lines are in
        if (!scanRegion(end, onHit)) return;
        if (atEnd) return;
        // The message in effect where the next block starts.
        readUpTo(LineStart(block(), end - 1));
        std::memmove(m_buffer.get(), m_buffer.get() + end, m_length - end);
        m_length -= end;
        m_offset += end;
        m_floor = 0;
    }
}

// Where this block's lines end: before the last three whole lines, which a
// header beginning earlier may still need; everything at the end of the file.
std::size_t FileScan::regionEnd(bool atEnd) {
    if (atEnd) return m_length;
    const std::string_view block = this->block();
    std::size_t end = m_length;
    // Going four line feeds back leaves three whole lines and the unfinished one behind: in
    // "a\nb\nc\nd\ne" the fourth from the end is at 1, so 2 is returned and "b" onwards is carried
    // over.
    for (int i = 0; i < 4; ++i) {
        const std::size_t lf = end == 0 ? npos : block.rfind('\n', end - 1);
        // Too few line feeds give 0, which makes run read more, until a full buffer of
        // kMaxBufferBytes is searched as it is.
        if (lf == npos) return m_length >= kMaxBufferBytes ? m_length : 0;
        end = lf;
    }
    return end + 1;
}

bool FileScan::scanRegion(std::size_t end, const std::function<bool(const LineHit&)>& onHit) {
    const std::string_view block = this->block();
    LineHit hit;
    for (std::size_t at = m_matcher.nextHitLine(block.substr(0, end), 0); at != npos;
         at = m_matcher.nextHitLine(block.substr(0, end), NextLine(block, at))) {
        readUpTo(at);
        if (!isMessageHit(at)) continue;
        hit.message = m_message ? &*m_message : nullptr;
        hit.messageOffset = m_messageOffset;
        hit.lineOffset = m_offset + at;
        hit.line.clear();
        common::AppendDecodedCp932(hit.line, LineFrom(block, at));
        if (!onHit(hit)) return false;
    }
    return true;
}

// The line after `line` to look at: the next, or with `firstBytes` (a line
// end and the leading bytes of a header) the next that begins with them.
std::size_t FileScan::nextLook(std::size_t line) const {
    const std::string_view block = this->block();
    if (m_firstBytes.empty()) return NextLine(block, line);
    const std::size_t found = os::FindBytes(block.substr(line), m_firstBytes);
    return found == std::string_view::npos ? block.size() : line + found + 1;
}

void FileScan::readUpTo(std::size_t at) {
    const std::string_view block = this->block();
    m_headers->hold(block, m_offset);
    std::optional<std::size_t> found;  // the last header that begins a message
    for (std::size_t line = m_floor; line <= at; line = nextLook(line)) {
        const std::string_view bytes = LineFrom(block, line);
        if (m_headers->mayBegin(bytes) &&
            m_headers->begins(linesAt(line), m_offset + line, m_offset + FourthLineEnd(block, line))) {
            found = line;
            m_ended = false;
            continue;
        }
        m_ended = m_ended || m_headers->endsText(bytes);
    }
    m_floor = NextLine(block, at);
    if (!found) return;
    m_message = m_headers->read(linesAt(*found));
    m_messageOffset = m_offset + *found;
    m_bookkeeping.clear();
    for (std::size_t i = 0, start = *found; i < m_headers->bookkeepingLines(); ++i) {
        m_bookkeeping.push_back(m_offset + start);
        start = NextLine(block, start);
    }
}

bool FileScan::isMessageHit(std::size_t at) const {
    if (m_ended) return false;
    const auto line = std::find(m_bookkeeping.begin(), m_bookkeeping.end(), m_offset + at);
    if (line == m_bookkeeping.end()) return true;
    const std::string_view bytes = LineFrom(block(), at);
    const std::size_t title = m_headers->titleStart(static_cast<std::size_t>(line - m_bookkeeping.begin()), bytes);
    return title != npos && m_matcher.nextHitLine(bytes.substr(std::min(title, bytes.size())), 0) != npos;
}

RawLines FileScan::linesAt(std::size_t at) const {
    const std::string_view block = this->block();
    RawLines lines;
    for (std::string_view& line : lines) {
        // Past the block's end LineFrom gives an empty view, so a header cut short by the end of
        // the file is filled up with empty lines.
        line = LineFrom(block, at);
        at = NextLine(block, at);
    }
    return lines;
}

}  // namespace search
