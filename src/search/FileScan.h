#pragma once
// One stored file searched in blocks of a fixed size: the matcher runs over
// the whole block, and the headers up to a hit are read from where the last
// look ended. Only the hit lines and the headers are decoded, so memory stays
// the size of a block (or of the four longest lines, when lines are longer
// than a block).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/Matcher.h"
#include "search/MessageHeaders.h"

namespace search {

struct LineHit {
    const MessageInfo* message = nullptr;  // none before the file's first header; the scan's own
    std::uint64_t messageOffset = 0;       // where the message's first line begins
    std::uint64_t lineOffset = 0;
    std::string line;  // the matched line, decoded
};

class FileScan {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{128} << 10;
    // A "line" longer than this is cut there (damaged data, no text): it is
    // searched, and a hit shown, a piece of this size at a time, so that a
    // line of any length costs no more memory.
    static constexpr std::size_t kMaxBufferBytes = std::size_t{1} << 20;

    explicit FileScan(Matcher& matcher) : m_matcher(matcher) {}

    // Every line of the file that holds the text, in file order, with the
    // messages that `headers` finds; returning false stops. Of a header's
    // bookkeeping lines only the title line is a hit, when its title holds
    // the text; lines after the end of a message's text are none. A file
    // that cannot be read throws common::FileError. One scan serves many files.
    void run(const std::string& path, HeaderReader& headers, const std::function<bool(const LineHit&)>& onHit);
    // The bytes of the file that the last run read.
    std::uint64_t bytesRead() const { return m_offset + m_length; }

private:
    std::size_t regionEnd(bool atEnd);
    bool scanRegion(std::size_t end, const std::function<bool(const LineHit&)>& onHit);
    // The header in effect at the line starting at `at`: the lines from the
    // last look on are read in order, as a header is known to begin a
    // message only from the one before it (a body may quote a header).
    void readUpTo(std::size_t at);
    std::size_t nextLook(std::size_t line) const;
    // Whether a hit on the line starting at `at` is one: a header's
    // bookkeeping is none, and in its title line only the title counts; a
    // line after its message's text ended is none.
    bool isMessageHit(std::size_t at) const;
    RawLines linesAt(std::size_t at) const;

    std::string_view block() const { return {m_buffer.get(), m_length}; }
    void grow();

    Matcher& m_matcher;
    HeaderReader* m_headers = nullptr;
    std::string m_firstBytes;  // a line end and what a header's first line begins with; "" for every line
    std::unique_ptr<char[]> m_buffer;  // not cleared: only the bytes read are used
    std::size_t m_capacity = 0;
    std::size_t m_length = 0;    // bytes of m_buffer in use
    std::uint64_t m_offset = 0;  // the file offset of m_buffer[0]
    std::size_t m_floor = 0;     // lines below this were looked at already
    std::optional<MessageInfo> m_message;
    std::uint64_t m_messageOffset = 0;
    bool m_ended = false;  // its text ended before the line looked at last
    // Where each of its header's bookkeeping lines begins.
    std::vector<std::uint64_t> m_bookkeeping;
};

}  // namespace search
