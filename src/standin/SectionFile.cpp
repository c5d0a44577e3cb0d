/*
 * Converts between records with text lines and the files that hold them. ReadSections splits
 * record lines with SplitFields and WriteSection builds them with FormatFields, so the two must
 * agree on quoting.
 */
#include "standin/SectionFile.h"

namespace standin {

// The enclosing quotes are dropped: 1,"a ""b"", c" gives two fields, 1 and a "b", c. An empty line
// still gives one empty field.
Fields SplitFields(std::string_view line) {
    Fields fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string FormatFields(const std::vector<Field>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        if (i > 0) line += ',';
        if (!field.quoted) {
            line += field.value;
            continue;
        }
        line += '"';
        for (char c : field.value) {
            if (c == '"') line += '"';
            // A line break inside a value would split the record when read back, so it becomes a
            // blank.
            line += c == '\r' || c == '\n' ? ' ' : c;
        }
        line += '"';
    }
    return line;
}

std::vector<Section> ReadSections(const std::string& path) {
    std::vector<Section> sections;
    if (!common::FileExists(path)) return sections;
    common::LineReader reader(path);
    std::string line;
    while (reader.next(line)) {
        // Text lines ahead of the first record belong to no item and are dropped. An empty text
        // line is stored as a lone "|", so it survives the skipping of empty lines.
        if (line.starts_with('|')) {
            if (!sections.empty()) sections.back().text.push_back(line.substr(1));
        } else if (!line.empty()) {
            sections.push_back({SplitFields(line), {}});
        }
    }
    return sections;
}

void WriteSection(common::LineWriter& out, const std::vector<Field>& fields, const common::Lines& text) {
    out.write(FormatFields(fields));
    for (const auto& line : text) out.write("|" + line);
}

void AppendSection(const std::string& path, const std::vector<Field>& fields, const common::Lines& text) {
    common::LineWriter out(path, true);
    WriteSection(out, fields, text);
    out.close();
}

}  // namespace standin
