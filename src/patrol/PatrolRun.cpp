#include "patrol/PatrolRun.h"

#include "patrol/RunMark.h"
#include "terminal/Terminal.h"

namespace patrol {

bool PreparePatrol(context::App& app, const PatrolChoice& choice) {
    // Nothing is fetched that could not be filed: a run left half done is
    // finished first, and the program directory must take the run's mark.
    if (!FinishInterruptedPostProcess(app)) {
        app.host.message("秀termがまだASCII netに接続しています。接続が終わってから、もう一度巡回してください。",
                         "TOVからの指摘", ui::Icon::Exclamation);
        return false;
    }
    RunMark::Probe(app);
    WriteInstructionFiles(app, choice);
    CarryOutbox(app);
    return true;
}

PatrolResult RunPreparedPatrol(context::App& app, const PatrolRunOptions& options) {
    platform::Process terminal = terminal::StartConnection(app);
    if (!terminal.started()) return {};
    return FollowPatrol(app, terminal, options);
}

PatrolResult FollowPatrol(context::App& app, platform::Process& terminal, const PatrolRunOptions& options) {
    // Marked from the start of the connection: when the program is killed
    // before its filing is done, the next start files what came, as after a dropped line.
    RunMark(app).begin(store::CaptureEnd::Cut);
    PatrolResult result;
    const terminal::ConnectionEnd end = terminal::WatchConnection(app, terminal, options);
    switch (end) {
        case terminal::ConnectionEnd::Normal:
            result.end = PatrolEnd::Completed;
            break;
        case terminal::ConnectionEnd::EndedAbnormally:
            result.end = PatrolEnd::Dropped;
            break;
        case terminal::ConnectionEnd::Cancelled:
            result.end = PatrolEnd::Stopped;
            break;
    }
    options.progress("ASCII netを切断しています");
    const store::CaptureEnd captures =
        result.end == PatrolEnd::Completed ? store::CaptureEnd::Whole : store::CaptureEnd::Cut;
    result.report = PostProcess(app, captures, options.progress);
    return result;
}

}  // namespace patrol
