/*
 * Sorts the program's arguments into options and a command. Options are recognised only up to the
 * first word that is not one; from there on the rest goes to the command untouched. An error does
 * not stop the loop, and a later one replaces an earlier one.
 */
#include "app/CommandLine.h"

namespace app {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it again as an argument of its own.
        auto value = [&]() -> std::string {
            if (i + 1 < args.size()) return args[++i];
            line.error = arg + " needs a value";
            return {};
        };
        // In "split --incomplete a.log" the option therefore reaches split instead of being
        // reported as unknown.
        if (!line.command.empty()) {
            line.command.push_back(arg);
        } else if (arg == "--windows-dir") {
            line.windowsDir = value();
        } else if (arg == "--screenshot") {
            line.screenshot = value();
        } else if (arg == "--yes" || arg == "--no") {
            const auto reply = arg == "--yes" ? ui::ConsoleHost::Reply::Yes : ui::ConsoleHost::Reply::No;
            if (line.reply != ui::ConsoleHost::Reply::None && line.reply != reply)
                line.error = "--yes and --no cannot be given together";
            line.reply = reply;
        } else if (arg == "--help") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg.rfind("--", 0) == 0) {
            line.error = "unknown option " + arg;
        } else {
            line.command.push_back(arg);
        }
    }
    return line;
}

}  // namespace app
