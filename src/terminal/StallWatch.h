#pragma once
// Follows a connection until the terminal has stopped answering for a while or
// the member stops the wait: a hung terminal never leaves the program waiting.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "context/App.h"
#include "platform/Process.h"
#include "terminal/Terminal.h"

namespace terminal {

struct WatchOptions {
    // Shown for each step of the wait, as the progress window's label does.
    std::function<void(const std::string& step)> progress = [](const std::string&) {};
    // A terminal that keeps its marker and brings nothing into the log
    // directory for this long is ended.
    std::chrono::milliseconds stallTimeout = std::chrono::minutes(5);
    // Asked on every poll of the wait; true stops it (the progress window's cancel button).
    std::function<bool()> stopRequested = [] { return false; };
};

class StallWatch {
public:
    StallWatch(const context::App& app, const WatchOptions& options) : m_app(app), m_options(options) {}

    // False when the wait is to end.
    bool poll(ConnectionPhase phase);
    bool stalled() const { return m_stalled; }

private:
    using Clock = std::chrono::steady_clock;
    void showPhase(ConnectionPhase phase);

    const context::App& m_app;
    const WatchOptions& m_options;
    std::uintmax_t m_bytes = 0;
    std::optional<ConnectionPhase> m_phase, m_shown;
    Clock::time_point m_lastActivity = Clock::now();
    long long m_shownQuiet = -1;
    bool m_stalled = false;
};

// Waits for the connection under the watch; a terminal that stalled or was
// stopped is ended with its marker, so that nothing writes into the captures
// being filed, and the member is told.
ConnectionEnd WatchConnection(context::App& app, platform::Process& terminal, const WatchOptions& options);

}  // namespace terminal
