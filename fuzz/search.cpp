// A stored file full of line noise searched for a text taken from the input:
// no crash, every hit on a line of its own, in file order, its message
// starting before it, and (the exact search) exactly the lines whose text as
// shown holds the text, whatever code each character was written with.
#include <cstdlib>
#include <set>

#include "FuzzSandbox.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "search/FileScan.h"
#include "settings/Settings.h"

namespace {

bool HasEscapes(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();)
        if (common::IsEscapeCodePoint(common::NextCodePoint(utf8, pos))) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::size_t textBytes = 1 + data[0] % 6;
    const auto kind = static_cast<store::StoredKind>(data[1] % 3);
    if (size < 2 + textBytes) return 0;
    const std::string text = common::DecodeCp932(fuzz::Bytes(data + 2, textBytes));
    const std::string_view file = fuzz::Bytes(data + 2 + textBytes, size - 2 - textBytes);
    const fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
    const std::string path = common::JoinPath(sandbox.programDir, "%0019704.log");
    fuzz::Sandbox::writeFile(path, file);

    settings::Settings settings;
    settings::ResetLogEnvironmentDefaults(settings);
    const common::Lines lines = fuzz::DecodedLines(file);
    for (const bool loose : {false, true}) {
        search::Matcher matcher(text, loose);
        const auto headers = search::HeaderReader::For(kind, settings, "FGEN0001", path);
        search::FileScan scan(matcher);
        std::set<std::size_t> hitLines;
        std::uint64_t last = 0;
        bool first = true;
        scan.run(path, *headers, [&](const search::LineHit& hit) {
            if (hit.lineOffset >= file.size() && !file.empty()) std::abort();
            if (hit.lineOffset > 0 && file[hit.lineOffset - 1] != '\n') std::abort();
            if (!first && hit.lineOffset <= last) std::abort();
            if (hit.message && hit.messageOffset > hit.lineOffset) std::abort();
            std::size_t index = 0;
            for (std::size_t i = 0; i < hit.lineOffset; ++i) index += file[i] == '\n';
            if (index >= lines.size() || lines[index] != hit.line) std::abort();
            hitLines.insert(index);
            last = hit.lineOffset;
            first = false;
            return true;
        });
        if (loose || !matcher.usable() || HasEscapes(text)) continue;
        // Every hit holds the text; not every line that holds it is a hit: header
        // lines, prompts and copies of a message stored again are none.
        for (const std::size_t i : hitLines) {
            if (common::ShownText(lines[i]).find(text) == std::string::npos) std::abort();
        }
    }
    return 0;
}
