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

// Keeps only the valid lines of n fields, rewriting through ".new" when any
// line was dropped. Returns the number of lines dropped; nothing when missing.
std::size_t RepairRecordFile(const std::string& path, std::size_t n);

}  // namespace common
