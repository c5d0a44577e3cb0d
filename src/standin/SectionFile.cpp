#include "standin/SectionFile.h"

namespace standin {

std::vector<Section> ReadSections(const std::string& path) {
    std::vector<Section> sections;
    if (!common::FileExists(path)) return sections;
    common::LineReader reader(path);
    std::string line;
    while (reader.next(line)) {
        if (line.starts_with('|')) {
            if (!sections.empty()) sections.back().text.push_back(line.substr(1));
        } else if (!line.empty()) {
            sections.push_back({common::SplitRecord(line), {}});
        }
    }
    return sections;
}

void WriteSection(common::LineWriter& out, const std::vector<common::RecordField>& fields, const common::Lines& text) {
    out.write(common::FormatRecord(fields));
    for (const auto& line : text) out.write("|" + line);
}

void AppendSection(const std::string& path, const std::vector<common::RecordField>& fields, const common::Lines& text) {
    common::LineWriter out(path, true);
    WriteSection(out, fields, text);
    out.close();
}

}  // namespace standin
