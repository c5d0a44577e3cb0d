#pragma once
// The service's state files: one record line per item and, under it, the
// item's text, each text line prefixed with "|" so that no text line can pass
// for a record. Empty lines between items are ignored.
//   1,0,"QLB00001","さくら","1997-04-01","21:05","モデムの設定について","open"
//   |新しいモデムを買いました。
// A record's fields are separated by commas; texts are in double quotes, a
// double quote inside doubled (""), numbers bare. These are the service's own
// files: their reader is the service's, not the program's record rule.
#include <string>
#include <vector>

#include "common/TextFile.h"

namespace standin {

using Fields = std::vector<std::string>;

struct Field {
    std::string value;
    bool quoted = true;

    Field(std::string text) : value(std::move(text)) {}
    Field(const char* text) : value(text) {}
    Field(long long number) : value(std::to_string(number)), quoted(false) {}
    Field(int number) : value(std::to_string(number)), quoted(false) {}
};

struct Section {
    Fields fields;
    common::Lines text;
};

Fields SplitFields(std::string_view line);
std::string FormatFields(const std::vector<Field>& fields);

// Nothing when the file is missing.
std::vector<Section> ReadSections(const std::string& path);

void WriteSection(common::LineWriter& out, const std::vector<Field>& fields, const common::Lines& text = {});
void AppendSection(const std::string& path, const std::vector<Field>& fields, const common::Lines& text = {});

}  // namespace standin
