/*
 * Builds the dialogue with the service as instructions of prompt, text to send and capture file,
 * and writes them out as comma-separated lines. The builders only return instructions; storing and
 * running them is left to the callers. Order matters, since an instruction waits for a prompt that
 * earlier ones must have brought up.
 */
#include "library/LibraryScript.h"

#include "common/Path.h"

namespace library {

namespace {

// Two keywords become four instructions: the command, each keyword, and the closing empty line. An
// empty list adds nothing, not even the command.
void AddList(std::vector<Instruction>& out, const std::string& prompt, const std::string& command,
             const std::vector<std::string>& entries) {
    if (entries.empty()) return;
    out.push_back({"", command});
    for (const auto& entry : entries) out.push_back({"", entry});
    out.push_back({prompt, ""});  // the empty line that ends the list
}

void AddCondition(std::vector<Instruction>& out, const std::string& prompt, const std::string& command,
                  const Condition& condition) {
    if (condition.comparison == Comparison::None) return;
    out.push_back({"", command});
    out.push_back({" ==> ", condition.value});
    // The enum value itself is sent, so AtLeast goes out as "2"; renumbering Comparison would
    // change what the service is told. The value to compare with goes before it.
    out.push_back({prompt, std::to_string(static_cast<int>(condition.comparison))});
}

}  // namespace

std::string InstructionLine(const Instruction& instruction) {
    const auto field = [](const std::string& text) {
        // The name "a,b" is written as "a,b" within double quotes. A quote inside the text is not
        // escaped, which is why texts have to pass FitsInstructionField() beforehand.
        return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
    };
    return field(instruction.prompt) + "," + field(instruction.send) + "," + field(instruction.capture);
}

bool FitsInstructionField(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

bool UsableLibraryName(std::string_view name) {
    // Both tests are needed because the name goes into the "pool" command and also into file names
    // such as NAME.inf.
    return FitsInstructionField(name) && common::IsPlainFileName(name);
}

common::Lines InstructionLines(const std::vector<Instruction>& instructions) {
    common::Lines lines;
    for (const auto& instruction : instructions) lines.push_back(InstructionLine(instruction));
    return lines;
}

std::string LibraryPrompt(const std::string& name) { return "POOL(" + name + ")>> "; }

std::vector<Instruction> PoolListScript() { return {{"menu", "pool", "tovpool.txt"}, {"menu", "bye"}}; }

InformationScript InformationRunScript(const std::vector<std::string>& names) {
    InformationScript script;
    std::size_t taken = 0;
    for (const auto& name : names) {
        // Tested before a name is taken: 99 names leave `cut` false, and the 100th sets it.
        if (taken == kMostInformationLibraries) {
            script.cut = true;
            break;
        }
        ++taken;
        const std::string prompt = LibraryPrompt(name);
        // Five instructions for each library, ending with the two "q" that lead from its prompt
        // back to the menu for the next one.
        script.instructions.insert(script.instructions.end(), {{prompt, "pool " + name},
                                                               {prompt, "info", name + ".inf"},
                                                               {"KIND> ", "kind", name + ".knd"},
                                                               {prompt, "q"},
                                                               {"menu", "q"}});
    }
    // Stands after the loop, so the connection is closed after a cut as well.
    script.instructions.push_back({"menu", "bye"});
    return script;
}

std::vector<Instruction> ListingRunScript(const std::string& name, const ListingConditions& conditions) {
    const std::string prompt = LibraryPrompt(name);
    std::vector<Instruction> out{{prompt, "pool " + name}, {prompt, conditions.allFiles ? "all" : "new"}};
    if (conditions.kind) out.push_back({prompt, "kind " + *conditions.kind});
    AddList(out, prompt, "key", conditions.keywords);
    AddList(out, prompt, "author", conditions.authors);
    AddList(out, prompt, "name", conditions.names);
    AddCondition(out, prompt, "size", conditions.size);
    AddCondition(out, prompt, "date", conditions.date);
    AddCondition(out, prompt, "access", conditions.access);
    // "dir" comes after the conditions, because it captures the listing that they restrict.
    out.insert(out.end(), {{prompt, "dir", name + ".lib"}, {"menu", "q"}, {"menu", "bye"}});
    return out;
}

}  // namespace library
