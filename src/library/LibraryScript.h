#pragma once
// The instruction lines of a library run (tovscrpt.scr): prompt the terminal
// script waits for, text it sends, file that captures what follows
// ("dummy.txt" when nothing is kept). Follow-up lines of a condition wait for
// no prompt. A field that holds a comma is written in double quotes; a double
// quote or a line break cannot be written in a field at all.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"

namespace library {

struct Instruction {
    std::string prompt;
    std::string send;
    std::string capture = "dummy.txt";
};
std::string InstructionLine(const Instruction& instruction);
// Whether the text can be written as one field of an instruction line.
bool FitsInstructionField(std::string_view text);
// A library name that can be sent in an instruction line and names its capture files.
bool UsableLibraryName(std::string_view name);
common::Lines InstructionLines(const std::vector<Instruction>& instructions);

std::string LibraryPrompt(const std::string& name);  // "POOL(NAME)>> "

// Fetches the library menu into tovpool.txt.
std::vector<Instruction> PoolListScript();

// An information run takes at most this many libraries.
constexpr std::size_t kMostInformationLibraries = 99;
struct InformationScript {
    std::vector<Instruction> instructions;
    bool cut = false;  // more libraries were chosen than one run takes
};
// Fetches NAME.inf and NAME.knd of each library.
InformationScript InformationRunScript(const std::vector<std::string>& names);

// The service numbers the comparisons: 1 equal (that day), 2 at least (from
// then on), 3 at most (up to then).
enum class Comparison { None = 0, Equal = 1, AtLeast = 2, AtMost = 3 };
struct Condition {
    Comparison comparison = Comparison::None;
    std::string value;  // the size, the date (yy/mm/dd) or the access count
};
struct ListingConditions {
    bool allFiles = true;             // "all"; otherwise "new"
    std::optional<std::string> kind;  // a kind code
    std::vector<std::string> keywords, authors, names;
    Condition size, date, access;
};
// Fetches NAME.lib under the conditions.
std::vector<Instruction> ListingRunScript(const std::string& name, const ListingConditions& conditions);

}  // namespace library
