/*
 * Judges on every poll whether a connection is still alive, by comparing the log directory's total
 * size and the phase with those of the previous poll. WaitForConnection() drives poll(); a false
 * return ends the wait as Cancelled, and stalled() then tells a timeout from a stop by the user.
 */
#include "terminal/StallWatch.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/TextFile.h"
#include "settings/Settings.h"

namespace terminal {

namespace {

// The bytes in the log directory: a terminal that is working makes them grow.
std::uintmax_t LogBytes(const context::App& app) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(app.settings.logdir, error)) {
        const std::uintmax_t size = entry.file_size(error);
        // On failure file_size() returns the largest value of its type, which would wreck the
        // total.
        if (!error) total += size;
    }
    return total;
}

void EndTerminal(context::App& app, platform::Process& terminal, bool stalled) {
    // Killed first, because a running terminal can hold the marker.
    terminal.kill();
    common::RemoveFile(ConnectionMarkerPath(app));
    const char* stalledText = "秀termから応答がなくなったので、接続を打ち切りました。届いた分のログは取り込みます。";
    const char* stoppedText = "接続を中止しました。届いた分のログは取り込みます。";
    app.host.message(stalled ? stalledText : stoppedText, "TOVの警告", ui::Icon::Exclamation);
}

}  // namespace

bool StallWatch::poll(ConnectionPhase phase) {
    const std::uintmax_t bytes = LogBytes(m_app);
    const auto now = Clock::now();
    // m_phase starts empty, so the first poll always counts as activity and starts the clock.
    if (bytes != m_bytes || phase != m_phase) {
        m_bytes = bytes;
        m_phase = phase;
        m_lastActivity = now;
    }
    showPhase(phase);
    // Returns with m_stalled still false, which selects the text for a stopped connection.
    if (m_options.stopRequested()) return false;
    const auto quiet = std::chrono::duration_cast<std::chrono::seconds>(now - m_lastActivity);
    const auto limit = std::chrono::duration_cast<std::chrono::seconds>(m_options.stallTimeout);
    // Polls come many times a second, but the countdown changes once per whole second: with a
    // limit of 300, 12.4 quiet seconds show 288.
    if (quiet >= std::chrono::seconds(1) && quiet.count() != m_shownQuiet) {
        m_shownQuiet = quiet.count();
        m_options.progress("秀termから応答がありません。接続を打ち切るまでの秒数: " +
                           std::to_string(std::max<long long>(limit.count() - quiet.count(), 0)));
    }
    m_stalled = now - m_lastActivity >= m_options.stallTimeout;
    return !m_stalled;
}

void StallWatch::showPhase(ConnectionPhase phase) {
    if (m_shown == phase) return;
    m_shown = phase;
    const bool connecting = phase == ConnectionPhase::Connecting;
    m_options.progress(connecting ? "ASCII netに接続しています" : "ASCII netからログを取得しています");
}

ConnectionEnd WatchConnection(context::App& app, platform::Process& terminal, const WatchOptions& options) {
    StallWatch watch(app, options);
    const ConnectionEnd end =
        WaitForConnection(app, terminal, [&watch](ConnectionPhase phase) { return watch.poll(phase); });
    if (end == ConnectionEnd::Cancelled) EndTerminal(app, terminal, watch.stalled());
    return end;
}

}  // namespace terminal
