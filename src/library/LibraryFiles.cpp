/*
 * Turns the captured screens of the service into library names, kinds and listing entries, working
 * only on lines already in memory. Fields are cut out by column, counted from 1. A listing is read
 * by looking at each line together with the one before it, and the entries built there have fixed
 * columns, which EntryNumber() and EntryFileName() rely on later.
 */
#include "library/LibraryFiles.h"

#include <array>
#include <utility>

#include "common/Text.h"

namespace library {

using common::Columns;
using common::Trim;

namespace {

constexpr std::size_t kCellWidth = 8;
constexpr std::size_t kKindWidth = 38;
constexpr std::string_view kListingHeader = "No. File Name             Type Author   YY/MM/DD Bytes  Access Kind";
constexpr std::string_view kListingDashes = "----- ------------------------ - -------- -------- ------- ----- --------";

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// A field of the file line, blank-padded or cut to its width.
std::string Field(std::string_view line, std::size_t from, std::size_t width) {
    std::string field = Columns(line, from, width);
    // A field cut from a short line is filled up with blanks: 8 columns of a 12-column name get 4
    // more. std::min keeps the unsigned subtraction from wrapping if the field is wider than
    // asked.
    field.append(width - std::min(width, common::ColumnWidth(field)), ' ');
    return field;
}

// The entry has the number in columns 1-5, name 7-18, type 20, author 22-29, date 31-38, bytes
// 40-46, access 47-51 and the description from 53. Moving the number or the name means changing
// EntryNumber() and EntryFileName() too.
std::string Entry(std::string_view fileLine, std::string_view descLine) {
    return Field(fileLine, 1, 5) + " " + Field(fileLine, 7, 12) + " " + Field(fileLine, 32, 1) + " " +
           Field(fileLine, 34, 8) + " " + Field(fileLine, 43, 8) + " " + Field(fileLine, 52, 7) +
           Field(fileLine, 60, 5) + " " + common::Mid(descLine, 13, 80);
}

}  // namespace

common::Lines PoolNames(const common::Lines& menu) {
    common::Lines names;
    bool started = false;
    for (const auto& line : menu) {
        if (!started) {
            // The start line itself is skipped along with all before it; a menu without that line
            // gives no names.
            started = line == "Your available Libraries...";
            continue;
        }
        if (line == "MENU>> ") continue;
        const std::size_t width = common::ColumnWidth(line);
        for (std::size_t from = 1; from <= width; from += kCellWidth)
            names.push_back(Trim(Columns(line, from, kCellWidth)));
    }
    return names;
}

ListingMark LibraryListingMark(std::string_view previous, std::string_view current) {
    if (Contains(previous, kListingHeader) && Contains(current, kListingDashes)) return ListingMark::Top;
    return Contains(current, "Desc:") ? ListingMark::On : ListingMark::Off;
}

std::string KindName(std::string_view code) {
    static const std::array<std::pair<std::string_view, std::string_view>, 16> kNames{{
        {"COMT", "Communication Tools"},
        {"UTL", "General Utilities"},
        {"DEVD", "Device Driver"},
        {"TSR", "Terminate stay resident"},
        {"FICV", "File Converter"},
        {"GAME", "Games/Fun"},
        {"GRPH", "Graphics/WallPaper/Icon"},
        {"MUSI", "Music/Sound"},
        {"DOC", "Documentation/General Text"},
        {"FONT", "Font"},
        {"JOKE", "Jokes"},
        {"MENU", "Menu/Shell"},
        {"SRC", "Source code"},
        {"LIBR", "Library/Include"},
        {"DLL", "Dynamic Link Library"},
        {"OTHE", "Other"},
    }};
    // The three-letter codes come with or without their trailing blank.
    std::string_view key = code;
    if (key.size() == 4 && key.back() == ' ') key.remove_suffix(1);
    for (const auto& [known, name] : kNames) {
        if (known == key) return std::string(name);
    }
    // Only the lookup key lost its blank, so an unknown code goes back exactly as it came.
    return std::string(code);
}

std::vector<Kind> ParseKinds(const common::Lines& kindList) {
    std::vector<Kind> kinds;
    for (const auto& line : kindList) {
        // Two rounds, from column 1 and from column 39.
        for (std::size_t from = 1; from <= 1 + kKindWidth; from += kKindWidth) {
            const std::string entry = Columns(line, from, kKindWidth);
            const std::string number = Columns(entry, 1, 2);
            // The character test comes first and turns away text such as "a1"; "00" passes it and
            // falls to the test for zero.
            if (number.find_first_not_of(" 0123456789") != std::string::npos || common::NumericValue(number) <= 0) {
                continue;
            }
            kinds.push_back({Trim(Columns(entry, 26, 12)), Trim(Columns(entry, 5, 21))});
        }
    }
    return kinds;
}

std::string KindEntry(const Kind& kind) {
    std::string entry = "(" + kind.code + ")" + kind.description;
    const std::string name = KindName(kind.code);
    // Code "GAME" with description "Fun" gives "(GAME)Fun [Games/Fun]". An unknown code comes back
    // from KindName() as itself and so gets no brackets.
    if (name != kind.code && name != kind.description) entry += " [" + name + "]";
    return entry;
}

Listing ListingEntries(const common::Lines& listing) {
    Listing result;
    bool started = false;
    std::size_t counted = 0;
    // Views a line of `listing`, which must stay unchanged during the loop.
    std::string_view previous;
    for (const auto& line : listing) {
        const ListingMark mark = LibraryListingMark(previous, line);
        if (mark == ListingMark::Top) {
            started = true;
        } else if (started && mark == ListingMark::On) {
            // The 512th description sets tooMany, while the entries stay at 511. The file line
            // belonging to a description is the one just before it.
            if (++counted <= kMostListingEntries) {
                result.entries.push_back(Entry(previous, line));
            } else {
                result.tooMany = true;
            }
        }
        previous = line;
    }
    return result;
}

std::string EntryNumber(std::string_view entry) { return Columns(entry, 1, 5); }

std::string EntryFileName(std::string_view entry) { return Trim(Columns(entry, 7, 12)); }

std::string InformationText(const common::Lines& information) {
    std::string text;
    bool first = true;
    // Starting at 1 drops the first line, and an empty or one-line file gives an empty text.
    for (std::size_t i = 1; i < information.size(); ++i) {
        const std::string& line = information[i];
        if (line == "続きを表示しますか[y/n/c]? c") continue;
        if (line == "<リターンキーを押してください>") break;
        // A flag rather than a test for empty text, so that blank lines at the start keep their
        // line breaks.
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

}  // namespace library
