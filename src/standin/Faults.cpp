/*
 * Turns fault words into a Faults record that other code consults. ReadFaults gathers the words,
 * first the lines of the file and then the pieces of the environment value, and ParseFaults works
 * through them in that order. Noise entries add up, while a later word replaces an earlier one
 * that sets the same field, so the environment wins over the file.
 */
#include "standin/Faults.h"

#include "common/Text.h"
#include "standin/Digits.h"

#include <map>

namespace standin {

Faults ParseFaults(const common::Lines& words) {
    static const std::map<std::string, Noise> kNoise{{"garble", Noise::Garble},
                                                     {"stray-lead", Noise::StrayLead},
                                                     {"eat-line-end", Noise::EatLineEnd},
                                                     {"double-cr", Noise::DoubleCr}};
    static const std::map<std::string, DropPoint> kDrops{{"drop", DropPoint::BetweenLines},
                                                         {"drop-in-line", DropPoint::InLine},
                                                         {"drop-in-char", DropPoint::InCharacter}};
    Faults faults;
    for (const auto& raw : words) {
        std::string word = common::Trim(raw);
        if (word.empty() || word.starts_with(';') || word.starts_with('#')) continue;
        auto equals = word.find('=');
        std::string name = common::ToLowerAscii(word.substr(0, equals));
        std::string value = equals == std::string::npos ? "" : common::Trim(word.substr(equals + 1));
        // Stays empty for a missing value, for anything but digits and for more than nine digits;
        // the branches below use this to tell a line count from a name.
        auto number = Digits(value);
        if (auto noise = kNoise.find(name); noise != kNoise.end()) {
            faults.noise.emplace_back(noise->second, value.empty() ? "*" : value);
        } else if (auto drop = kDrops.find(name);
                   drop != kDrops.end() && (number || (value.empty() && name == "drop"))) {
            // Only plain "drop" can do without a number and then gets 10. "drop-in-line" without
            // one ends up among the unknown words.
            faults.dropAfter = number.value_or(10);
            faults.dropPoint = drop->second;
            faults.strike = Strike::Drop;
        } else if (name == "slow" && number) {
            faults.slowMs = *number;
        } else if (name == "no-marker" && value.empty()) {
            faults.noMarker = true;
        } else if ((name == "crash" || name == "hang" || name == "full") && number) {
            // Shares its fields with the drop words, so "drop=5;crash=20" leaves a crash after 20
            // lines. This branch must precede the ones for command words, or "crash=20" would be
            // taken as a command named "20".
            faults.dropAfter = number;
            faults.dropPoint = DropPoint::BetweenLines;
            faults.strike = name == "crash" ? Strike::Crash : name == "hang" ? Strike::Hang : Strike::Full;
        } else if (name == "crash") {
            faults.crashAt = common::ToLowerAscii(value);
        } else if (name == "hang") {
            faults.hangAt = common::ToLowerAscii(value);
        } else if (name == "full" && (value == "log" || value == "upload" || value == "download")) {
            faults.full = value;
        } else {
            faults.unknown.push_back(word);
        }
    }
    return faults;
}

void CheckRoom(const Faults& faults, const std::string& folder, const std::string& path) {
    // With no folder set, the comparison of the empty optional with a string is false and nothing
    // is thrown.
    if (faults.full == folder) throw common::FileError(common::FileError::Kind::Other, path, "no space left on device");
}

Faults ReadFaults(const std::string& faultsFile, const char* environmentValue) {
    common::Lines words = common::FileExists(faultsFile) ? common::ReadLines(faultsFile) : common::Lines{};
    std::string word;
    for (const char* c = environmentValue ? environmentValue : "";; ++c) {
        // The terminator counts as a separator too, so the last word is stored before the loop
        // ends. A null value yields one empty word, which ParseFaults skips.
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
