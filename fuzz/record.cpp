// Records: texts quoted by FormatRecord split back into the same fields (after
// the quoting's blanks for quotes and line breaks), both in memory and as the
// CP932 bytes of a record file; any line splits. The input as a record file:
// its repair keeps exactly its valid lines, and a second repair drops nothing.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "common/Record.h"

namespace {

constexpr std::size_t kRepairFields = 3;

// The raw lines of a file, as the repair reads them.
std::vector<std::string> RawLines(const std::string& path) {
    std::vector<std::string> lines;
    common::LineReader reader(path);
    for (std::string bytes; reader.nextBytes(bytes);) lines.push_back(bytes);
    return lines;
}

void CheckRepair(std::string_view bytes) {
    const std::string path = common::JoinPath(fuzz::Sandbox::Get().programDir, "repair.dat");
    fuzz::Sandbox::writeFile(path, bytes);
    std::vector<std::string> valid;
    for (const std::string& line : RawLines(path))
        if (common::IsValidRecord(line, kRepairFields)) valid.push_back(line);
    common::RepairRecordFile(path, {.fields = kRepairFields});
    if (RawLines(path) != valid) std::abort();
    if (common::RepairRecordFile(path, {.fields = kRepairFields}) != 0) std::abort();
}

// What QuoteText keeps of a text.
std::string Quoted(std::string_view text) {
    std::string kept(text);
    for (char& c : kept) {
        if (c == '"' || c == '\r' || c == '\n') c = ' ';
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    (void)common::SplitRecord(bytes);
    (void)common::IsValidRecord(bytes, 3);
    CheckRepair(bytes);

    // The input's parts between NUL bytes as texts, each followed by a bare number.
    std::vector<common::RecordField> fields;
    common::Fields inMemory, onDisk;
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        const std::string_view part = bytes.substr(start, end - start);
        const std::string text = common::DecodeCp932(part);
        fields.emplace_back(text);
        fields.emplace_back(static_cast<long long>(end));
        for (common::Fields* expected : {&inMemory, &onDisk}) {
            expected->push_back(Quoted(expected == &inMemory ? std::string_view(text) : part));
            expected->push_back(std::to_string(end));
        }
        start = end + 1;
    }
    const std::string line = common::FormatRecord(fields);
    if (common::SplitRecord(line) != inMemory) std::abort();
    if (!common::IsValidRecord(line, inMemory.size())) std::abort();
    if (common::SplitRecord(common::EncodeCp932(line)) != onDisk) std::abort();
    return 0;
}
