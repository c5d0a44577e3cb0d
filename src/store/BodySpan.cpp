#include "store/BodySpan.h"

#include <algorithm>

#include "common/Path.h"

namespace store {

namespace {

// A line end followed by an empty line.
constexpr std::string_view kEmptyLineAfter = "\r\n\r\n";

// What may follow the empty line that closes a message: the end of the
// file, another empty line (a store file's), the next header or the prompt.
constexpr std::string_view kAfterMessage[] = {"\r\n", " Note", "MENU>>"};
constexpr std::size_t kLongestAfter = kAfterMessage[2].size();

// How much is read at a time.
constexpr std::size_t kReadAhead = std::size_t{64} << 10;

// Whether the bytes from the last body line's line end on close a message.
bool ClosesMessage(std::string_view bytes) {
    if (!bytes.starts_with(kEmptyLineAfter)) return false;
    const std::string_view after = bytes.substr(kEmptyLineAfter.size());
    return after.empty() ||
           std::ranges::any_of(kAfterMessage, [after](std::string_view next) { return after.starts_with(next); });
}

}  // namespace

bool BodySpan::begins(std::uint64_t line1, std::uint64_t line4End, std::string_view line4) {
    if (m_measured && line1 < m_end && trusted()) return false;
    m_measured = line4.starts_with("Bytes:");
    m_line4End = line4End;
    // Line 4's line end and the empty line after it, then the body.
    m_end = line4End + kEmptyLineAfter.size() + static_cast<std::uint64_t>(HeaderBytes(line4));
    m_trusted.reset();
    return true;
}

bool BodySpan::begins(const LineWindow& window, const HeaderLines& header) {
    return begins(window.span(0).offset, window.span(3).offset + window.span(3).length, header[3]);
}

// The file is read only when a header falls inside a body, which few do.
bool BodySpan::trusted() {
    if (!m_trusted) {
        const bool afterLine4 = bytesAt(m_line4End, kEmptyLineAfter.size()) == kEmptyLineAfter;
        const std::string_view end = bytesAt(m_end - 2, kEmptyLineAfter.size() + kLongestAfter);
        const bool cutInside = m_cut && end.size() < kEmptyLineAfter.size();
        m_trusted = afterLine4 && (cutInside || ClosesMessage(end));
    }
    return *m_trusted;
}

// The bytes of the file from `offset` on, as many as `count` at most.
std::string_view BodySpan::bytesAt(std::uint64_t offset, std::size_t count) {
    if (offset >= m_heldOffset && offset + count <= m_heldOffset + m_held.size())
        return m_held.substr(static_cast<std::size_t>(offset - m_heldOffset), count);
    if (offset < m_readOffset || offset + count > m_readOffset + m_read.size()) {
        if (!m_file.is_open()) m_file.open(common::FsPath(m_path), std::ios::binary);
        m_read.resize(std::max(kReadAhead, count));
        m_file.clear();
        m_file.seekg(static_cast<std::streamoff>(offset));
        m_file.read(m_read.data(), static_cast<std::streamsize>(m_read.size()));
        m_read.resize(static_cast<std::size_t>(std::max<std::streamsize>(m_file.gcount(), 0)));
        m_readOffset = offset;
    }
    return std::string_view(m_read).substr(static_cast<std::size_t>(offset - m_readOffset), count);
}

}  // namespace store
