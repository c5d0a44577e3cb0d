#include "reader/MessageBuffer.h"

#include <algorithm>

#include "common/Cp932.h"

namespace reader {

namespace {

// The bytes of the UTF-8 character at pos, and whether it is one a summary leaves out.
std::size_t NextChar(std::string_view text, std::size_t pos, bool& blank) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        blank = lead == ' ' || lead == '\r' || lead == '\n' || lead == '\t';
        return 1;
    }
    const std::size_t length = std::min<std::size_t>(lead < 0xC0   ? 1
                                                     : lead < 0xE0 ? 2
                                                     : lead < 0xF0 ? 3
                                                                   : 4,
                                                     text.size() - pos);
    blank = length == 3 && text.substr(pos, 3) == "\u3000";
    return length;
}

// Adds the characters of a summary that `text` holds, until it has kSummaryChars;
// the kept characters go over in runs.
void AddToSummary(std::string& kept, std::size_t& chars, std::string_view text) {
    std::size_t run = 0, pos = 0;
    while (pos < text.size() && chars < kSummaryChars) {
        bool blank = false;
        const std::size_t length = NextChar(text, pos, blank);
        if (blank) {
            kept.append(text, run, pos - run);
            run = pos + length;
        } else {
            ++chars;
        }
        pos += length;
    }
    kept.append(text, run, pos - run);
}

}  // namespace

std::string Summary(const std::string& text) {
    std::string kept;
    std::size_t chars = 0;
    AddToSummary(kept, chars, text);
    return kept;
}

MessageBuffer::MessageBuffer(std::string logPath, long long maxChars)
    : m_logPath(std::move(logPath)), m_maxChars(maxChars) {}

void MessageBuffer::startHeader() { m_skip = 4; }

void MessageBuffer::add(const LogLine& line) {
    if (bufferChars() < m_maxChars) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        m_buffer += "\r\n";
        append(line);
        return;
    }
    if (m_chunks.size() < kMaxMessageChunks) {
        m_chunks.push_back(m_buffer);
        m_buffer.clear();
        m_countedBytes = 0;
        m_countedChars = 0;
        append(line);
    }
    m_skip = 0;
}

void MessageBuffer::append(const LogLine& line) {
    if (line.span.length > line.bytes.size())
        common::ReadSpan(m_logPath, line.span, [this](std::string_view part) { m_buffer += part; });
    else
        m_buffer += line.bytes;
}

long long MessageBuffer::bufferChars() {
    // No character takes less than a byte.
    const auto uncounted = static_cast<long long>(m_buffer.size() - m_countedBytes);
    if (m_countedChars + uncounted < m_maxChars) return m_countedChars + uncounted;
    // Lines begin with a whole character, so the count goes on where it stopped.
    m_countedChars += static_cast<long long>(common::Cp932CharCount(std::string_view(m_buffer).substr(m_countedBytes)));
    m_countedBytes = m_buffer.size();
    return m_countedChars;
}

const std::vector<std::string>& MessageBuffer::whole() {
    m_chunks.push_back(m_buffer);
    return m_chunks;
}

std::string MessageBuffer::summary() {
    const std::string_view text = shown();
    m_summary.clear();
    std::size_t chars = 0;
    // A line end is never part of a double-byte character, so the text decodes line by line.
    for (std::size_t pos = 0; pos < text.size() && chars < kSummaryChars;) {
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1) + 1;
        m_decoded.clear();
        common::AppendDecodedCp932(m_decoded, text.substr(pos, end - pos));
        AddToSummary(m_summary, chars, m_decoded);
        pos = end;
    }
    return m_summary;
}

void MessageBuffer::clear() {
    m_buffer.clear();
    m_countedBytes = 0;
    m_countedChars = 0;
    m_chunks.clear();
}

}  // namespace reader
