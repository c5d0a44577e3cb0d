#pragma once
// The text of one message as the log view collects it: the log's CP932
// bytes, each line after a line end, cut into chunks of logmaxline
// characters (at most 100 a message; further text is dropped). The buffer
// keeps its room from message to message.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace reader {

inline constexpr std::size_t kMaxMessageChunks = 100;
inline constexpr std::size_t kSummaryChars = 100;

// The first 100 characters of a text without its blanks (also "　"), CR, LF and TAB.
std::string Summary(const std::string& text);
// The same of a text as the log's CP932 bytes; only the characters it takes are decoded.
std::string Cp932Summary(std::string_view bytes);

// A line of a log: at most its first kept bytes, and where the whole of it lies.
struct LogLine {
    std::string bytes;
    common::LineSpan span;
};

class MessageBuffer {
public:
    MessageBuffer(std::string logPath, long long maxChars);

    // A new message: the header's own four lines, which come next, are no text.
    void startHeader();
    // The next line of the log, read again from the log when only its beginning was kept.
    void add(const LogLine& line);

    bool isLong() const { return !m_chunks.empty(); }
    // The first chunk, or the buffer when there is none.
    std::string_view shown() const { return m_chunks.empty() ? std::string_view(m_buffer) : m_chunks.front(); }
    // The chunks and the buffer; the message is over.
    const std::vector<std::string>& whole();
    // Summary of the shown text.
    std::string summary() const { return Cp932Summary(shown()); }

    void clear();

private:
    void append(const LogLine& line);
    // At least as many as the buffer's characters: counted only when the count matters.
    long long bufferChars();

    std::string m_logPath;
    long long m_maxChars;
    std::string m_buffer;
    std::size_t m_countedBytes = 0;  // the buffer's first bytes, whose characters are m_countedChars
    long long m_countedChars = 0;
    std::vector<std::string> m_chunks;
    int m_skip = 0;
};

}  // namespace reader
