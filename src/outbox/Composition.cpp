/*
 * Frames a typed message with the extras chosen in the settings. OpeningText supplies what the box
 * holds before typing, and ComposeBody later turns the finished text into file lines; both only
 * read the settings.
 */
#include "outbox/Composition.h"

#include "settings/AddressLine.h"

namespace outbox {

std::string OpeningText(const settings::Settings& s, BodyKind kind, std::string_view handle) {
    if (kind == BodyKind::Base || handle.empty() || !s.header) return {};
    const std::string& greeting = kind == BodyKind::Response ? s.headerres : s.headermail;
    // An empty greeting differs from "(なし)": it still opens the text with the addressee's prefix.
    if (greeting == "(なし)") return {};
    return settings::AddressLine(s, handle) + greeting;
}

common::Lines TextLines(std::string_view text) {
    common::Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A CR goes only when an LF follows, so one at the very end of the text stays. "a", CR LF,
        // CR LF, "b" gives "a", "" and "b".
        if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

common::Lines ComposeBody(const context::App& app, BodyKind kind, std::string_view text) {
    const settings::Settings& s = app.settings;
    common::Lines lines = TextLines(text);
    if (s.footer) {
        const std::string& footer = kind == BodyKind::Base       ? s.footerbase
                                    : kind == BodyKind::Response ? s.footerres
                                                                 : s.footermail;
        // The footer setting may hold several lines; an empty one adds none.
        for (std::string& line : TextLines(footer)) lines.push_back(std::move(line));
    }
    if (kind == BodyKind::Response && s.tovadvok) lines.push_back("              Presented by " + app.programVersion);
    return lines;
}

}  // namespace outbox
