/*
 * Collects the text of one message line by line, cutting it into chunks, and makes short summaries
 * of it. A message starts with startHeader(), takes its lines through add(), and is read through
 * shown() or whole() before clear() readies the buffer for the next.
 */
#include "reader/MessageBuffer.h"

#include <algorithm>

#include "common/Cp932.h"
#include "common/Text.h"

namespace reader {

namespace {

// The summary of a text read character by character with `next`.
std::string SummaryOf(std::string_view text, char32_t (*next)(std::string_view, std::size_t&)) {
    char kept[kSummaryChars * 4];  // the most UTF-8 bytes a character takes
    char* end = kept;
    // Blanks move pos but not chars, so the limit counts kept characters alone.
    for (std::size_t pos = 0, chars = 0; pos < text.size() && chars < kSummaryChars;) {
        const char32_t c = next(text, pos);
        if (c == U' ' || c == U'\u3000' || c == U'\r' || c == U'\n' || c == U'\t') continue;
        end = common::PutUtf8(end, c);
        ++chars;
    }
    return std::string(kept, end);
}

}  // namespace

std::string Summary(const std::string& text) { return SummaryOf(text, common::NextCodePoint); }

std::string Cp932Summary(std::string_view bytes) { return SummaryOf(bytes, common::NextCp932); }

MessageBuffer::MessageBuffer(std::string logPath, long long maxChars)
    : m_logPath(std::move(logPath)), m_maxChars(maxChars) {}

void MessageBuffer::startHeader() { m_skip = 4; }

void MessageBuffer::add(const LogLine& line) {
    // Tested before adding, so a chunk may pass the limit by its last line. With a limit of 10 and
    // lines of 6 characters, the buffer grows to 8, then 16; the third line moves it to the chunks
    // and starts the next buffer without a line end.
    if (bufferChars() < m_maxChars) {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        m_buffer += "\r\n";
        append(line);
        return;
    }
    // Once the chunks are used up, the full buffer stays full and each further line is dropped.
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
    // Below the limit this may be too high, as a two-byte character counts twice; a result at or
    // above the limit is exact.
    if (m_countedChars + uncounted < m_maxChars) return m_countedChars + uncounted;
    // Lines begin with a whole character, so the count goes on where it stopped.
    m_countedChars += static_cast<long long>(common::Cp932CharCount(std::string_view(m_buffer).substr(m_countedBytes)));
    m_countedBytes = m_buffer.size();
    return m_countedChars;
}

const std::vector<std::string>& MessageBuffer::whole() {
    // Adds the buffer as the last piece, so a second call before clear() would repeat it.
    m_chunks.push_back(m_buffer);
    return m_chunks;
}

void MessageBuffer::clear() {
    m_buffer.clear();
    m_countedBytes = 0;
    m_countedChars = 0;
    m_chunks.clear();
}

}  // namespace reader
