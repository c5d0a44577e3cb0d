/*
 * Turns the text of a patrol script into a list of commands with their arguments, plus messages
 * about the lines that do not fit. ParseScript splits each line into words, looks the first one up
 * in kCommands and lets CheckArguments judge the rest by the entry's argument form. Nothing is run
 * here; a bad line adds an error and parsing goes on, so one pass reports every bad line.
 */
#include "standin/Script.h"

#include "common/Path.h"
#include "common/Text.h"

#include <array>
#include <sstream>

namespace standin {

namespace {

// Name takes any single word, File must also pass IsPlainFileName, and MarkerAction accepts just
// create or remove.
enum class Argument { None, Name, File, MarkerAction };

struct CommandForm {
    const char* word;
    Command command;
    Argument argument;
};

// The size is fixed at 17, so a new command needs a larger count as well as its entry. Words must
// be in lower case because ParseScript lowers the typed word before comparing.
constexpr std::array<CommandForm, 17> kCommands{{
    {"dial", Command::Dial, Argument::None},
    {"network", Command::Network, Argument::Name},
    {"marker", Command::Marker, Argument::MarkerAction},
    {"login", Command::Login, Argument::None},
    {"stamp", Command::Stamp, Argument::None},
    {"environment", Command::Environment, Argument::None},
    {"read-forums", Command::ReadForums, Argument::None},
    {"fetch-indexes", Command::FetchIndexes, Argument::None},
    {"read-mail", Command::ReadMail, Argument::File},
    {"read-info", Command::ReadInfo, Argument::File},
    {"open-check", Command::OpenCheck, Argument::File},
    {"post", Command::Post, Argument::None},
    {"send-mail", Command::SendMail, Argument::None},
    {"fetch-profiles", Command::FetchProfiles, Argument::None},
    {"download", Command::Download, Argument::None},
    {"library", Command::Library, Argument::None},
    {"logoff", Command::Logoff, Argument::None},
}};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// "" when the arguments suit the command, else what is wrong.
std::string CheckArguments(const CommandForm& form, const std::vector<std::string>& arguments) {
    std::size_t wanted = form.argument == Argument::None ? 0 : 1;
    // The count is checked first, so the tests below can read arguments[0].
    if (arguments.size() != wanted)
        return std::string(form.word) + (wanted == 0 ? " takes no argument" : " takes one argument");
    if (form.argument == Argument::File && !common::IsPlainFileName(arguments[0]))
        return arguments[0] + " is not a plain file name";
    if (form.argument == Argument::MarkerAction && arguments[0] != "create" && arguments[0] != "remove")
        return "marker takes create or remove";
    return "";
}

}  // namespace

Script ParseScript(const common::Lines& text) {
    Script script;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int lineNumber = static_cast<int>(i + 1);
        // Without a ';' find returns npos and substr keeps the whole line; "login ; daily" leaves
        // just "login".
        auto words = Words(text[i].substr(0, text[i].find(';')));
        if (words.empty()) continue;
        std::string word = common::ToLowerAscii(words[0]);
        const CommandForm* form = nullptr;
        for (const auto& candidate : kCommands) {
            if (word == candidate.word) form = &candidate;
        }
        std::vector<std::string> arguments(words.begin() + 1, words.end());
        std::string error = form ? CheckArguments(*form, arguments) : "unknown command " + words[0];
        if (!error.empty()) {
            script.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
            continue;
        }
        script.lines.push_back({form->command, word, arguments});
    }
    return script;
}

}  // namespace standin
