// The simulated service's state, prepared from the command line.
//   quillbay-service seed DIR
//   quillbay-service generate DIR [--seed N] [--forums N] [--notes N] [--members N] [--mails N]
//                                 [--bulletins N] [--libraries N] [--files N]
//   quillbay-service read-mail DIR MEMBER   the member opens every new mail
#include "common/Clock.h"
#include "common/Text.h"
#include "platform/Console.h"
#include "standin/DemoState.h"
#include "standin/Generator.h"
#include "standin/ServiceState.h"

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: quillbay-service seed DIR\n"
                 "       quillbay-service generate DIR [--seed N] [--forums N] [--notes N] [--members N]"
                 " [--mails N] [--bulletins N] [--libraries N] [--files N]\n"
                 "       quillbay-service read-mail DIR MEMBER\n";
    return 2;
}

// Reads options and values in pairs and writes through the map straight into `sizes`, so an option
// left out keeps its default and a repeated one takes the last value. On false `sizes` may be half
// changed; main does not use it then.
bool ReadSizes(const std::vector<std::string>& args, standin::GeneratorSizes& sizes) {
    std::map<std::string, int*> options{{"--seed", &sizes.seed},           {"--forums", &sizes.forums},
                                        {"--notes", &sizes.notes},         {"--members", &sizes.members},
                                        {"--mails", &sizes.mails},         {"--bulletins", &sizes.bulletins},
                                        {"--libraries", &sizes.libraries}, {"--files", &sizes.files}};
    for (std::size_t i = 0; i < args.size(); i += 2) {
        auto option = options.find(args[i]);
        // At most 7 digits, so 9999999 is the largest value and the cast to int cannot overflow.
        // The test that a value follows comes before args[i + 1] is read.
        if (option == options.end() || i + 1 >= args.size() ||
            args[i + 1].find_first_not_of("0123456789") != std::string::npos || args[i + 1].size() > 7)
            return false;
        *option->second = static_cast<int>(common::NumericValue(args[i + 1]));
    }
    // The limits are tested once after the loop, on defaults as well as on given values.
    return sizes.forums >= 1 && sizes.forums <= 9999 && sizes.members <= 99999 && sizes.libraries <= 100 &&
           sizes.files <= 600;
}

int OpenMail(const standin::ServiceState& state, const std::string& member) {
    if (!state.findMember(member)) {
        std::cerr << "no member " << member << "\n";
        return 1;
    }
    auto mail = state.mail();
    int opened = 0;
    for (auto& m : mail) {
        // Mail opened earlier keeps its time, so a second run with no new mail reports 0.
        if (common::SameText(m.to, member) && !m.opened) {
            m.opened = common::Clock::FromEnvironment().now();
            ++opened;
        }
    }
    state.saveMail(mail);
    std::cout << opened << " mail opened\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::UseConsoleText();
    const std::vector<std::string> args = platform::ProgramArguments(argc, argv);
    // Each command needs a directory, and args[1] is read right after this.
    if (args.size() < 2) return Usage();
    standin::ServiceState state(args[1]);
    try {
        // Comes before the exists() test: opening mail works on a state that is already there,
        // while seed and generate must not write over one.
        if (args[0] == "read-mail" && args.size() == 3) return OpenMail(state, args[2]);
        if (args[0] != "seed" && args[0] != "generate") return Usage();
        if (state.exists()) {
            std::cerr << args[1] << " already holds a service state\n";
            return 1;
        }
        if (args[0] == "seed" && args.size() == 2) {
            standin::SeedDemoState(state);
            return 0;
        }
        standin::GeneratorSizes sizes;
        // A seed with extra arguments also ends up here and gets the usage text. With generate and
        // no options the list is empty and the defaults stand.
        if (args[0] != "generate" || !ReadSizes({args.begin() + 2, args.end()}, sizes)) return Usage();
        standin::GenerateState(state, sizes);
        return 0;
    } catch (const common::FileError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
