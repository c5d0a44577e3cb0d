#include "app/Commands.h"

#include <ostream>

#include "app/Startup.h"
#include "settings/SettingsFile.h"

namespace app {

namespace {

// Loads the settings as start-up does and prints them as they would be saved.
int ShowSettings(settings::App& app, std::ostream& out) {
    PrepareSettings(app);
    for (const std::string& line : settings::FormatSettings(app, true)) out << line << '\n';
    return 0;
}

} // namespace

int RunCommand(settings::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return kUsageExit;
    const std::string& command = args.front();
    if (command == "settings" && args.size() == 1) return ShowSettings(app, out);
    err << "unknown command or arguments: " << command << "\n";
    return kUsageExit;
}

} // namespace app
