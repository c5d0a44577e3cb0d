#pragma once
// The library screens as the service prints them and the instruction lines of
// a library run.
//
// Library menu (tovpool.txt): after the line "Your available Libraries..."
// the names stand in 8-column cells, several to a line; "MENU>> " ends it.
// Kind list (NAME.knd): up to two 38-column entries per line; an entry is a
// kind when its first two columns form a number above zero:
//   columns 1-2 number, 5-25 description, 26-37 code field.
// Listing (NAME.lib): a header line and a dash line, then per file a file line
//   number 1-5, name 7-18, type 32, author 34-41, date 43-50 (yy/mm/dd),
//   bytes 52-58, access 60-64
// followed by its description line ("Desc:", the text from column 13).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace library {

// The names of the libraries of a captured library menu, one per cell, trimmed
// (a blank cell gives an empty name).
common::Lines PoolNames(const common::Lines& menu);

enum class ListingMark { Top, On, Off };
// Top: the previous line holds the header and the current the dash line;
// On: the current line is a description; Off otherwise.
ListingMark LibraryListingMark(std::string_view previous, std::string_view current);

// The name of a kind code; a code not known is returned unchanged.
std::string KindName(std::string_view code);

struct Kind {
    std::string code;  // the code field, trimmed
    std::string description;
    bool operator==(const Kind&) const = default;
};
std::vector<Kind> ParseKinds(const common::Lines& kindList);
// As the conditions window lists it: "(" code ")" description, then the
// kind's name in brackets when the code has one that the description does not say.
std::string KindEntry(const Kind& kind);

// The download list shows at most this many entries of a listing.
constexpr std::size_t kMostListingEntries = 511;

struct Listing {
    std::vector<std::string> entries;  // the first kMostListingEntries
    bool tooMany = false;              // more files than entries
};
Listing ListingEntries(const common::Lines& listing);
std::string EntryNumber(std::string_view entry);    // the five-character number field
std::string EntryFileName(std::string_view entry);  // trimmed

// The text of a library's information: without its first line and the
// "more?" answers, up to the "press return" line.
std::string InformationText(const common::Lines& information);

}  // namespace library
