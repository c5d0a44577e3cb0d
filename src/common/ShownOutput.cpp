#include "common/ShownOutput.h"

#include "common/Cp932.h"

namespace common {

namespace {

// Where the UTF-8 sequence that the text ends inside begins; its size when it
// ends with a whole character.
std::size_t WholeCharactersEnd(const std::string& text) {
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto b = static_cast<unsigned char>(text[text.size() - back]);
        if (b < 0x80) break;
        if (b < 0xC0) continue;  // a continuation byte
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

}  // namespace

ShownOutput::ShownOutput(std::ostream& target) : std::ostream(nullptr), m_buffer(target) { rdbuf(&m_buffer); }

ShownOutput::~ShownOutput() { m_buffer.pass(true); }

void ShownOutput::Buffer::pass(bool all) {
    const std::size_t end = all ? m_pending.size() : WholeCharactersEnd(m_pending);
    m_target << ShownText(std::string_view(m_pending).substr(0, end));
    m_pending.erase(0, end);
    m_target.flush();
}

ShownOutput::Buffer::int_type ShownOutput::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize ShownOutput::Buffer::xsputn(const char* s, std::streamsize n) {
    const std::string_view text(s, static_cast<std::size_t>(n));
    const std::size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string_view::npos) {
        m_pending.append(text);
        return n;
    }
    // Whole lines without escapes go straight on, uncopied.
    const std::string_view lines = text.substr(0, lineEnd + 1);
    if (m_pending.empty() && ShownAsIs(lines)) {
        m_target.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    } else {
        m_pending.append(lines);
        m_target << ShownText(m_pending);
        m_pending.clear();
    }
    m_pending.append(text.substr(lineEnd + 1));
    return n;
}

int ShownOutput::Buffer::sync() {
    pass(false);
    return m_target ? 0 : -1;
}

}  // namespace common
