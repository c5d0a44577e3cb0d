#include "patrol/PatrolRun.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/TextFile.h"
#include "patrol/RunMark.h"
#include "terminal/Terminal.h"

namespace patrol {

namespace {

using Clock = std::chrono::steady_clock;

// The bytes in the log directory: a terminal that is working makes them grow.
std::uintmax_t LogBytes(const settings::App& app) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(app.settings.logdir, error)) {
        const std::uintmax_t size = entry.file_size(error);
        if (!error) total += size;
    }
    return total;
}

// Follows the terminal until it is stalled for the timeout or the member stops.
class StallWatch {
public:
    StallWatch(const settings::App& app, const PatrolRunOptions& options) : m_app(app), m_options(options) {}

    // False when the wait is to end.
    bool poll(terminal::ConnectionPhase phase) {
        const std::uintmax_t bytes = LogBytes(m_app);
        const auto now = Clock::now();
        if (bytes != m_bytes || phase != m_phase) {
            m_bytes = bytes;
            m_phase = phase;
            m_lastActivity = now;
        }
        showPhase(phase);
        if (m_options.stopRequested()) return false;
        const auto quiet = std::chrono::duration_cast<std::chrono::seconds>(now - m_lastActivity);
        const auto limit = std::chrono::duration_cast<std::chrono::seconds>(m_options.stallTimeout);
        if (quiet >= std::chrono::seconds(1) && quiet.count() != m_shownQuiet) {
            m_shownQuiet = quiet.count();
            m_options.progress("秀termから応答がありません。接続を打ち切るまでの秒数: " +
                               std::to_string(std::max<long long>(limit.count() - quiet.count(), 0)));
        }
        m_stalled = now - m_lastActivity >= m_options.stallTimeout;
        return !m_stalled;
    }
    bool stalled() const { return m_stalled; }

private:
    void showPhase(terminal::ConnectionPhase phase) {
        if (m_shown == phase) return;
        m_shown = phase;
        const bool connecting = phase == terminal::ConnectionPhase::Connecting;
        m_options.progress(connecting ? "ASCII netに接続しています" : "ASCII netからログを取得しています");
    }

    const settings::App& m_app;
    const PatrolRunOptions& m_options;
    std::uintmax_t m_bytes = 0;
    std::optional<terminal::ConnectionPhase> m_phase, m_shown;
    Clock::time_point m_lastActivity = Clock::now();
    long long m_shownQuiet = -1;
    bool m_stalled = false;
};

// A terminal that was stopped is ended with its marker, so that nothing writes into the captures being filed.
void EndTerminal(settings::App& app, platform::Process& terminal, bool stalled) {
    terminal.kill();
    common::RemoveFile(terminal::ConnectionMarkerPath(app));
    const char* stalledText = "秀termから応答がなくなったので、接続を打ち切りました。届いた分のログは取り込みます。";
    const char* stoppedText = "接続を中止しました。届いた分のログは取り込みます。";
    app.host.message(stalled ? stalledText : stoppedText, "TOVの警告", ui::Icon::Exclamation);
}

}  // namespace

bool PreparePatrol(settings::App& app, const PatrolChoice& choice) {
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

PatrolResult RunPreparedPatrol(settings::App& app, const PatrolRunOptions& options) {
    platform::Process terminal = terminal::StartConnection(app);
    if (!terminal.started()) return {};
    return FollowPatrol(app, terminal, options);
}

PatrolResult FollowPatrol(settings::App& app, platform::Process& terminal, const PatrolRunOptions& options) {
    // Marked from the start of the connection: when the program is killed
    // before its filing is done, the next start files what came, as after a dropped line.
    RunMark(app).begin(store::CaptureEnd::Cut);
    PatrolResult result;
    StallWatch watch(app, options);
    const terminal::ConnectionEnd end = terminal::WaitForConnection(
        app, terminal, [&watch](terminal::ConnectionPhase phase) { return watch.poll(phase); });
    switch (end) {
        case terminal::ConnectionEnd::Normal:
            result.end = PatrolEnd::Completed;
            break;
        case terminal::ConnectionEnd::EndedAbnormally:
            result.end = PatrolEnd::Dropped;
            break;
        case terminal::ConnectionEnd::Cancelled:
            result.end = PatrolEnd::Stopped;
            EndTerminal(app, terminal, watch.stalled());
            break;
    }
    options.progress("ASCII netを切断しています");
    const store::CaptureEnd captures =
        result.end == PatrolEnd::Completed ? store::CaptureEnd::Whole : store::CaptureEnd::Cut;
    result.report = PostProcess(app, captures, options.progress);
    return result;
}

}  // namespace patrol
