#pragma once
// The last four lines read from a log, oldest first: the window in which a
// note header is looked for. Lines are kept as CP932 bytes; pushing swaps
// the new line in, so the reader's string keeps its capacity.
#include <array>
#include <cstddef>
#include <string>

namespace store {

class LineWindow {
public:
    static constexpr std::size_t kSize = 4;

    // The line comes in; the oldest line goes out into `line`.
    void push(std::string& line) {
        m_lines[m_oldest].swap(line);
        m_oldest = (m_oldest + 1) % kSize;
    }
    // Line i of the window, 0 the oldest; empty until that many lines were read.
    const std::string& operator[](std::size_t i) const { return m_lines[(m_oldest + i) % kSize]; }

private:
    std::array<std::string, kSize> m_lines;
    std::size_t m_oldest = 0;
};

}  // namespace store
