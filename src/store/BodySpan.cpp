#include "store/BodySpan.h"

#include <algorithm>
#include <fstream>

#include "common/Path.h"

namespace store {

namespace {

// A line end followed by an empty line.
constexpr std::string_view kEmptyLineAfter = "\r\n\r\n";

// What may follow the empty line that closes a message: the end of the
// file, another empty line (a store file's), the next header or the prompt.
constexpr std::string_view kAfterMessage[] = {"\r\n", " Note", "MENU>>"};
constexpr std::size_t kLongestAfter = kAfterMessage[2].size();

// The bytes of the file from `offset` on, as many as `count` at most.
std::string BytesAt(std::ifstream& in, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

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
        std::ifstream in(common::FsPath(m_path), std::ios::binary);
        const std::string end = BytesAt(in, m_end - 2, kEmptyLineAfter.size() + kLongestAfter);
        const bool cutInside = m_cut && end.size() < kEmptyLineAfter.size();
        m_trusted = BytesAt(in, m_line4End, kEmptyLineAfter.size()) == kEmptyLineAfter &&
                    (cutInside || ClosesMessage(end));
    }
    return *m_trusted;
}

}  // namespace store
