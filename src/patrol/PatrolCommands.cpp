/*
 * Runs the past-log archiving as a command and turns its report into output text and an exit code.
 */
#include "patrol/PatrolCommands.h"

#include "patrol/PastLogArchiving.h"
#include "settings/Settings.h"

#include <ostream>

namespace patrol {

int RunArchive(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "archive takes no arguments\n";
        return 2;
    }
    // ArchivePastLogs makes this check too but returns silently; asking first lets the command say
    // why nothing happens.
    if (!PastLogArchivingDue(app.settings, app.clock.today())) {
        out << (app.settings.logmoveflg == settings::PastLogHandling::None
                    ? "past-log handling is off (logmoveflg=0)\n"
                    : "not due: the last run was on " + app.settings.pastlogmove + "\n");
        return 0;
    }
    ArchivingReport report = ArchivePastLogs(app, [&err](const std::string& line) { err << line << '\n'; });
    // The run was found due above, so this is the case of a missing target folder.
    if (!report.ran) return 1;
    out << report.handled << " past logs handled, " << report.failures.size() << " left in place\n";
    return report.failures.empty() ? 0 : 1;
}

}  // namespace patrol
