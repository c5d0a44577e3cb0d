#pragma once
// Fault switches of the stand-in terminal, for tests: the words of the
// environment variable QUILLBAY_STANDIN_FAULTS (separated by ";" or ",") and
// the lines of faults.txt in the service folder.
//   garble[=FILE]          line noise (undecodable bytes) in the middle of every
//                          fourth line of the capture FILE, or of every capture
//   stray-lead[=FILE]      every fourth line begins with a lone lead byte, which
//                          takes the line's first byte for its trail
//   eat-line-end[=FILE]    every fourth line loses its CR LF
//   double-cr[=FILE]       every fourth line ends in CR CR LF
//   slow=MS                each capture line takes MS milliseconds to arrive
//   drop[=N]               the line drops after N capture lines (default 10):
//                          the capture is cut, the rest of the script does not
//                          run, nothing read counts as read
//   drop-in-line=N         the same, half-way through the next line
//   drop-in-char=N         the same, after the lead byte of the next double-byte
//                          character
//   no-marker              tov.txt never appears
//   crash[=COMMAND]        the terminal aborts right after creating tov.txt, or
//                          when the script reaches COMMAND; tov.txt stays
//   crash=N                the terminal aborts after N capture lines
//   hang[=COMMAND]         the terminal stops there and waits for ever, tov.txt
//                          kept
//   hang=N                 the same after N capture lines
//   full=FOLDER            the log, upload or download folder is full: nothing
//                          can be written into it after the connection
//   full=N                 the log folder fills after N capture lines
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace standin {

// Where a dropped line is cut.
enum class DropPoint { BetweenLines, InLine, InCharacter };

// What ends the captures after `Faults::dropAfter` lines.
enum class Strike { Drop, Crash, Hang, Full };

// Line noise of the "every fourth line" kinds.
enum class Noise { Garble, StrayLead, EatLineEnd, DoubleCr };

struct Faults {
    // Per kind of noise, the capture it hits, or "*".
    std::vector<std::pair<Noise, std::string>> noise;
    std::optional<long long> dropAfter;
    DropPoint dropPoint = DropPoint::BetweenLines;
    Strike strike = Strike::Drop;
    int slowMs = 0;
    bool noMarker = false;
    std::optional<std::string> crashAt;  // a script command word; "" after the marker
    std::optional<std::string> hangAt;   // the same
    std::optional<std::string> full;     // "log", "upload" or "download"
    std::vector<std::string> unknown;    // words that are no fault switch
};

Faults ParseFaults(const common::Lines& words);
// Throws as a full disk would when the full switch fills `folder` ("log",
// "upload", "download"), which `path` is in.
void CheckRoom(const Faults& faults, const std::string& folder, const std::string& path);
// The switches of the environment variable and of the faults file together.
Faults ReadFaults(const std::string& faultsFile, const char* environmentValue);

}  // namespace standin
