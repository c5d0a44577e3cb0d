// The help file parser on damaged text: no crash, topic numbers unique and
// in range, no marker line taken as text.
#include <cstdlib>
#include <set>

#include "FuzzSandbox.h"
#include "common/Text.h"
#include "platform/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::HelpFile help = platform::HelpFile::Parse(fuzz::DecodedLines(fuzz::Bytes(data, size)));
    std::set<int> numbers;
    for (const platform::HelpTopic& topic : help.topics()) {
        if (topic.number < 0 || !numbers.insert(topic.number).second) std::abort();
        for (const std::string& line : topic.lines) {
            if (common::StartsWith(line, "#")) std::abort();
        }
        if (!topic.lines.empty() && common::Trim(topic.lines.back()).empty()) std::abort();
    }
    return 0;
}
