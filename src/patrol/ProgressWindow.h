#pragma once
// junkaicont, the progress window of a patrol: it runs the prepared patrol
// when it is shown, tells each step in lblforum, lets the member stop a
// connection that does not end, and closes once what came home is filed.
#include <optional>

#include "patrol/PatrolRun.h"
#include "ui/Control.h"
#include "ui/Window.h"

namespace patrol {

class ProgressWindow : public ui::Window {
public:
    // Starts the terminal itself unless it is handed one already started.
    ProgressWindow(context::App& app, PatrolRunOptions options = {},
                   std::optional<platform::Process> terminal = std::nullopt);

    const PatrolResult& result() const { return m_result; }

    ui::Label lblforum{*this, "lblforum", "ASCII netに接続しています"};
    ui::Button swstop{*this, "swstop", "接続を中止(&S)"};

protected:
    void onActivate() override;

private:
    context::App& m_app;
    PatrolRunOptions m_options;
    std::optional<platform::Process> m_terminal;
    PatrolResult m_result;
    bool m_started = false;
    bool m_stop = false;
};

// Runs the prepared patrol in the progress window, then, while tovinit.txt
// waits for a choice, the base-note selection, and after that the
// new-arrivals window until the member closes it.
PatrolResult RunPatrolWindows(context::App& app, std::optional<platform::Process> terminal = std::nullopt);

// The main window's patrol button: the due forums patrolled without the dialog.
void RunPatrolButton(context::App& app);

}  // namespace patrol
