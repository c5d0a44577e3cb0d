#include "common/Record.h"

#include <algorithm>
#include <functional>

#include "common/TextFile.h"

namespace common {

namespace {

// Fields split at commas outside double quotes, with every quote kept.
Fields SplitKeepingQuotes(std::string_view line) {
    Fields fields(1);
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"') inQuotes = !inQuotes;
        if (c == ',' && !inQuotes)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

Fields SplitRecord(std::string_view line) {
    Fields fields = SplitKeepingQuotes(line);
    for (std::string& field : fields) std::erase(field, '"');
    return fields;
}

Fields SplitRecordBlankingQuotes(std::string_view line) {
    Fields fields = SplitKeepingQuotes(line);
    for (std::string& field : fields) {
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
        std::replace(field.begin(), field.end(), '"', ' ');
    }
    return fields;
}

bool IsValidRecord(std::string_view line, std::size_t n) {
    return std::count(line.begin(), line.end(), '"') % 2 == 0 && SplitRecord(line).size() == n;
}

RecordField RecordField::Bare(std::string text) {
    RecordField field(std::move(text));
    field.quoted = false;
    return field;
}

std::string QuoteText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        // A line break would split the record in two, and repair would drop both halves.
        quoted += c == '"' || c == '\r' || c == '\n' ? ' ' : c;
    }
    quoted += '"';
    return quoted;
}

std::string FormatRecord(const std::vector<RecordField>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += fields[i].quoted ? QuoteText(fields[i].value) : fields[i].value;
    }
    return line;
}

std::size_t RepairRecordFile(const std::string& path, const RecordRepair& repair) {
    if (!FileExists(path)) return 0;
    bool headDamaged = false;
    // Calls `keep` with each line the repair keeps; returns the number of lines dropped.
    // Raw bytes are safe to split: no CP932 trail byte is a comma or a double quote.
    const auto filter = [&](const std::function<void(const std::string&)>& keep) {
        LineReader reader(path);
        std::string bytes;
        std::size_t dropped = 0;
        if (repair.headFields > 0) {
            const bool hasHead = reader.nextBytes(bytes);
            headDamaged = !hasHead || !IsValidRecord(bytes, repair.headFields);
            if (headDamaged) {
                // The whole file gives way to the replacement head.
                for (dropped = hasHead ? 1 : 0; reader.nextBytes(bytes);) ++dropped;
                return dropped;
            }
            keep(bytes);
        }
        while (reader.nextBytes(bytes)) {
            if (IsValidRecord(bytes, repair.fields))
                keep(bytes);
            else
                ++dropped;
        }
        return dropped;
    };
    const std::size_t dropped = filter([](const std::string&) {});
    if (dropped == 0 && !headDamaged) return 0;
    RewriteFile(
        path,
        [&](LineWriter& writer) {
            filter([&writer](const std::string& bytes) { writer.writeBytes(bytes); });
            if (headDamaged) writer.write(repair.headWhenDamaged);
        },
        repair.companionSuffix, repair.keepOldSuffix);
    return dropped;
}

}  // namespace common
