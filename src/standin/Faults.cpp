#include "standin/Faults.h"

#include "common/Text.h"

namespace standin {

Faults ParseFaults(const common::Lines& words) {
    Faults faults;
    for (const auto& raw : words) {
        std::string word = common::Trim(raw);
        if (word.empty() || word.starts_with(';') || word.starts_with('#')) continue;
        auto equals = word.find('=');
        std::string name = common::ToLowerAscii(word.substr(0, equals));
        std::string value = equals == std::string::npos ? "" : common::Trim(word.substr(equals + 1));
        if (name == "garble") {
            faults.garble = value.empty() ? "*" : value;
        } else if (name == "drop" && (value.empty() || value.find_first_not_of("0123456789") == std::string::npos)) {
            faults.dropAfter = value.empty() ? 10 : common::NumericValue(value);
        } else if (name == "no-marker" && value.empty()) {
            faults.noMarker = true;
        } else if (name == "crash") {
            faults.crashAt = common::ToLowerAscii(value);
        } else {
            faults.unknown.push_back(word);
        }
    }
    return faults;
}

Faults ReadFaults(const std::string& faultsFile, const char* environmentValue) {
    common::Lines words = common::FileExists(faultsFile) ? common::ReadLines(faultsFile) : common::Lines{};
    std::string word;
    for (const char* c = environmentValue ? environmentValue : "";; ++c) {
        if (*c == ';' || *c == ',' || *c == '\0') {
            words.push_back(word);
            word.clear();
            if (*c == '\0') break;
        } else {
            word += *c;
        }
    }
    return ParseFaults(words);
}

}  // namespace standin
