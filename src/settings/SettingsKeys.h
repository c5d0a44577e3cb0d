#pragma once
// The keys of quillbay.ini in file order, each tied to its field of Settings.
#include <string>
#include <variant>
#include <vector>

#include "settings/Settings.h"

namespace settings {

struct SettingsKey {
    // Number: written in decimal; the field is a number, a flag (1 or 0) or a choice.
    // OnOff: a flag written as "on" or "off". Place: twips with a leading blank
    // when not negative, "0" for none.
    enum class Kind { Text, Number, OnOff, Place, Password, Footer };
    using Field = std::variant<std::string*, long long*, double*, bool*, PastLogHandling*, PastLogPacking*,
                               std::optional<long long>*>;

    const char* key;  // "tovver=" ...
    Kind kind;
    Field (*field)(Settings&);
};

const std::vector<SettingsKey>& SettingsKeys();
// The key a line belongs to: the first, in file order, that the line begins with.
const SettingsKey* KeyOfLine(const std::string& line);

}  // namespace settings
