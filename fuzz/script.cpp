// The stand-in's patrol script parser on damaged scripts: no crash, and every
// file argument it accepts is a plain file name.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "standin/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const standin::Script script = standin::ParseScript(fuzz::DecodedLines(fuzz::Bytes(data, size)));
    for (const standin::ScriptLine& line : script.lines) {
        const bool takesFile = line.command == standin::Command::ReadMail ||
                               line.command == standin::Command::ReadInfo ||
                               line.command == standin::Command::OpenCheck;
        if (takesFile && (line.arguments.size() != 1 || !common::IsPlainFileName(line.arguments[0]))) std::abort();
    }
    return 0;
}
