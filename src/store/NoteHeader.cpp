/*
 * Tells whether four lines form a note header and cuts such lines into their fields. The two
 * tests, one with fixed patterns and one with the user's keywords, take the four lines together;
 * the readers after them each take one line and search it afresh, so they keep no state and can be
 * called in any order. ReadNoteLine and HeaderForumId both rely on ForumIdStart, which makes the
 * title end at the same parenthesis where the ID begins. A field that is not found comes back as
 * an empty string, "0" or 0, not as an error.
 */
#include "store/NoteHeader.h"

#include <algorithm>

#include "common/Text.h"

namespace store {

using common::Mid;

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Indexed by header line, so the order must stay that of the four lines; "[ " serves base notes
// and responses alike.
constexpr std::string_view kFixedLeading[4] = {" Note", "[ ", "Title:", "Bytes:"};

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// Where column `column` (1-based) of the line begins; the line's end when it is shorter.
std::size_t ColumnOffset(std::string_view line, std::size_t column) {
    std::size_t pos = 0;
    for (std::size_t at = 1; at < column && pos < line.size();) {
        const std::size_t begin = pos;
        common::NextCodePoint(line, pos);
        // Whole characters are stepped over, so the offset never splits a UTF-8 sequence. When a
        // two-column character covers columns 6 and 7, column 7 gives the offset after it.
        at += common::ColumnWidth(line.substr(begin, pos - begin));
    }
    return pos;
}

std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ParenText(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    // "()" and a ")" ahead of the first "(" both count as no text.
    if (open == npos || close == npos || close <= open + 1) return {};
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // "A (12) B (FX)" gives FX, while "A (12)" gives 12 because nothing follows it.
    if (common::NumericValue(inside) > 0 && text.find('(', open + 1) != npos && text.find(')', close + 1) != npos)
        return ParenText(text.substr(close + 1));
    return std::string(inside);
}

std::size_t ForumIdStart(std::string_view line) {
    // Starting from the last ")" keeps an unclosed "(" behind it from being taken: "A(12) (F9) (x"
    // still leads to F9.
    const std::size_t close = line.rfind(')');
    const std::size_t open = close == npos ? npos : line.rfind('(', close);
    return open == npos ? npos : open + 1;
}

std::string HeaderForumId(std::string_view line) {
    const std::size_t start = ForumIdStart(line);
    if (start == npos) return {};
    // ForumIdStart found a ")" behind start, so this find cannot fail and the length is valid.
    std::string id(line.substr(start, line.find(')', start) - start));
    // As QuoteText stores it; a line holds no LF.
    for (char& c : id)
        if (c == '"' || c == '\r') c = ' ';
    return id;
}

bool OfForum(std::string_view line1, std::string_view forumId) {
    return forumId.empty() || common::SameText(HeaderForumId(line1), forumId);
}

bool NoteHeaderFixed(const HeaderLines& lines) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (!common::StartsWith(lines[i], kFixedLeading[i])) return false;
    }
    const std::string_view line1 = lines[0], line4 = lines[3];
    return Contains(line1, "(") && Contains(line1, ")") && Contains(line4, "Date :") && Contains(line4, "Author:") &&
           Contains(line4, "(") && Contains(line4, ")");
}

bool NoteHeaderKeywords(const settings::Settings& settings, const HeaderLines& lines) {
    for (std::size_t i = 0; i < 4; ++i) {
        // A switched-off line and an empty keyword set no condition; with all four switches off,
        // any four lines pass.
        if (!settings.linecheckon[i]) continue;
        const std::string& leading = settings.lineleftcheck[i];
        if (!leading.empty() && !common::StartsWith(lines[i], leading)) return false;
        for (const std::string& contained : settings.linecheck[i]) {
            if (!contained.empty() && !Contains(lines[i], contained)) return false;
        }
    }
    return true;
}

NoteLine ReadNoteLine(std::string_view line1) {
    const std::size_t idStart = ForumIdStart(line1);
    const std::string_view beforeId = line1.substr(0, idStart == npos ? line1.size() : idStart - 1);
    const std::size_t number = ColumnOffset(line1, 7);
    // The search starts one past column 7, so a blank in that column does not end the number. In "
    // Note 12 ABC (F9)" the number starts at offset 6, the blank is at 8 and the title is ABC.
    const std::size_t blank = number < line1.size() ? line1.find(' ', number + 1) : npos;
    NoteLine note;
    note.number = common::NumericValue(line1.substr(number, blank == npos ? npos : blank - number));
    // A first blank beyond the "(" of the ID leaves the title empty.
    if (blank != npos && blank < beforeId.size()) note.forumTitle = TrimBlanks(beforeId.substr(blank + 1));
    return note;
}

bool IsBaseNoteLine(std::string_view line2) { return Mid(line2, 3, 8) == "BASENOTE"; }

std::string ResponseNumber(std::string_view line2) {
    constexpr std::string_view kResponse = "[ RESPONSE:";
    const std::size_t p = line2.find(kResponse);
    const std::size_t q = line2.find("of");
    if (p == npos || q == npos || q <= p + kResponse.size()) return "0";
    // The blanks around the number are kept: "[ RESPONSE: 5 of 9 ]" gives " 5 ".
    return std::string(line2.substr(p + kResponse.size(), q - p - kResponse.size()));
}

long long ResponseCount(std::string_view line2) {
    const std::size_t q = line2.find("of");
    return q == npos ? 0 : common::NumericValue(line2.substr(q + 2));
}

std::string MessageTitle(std::string_view line3) { return Mid(line3, 7); }

std::string AuthorId(std::string_view line4) {
    constexpr std::string_view kAuthor = "Author:";
    const std::size_t p = line4.find(kAuthor);
    return p == npos ? std::string() : common::Left(line4.substr(p + kAuthor.size()), 8);
}

std::string AuthorHandle(std::string_view line4) {
    // A handle may hold parentheses itself: it runs from the "(" after the
    // author's ID to the last ")" before the date (when the date follows).
    constexpr std::string_view kAuthor = "Author:";
    const std::size_t author = line4.find(kAuthor);
    const std::size_t open = line4.find('(', author == npos ? 0 : author);
    if (open == npos) return {};
    // Searched from the handle's "(" onwards, so a date ahead of "Author:" sets no bound and the
    // line's last ")" closes the handle.
    const std::size_t date = line4.find("Date :", open);
    const std::size_t close = line4.rfind(')', date == npos ? npos : date);
    if (close == npos || close <= open) return {};
    return std::string(line4.substr(open + 1, close - open - 1));
}

long long HeaderBytes(std::string_view line4) {
    if (!line4.starts_with("Bytes:")) return 0;
    // With only blanks after "Bytes:" the search returns npos; std::min turns that into the line's
    // length, since substr would throw beyond it.
    const std::string_view rest = line4.substr(std::min(line4.find_first_not_of(' ', 6), line4.size()));
    return common::NumericValue(rest.substr(0, rest.find(' ')));
}

std::string HeaderDate(std::string_view line4) {
    const std::size_t p = line4.find("Date :");
    // Counted from the "D" as 1, "Date : Thu Apr 04/10/97 20:00" has the date at 16 to 23 and the
    // time at 25 to 29.
    return p == npos ? std::string() : Mid(line4.substr(p), 16, 8);
}

std::string HeaderTime(std::string_view line4) {
    const std::size_t p = line4.find("Date :");
    if (p == npos) return {};
    const std::string time = Mid(line4.substr(p), 25, 5);
    // The size is tested first, which makes time[2] valid to read.
    const bool digits = time.size() == 5 && time[2] == ':' && std::all_of(time.begin(), time.end(), [](char c) {
                            return c == ':' || (c >= '0' && c <= '9');
                        });
    return digits ? time : std::string();
}

bool HasHeaderFields(const HeaderLines& lines) {
    // Six is the length of "Title:", so a header with an empty title still passes.
    return !HeaderForumId(lines[0]).empty() && common::CharLength(lines[2]) >= 6 && Contains(lines[3], "Author:");
}

}  // namespace store
