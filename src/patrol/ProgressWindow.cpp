/*
 * Runs a patrol inside a modal window and opens the follow-up windows afterwards. The work happens
 * in onActivate, on the stack of the window's own activation, and the window closes itself when
 * the patrol returns. The button only raises m_stop, which the patrol reads through stopRequested.
 * RunPatrolWindows then takes the outcome from result().
 */
#include "patrol/ProgressWindow.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "patrol/PatrolStart.h"
#include "ui/Layout.h"

namespace patrol {

ProgressWindow::ProgressWindow(context::App& app, PatrolRunOptions options, std::optional<platform::Process> terminal)
    : ui::Window("junkaicont", "巡回経過表示"),
      m_app(app),
      m_options(std::move(options)),
      m_terminal(std::move(terminal)) {
    swstop.onClick = [this] {
        m_stop = true;
        swstop.setEnabled(false);
    };
    lblforum.setSizeHint(48);
    setLayout(ui::Column({lblforum, ui::Row({ui::Stretch(), swstop})}));
}

void ProgressWindow::onActivate() {
    // A window can be activated again, for instance when focus returns to it, and that must not
    // start a second patrol.
    if (m_started) return;
    m_started = true;
    ui::BusyPointer busy(m_app.host);
    PatrolRunOptions options = m_options;
    options.progress = [this](const std::string& step) {
        lblforum.setCaption(step);
        m_options.progress(step);
    };
    // Either source can stop the run: the button here or the caller's own test.
    options.stopRequested = [this] { return m_stop || m_options.stopRequested(); };
    m_result = m_terminal ? FollowPatrol(m_app, *m_terminal, options) : RunPreparedPatrol(m_app, options);
    close();
}

PatrolResult RunPatrolWindows(context::App& app, std::optional<platform::Process> terminal) {
    ProgressWindow progress(app, {}, std::move(terminal));
    app.host.showModal(progress);
    if (progress.result().end == PatrolEnd::NotStarted) return progress.result();
    if (common::FileExists(common::JoinPath(app.settings.uploaddir, kIndexInstructions))) app.open.chooseBaseNotes(app);
    app.open.newArrivals(app);
    return progress.result();
}

void RunPatrolButton(context::App& app) {
    if (!TerminalFoldersReady(app)) return;
    const std::optional<PatrolChoice> choice = DueChoice(app);
    if (!choice) return;
    if (PreparePatrol(app, *choice)) RunPatrolWindows(app);
}

}  // namespace patrol
