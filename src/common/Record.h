#pragma once
// The record rule of the data files: comma-separated fields, texts in double
// quotes, numbers bare. A double quote inside a text is written as a blank.
// A damaged record file is repaired by keeping only the valid lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

using Fields = std::vector<std::string>;

// Fields of one line, split at commas outside double quotes, quotes stripped.
Fields SplitRecord(std::string_view line);
// Fields split as SplitRecord splits them, but with the double quotes inside a
// text turned into blanks: only a field's enclosing pair is stripped.
Fields SplitRecordBlankingQuotes(std::string_view line);
// Exactly n fields and balanced double quotes: a line with an odd number of
// quotes has no valid field count. Every reader and repair of a record file
// keeps the lines this accepts.
bool IsValidRecord(std::string_view line, std::size_t n);

struct RecordField {
    std::string value;
    bool quoted = true;

    RecordField(std::string text) : value(std::move(text)) {}
    RecordField(const char* text) : value(text) {}
    RecordField(long long number) : value(std::to_string(number)), quoted(false) {}
    RecordField(int number) : value(std::to_string(number)), quoted(false) {}
    static RecordField Bare(std::string text);
};

// A text with its double quotes (and line breaks, which would split the
// record) turned into blanks, in double quotes.
std::string QuoteText(std::string_view text);
std::string FormatRecord(const std::vector<RecordField>& fields);

// How a damaged record file is repaired: what its valid lines are, and the
// names of the companion files of the rewrite.
struct RecordRepair {
    std::size_t fields = 0;  // of every record kept (after the head, when there is one)
    // A first line of its own kind (a base-note list's head), with this many
    // fields; 0 when the first line is a record like the others.
    std::size_t headFields = 0;
    // The whole content when the first line is no valid head, or missing.
    std::string headWhenDamaged{};
    std::string companionSuffix = ".new";
    std::string keepOldSuffix{};  // the previous file kept as its companion of this suffix (".old"); "" for none
};

// Keeps only the valid lines, rewriting the file through its companion when
// any line goes (or the head is replaced); a sound file keeps its bytes.
// Returns the number of lines dropped; nothing when the file is missing.
std::size_t RepairRecordFile(const std::string& path, const RecordRepair& repair);

}  // namespace common
