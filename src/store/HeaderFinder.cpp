#include "store/HeaderFinder.h"

#include "common/Cp932.h"
#include "common/TextFile.h"

namespace store {

HeaderFinder HeaderFinder::Fixed() {
    HeaderFinder finder;
    finder.m_leading = {" Note", "[ ", "Title:", "Bytes:"};
    return finder;
}

HeaderFinder HeaderFinder::Keywords(const settings::Settings& settings) {
    HeaderFinder finder;
    finder.m_keywords = &settings;
    for (std::size_t i = 0; i < 4; ++i) {
        // Decoding goes character by character, so a line that decodes to a
        // text beginning with the keyword begins with its bytes.
        if (settings.linecheckon[i]) finder.m_leading[i] = common::EncodeCp932(settings.lineleftcheck[i]);
    }
    return finder;
}

const HeaderLines* HeaderFinder::match(const LineWindow& window) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (window.cut(i) || !window[i].starts_with(m_leading[i])) return nullptr;
    }
    // Decoded into the lines' room of the last header: no allocation a header.
    for (std::size_t i = 0; i < 4; ++i) {
        m_lines[i].clear();
        common::AppendDecodedCp932(m_lines[i], window[i]);
    }
    const bool header = m_keywords ? NoteHeaderKeywords(*m_keywords, m_lines) : NoteHeaderFixed(m_lines);
    return header ? &m_lines : nullptr;
}

void ScanLog(context::App& app, const std::string& path, HeaderFinder& headers, LineWindow& window,
             const LineHandler& onLine) {
    common::LineReader reader(path);
    window = LineWindow(path);
    long count = 0;
    common::LineSpan span;
    for (std::string line; reader.nextBounded(line, LineWindow::kKeptBytes, span); app.yield(count++)) {
        window.push(line, span);
        if (!onLine(window, headers.match(window))) return;
    }
}

}  // namespace store
