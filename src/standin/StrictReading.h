#pragma once
// The terminal's own strict readers for what Quillbay hands it: instruction
// files (and the patrol script), hideterm.ini and variable.txt. A real
// terminal forgives nothing, so neither do these: they share no reader with
// the program beyond the CP932 codec.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace standin {

// An instruction file as read: its lines and, when the terminal cannot read
// it as CP932 text with CR LF line ends, why (else `fault` is empty). The
// lines of a faulty file are split at every LF, so that the names of its
// captures can still be found.
struct InstructionFile {
    common::Lines lines;
    std::string fault;
};

InstructionFile ReadInstruction(const std::string& path);

// The comma-separated fields of an instruction line; a field may be in
// double quotes (dropped, and a comma inside is kept). nullopt when a quote
// is not closed or text follows a closing quote.
std::optional<std::vector<std::string>> InstructionFields(std::string_view line);

// hideterm.ini by its sections: "[Section]" headers and "Key=Value" lines
// under them; section names and keys in any letter case, blanks around the
// key and the value dropped. Lines before the first header, and lines
// without "=", belong to no key.
class IniFile {
public:
    explicit IniFile(const common::Lines& lines);
    // The section's name as the file spells it; nullopt when it has none.
    std::optional<std::string> section(std::string_view name) const;
    std::string value(std::string_view section, std::string_view key) const;

private:
    struct Entry {
        std::string section, key, value;
    };
    std::vector<std::string> m_sections;
    std::vector<Entry> m_entries;
};

// The value of a "NAME=value" line (variable.txt, service.txt): the first line
// that begins with `name` (which ends in "="), any letter case; "" when none.
std::string LineValue(const common::Lines& lines, std::string_view name);
bool BeginsWithName(std::string_view line, std::string_view name);

}  // namespace standin
