#pragma once
// The last four lines read from a log, oldest first: the window in which a
// note header is looked for. Lines are kept as CP932 bytes, each at most
// kKeptBytes of it: a longer line is never a header line, and its whole text
// is read again from the log where its span says. Pushing swaps the new line
// in, so the reader's string keeps its capacity.
#include <array>
#include <cstddef>
#include <string>

#include "common/TextFile.h"

namespace store {

class LineWindow {
public:
    static constexpr std::size_t kSize = 4;
    // Far more than any header line of the service holds.
    static constexpr std::size_t kKeptBytes = 1024;

    // The log the lines come from.
    explicit LineWindow(std::string source = {}) : m_source(std::move(source)) {}

    // The line comes in; the oldest line goes out into `line`.
    void push(std::string& line, const common::LineSpan& span) {
        m_lines[m_oldest].swap(line);
        m_spans[m_oldest] = span;
        m_oldest = (m_oldest + 1) % kSize;
    }
    // Line i of the window, 0 the oldest; empty until that many lines were
    // read. Only the first kKeptBytes of a cut line.
    const std::string& operator[](std::size_t i) const { return m_lines[(m_oldest + i) % kSize]; }
    const common::LineSpan& span(std::size_t i) const { return m_spans[(m_oldest + i) % kSize]; }
    bool cut(std::size_t i) const { return span(i).length > (*this)[i].size(); }
    const std::string& source() const { return m_source; }

private:
    std::array<std::string, kSize> m_lines;
    std::array<common::LineSpan, kSize> m_spans{};
    std::size_t m_oldest = 0;
    std::string m_source;
};

}  // namespace store
