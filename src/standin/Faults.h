#pragma once
// Fault switches of the stand-in terminal, for tests: the words of the
// environment variable QUILLBAY_STANDIN_FAULTS (separated by ";" or ",") and
// the lines of faults.txt in the service folder.
//   garble[=FILE]      line noise (undecodable bytes) in every fourth line of
//                      the capture FILE, or of every capture
//   drop[=N]           the line drops after N capture lines (default 10):
//                      the capture is cut, the rest of the script does not
//                      run, nothing read counts as read
//   no-marker          tov.txt never appears
//   crash[=COMMAND]    the terminal aborts right after creating tov.txt, or
//                      when the script reaches COMMAND; tov.txt stays
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace standin {

struct Faults {
    std::optional<std::string> garble;  // a capture file name, or "*"
    std::optional<long long> dropAfter;
    bool noMarker = false;
    std::optional<std::string> crashAt;  // a script command word; "" after the marker
    std::vector<std::string> unknown;    // words that are no fault switch
};

Faults ParseFaults(const common::Lines& words);
// The switches of the environment variable and of the faults file together.
Faults ReadFaults(const std::string& faultsFile, const char* environmentValue);

}  // namespace standin
