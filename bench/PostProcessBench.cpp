// The post-processing of a patrol on what the terminal left in the log and
// upload directories of the installation in QUILLBAY_WINDIR, without the
// connection: run under /usr/bin/time by bench/patrol_bench.sh.
#include <iostream>

#include "context/SettingsFile.h"
#include "patrol/PostProcess.h"
#include "platform/SystemDirectory.h"
#include "ui/ConsoleHost.h"

int main() {
    ui::ConsoleHost host(ui::ConsoleHost::Reply::Yes, std::cerr);
    context::App app(host, platform::SystemDirectory(""));
    context::LoadSettings(app);
    // Only the filing is timed: the next patrol dates and the bulletins are left alone.
    app.open.nextPatrolDate = [](context::App&, const std::string&) {};
    app.open.registerInformation = [](context::App&) { return false; };
    const patrol::PatrolReport report = patrol::PostProcess(app, store::CaptureEnd::Whole, [](const std::string&) {});
    long baseNotes = 0, responses = 0;
    for (const store::ForumSplitCount& forum : report.forums) {
        baseNotes += forum.baseNotes;
        responses += forum.responses;
    }
    std::cout << report.forums.size() << " forums, " << baseNotes << " base notes, " << responses << " responses, "
              << report.mails << " mails filed\n";
    return 0;
}
