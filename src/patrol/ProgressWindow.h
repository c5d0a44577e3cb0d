#pragma once
// junkaicont, the progress window of a patrol: it runs the prepared patrol
// when it is shown, tells each step in lblforum, lets the member stop a
// connection that does not end, and closes once what came home is filed.
#include "patrol/PatrolRun.h"
#include "ui/Control.h"
#include "ui/Window.h"

namespace patrol {

class ProgressWindow : public ui::Window {
public:
    ProgressWindow(settings::App& app, PatrolRunOptions options = {});

    const PatrolResult& result() const { return m_result; }

    ui::Label lblforum{*this, "lblforum", "ASCII netに接続しています"};
    ui::Button swstop{*this, "swstop", "接続を中止(&S)"};

protected:
    void onActivate() override;

private:
    settings::App& m_app;
    PatrolRunOptions m_options;
    PatrolResult m_result;
    bool m_started = false;
    bool m_stop = false;
};

// Runs the prepared patrol in the progress window, then, while tovinit.txt
// waits for a choice, the base-note selection, and after that the
// new-arrivals window until the member closes it.
PatrolResult RunPatrolWindows(settings::App& app);

// The main window's patrol button: the due forums patrolled without the dialog.
void RunPatrolButton(settings::App& app);

}  // namespace patrol
