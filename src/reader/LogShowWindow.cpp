/*
 * Builds a log view behind a small progress window. BuildLogView creates the view and shows the
 * window; the timer starts the build, which updates the counter through a callback, and the window
 * closes itself at the end.
 */
#include "reader/LogShowWindow.h"

namespace reader {

namespace {

// A number as number-to-text conversion writes it, with its leading blank.
std::string Counted(long n) { return " " + std::to_string(n); }

}  // namespace

LogShowWindow::LogShowWindow(context::App& app, LogView& view)
    : AppWindow(app, "frmlogshow", "ログの分割状況"), m_view(view) {
    lblfrmname.setCaption(view.forumCaption());
    lblfrmname.setSizeHint(40);
    lblfrmcnt.setSizeHint(20);
    tmrstart.onTimer = [this] { run(); };
    setLayout(ui::Column({lblfrmcap, lblfrmname, lblfrmcnt}));
}

void LogShowWindow::run() {
    // Stopped first, so that the timer cannot start a second build while this one yields.
    tmrstart.setEnabled(false);
    {
        ui::BusyPointer busy(m_app.host);
        BuildProgress progress;
        progress.onResponse = [this](long built, long counted) {
            // Each number brings its own blank: 3 of 12 reads " 3/ 12".
            lblfrmcnt.setCaption(Counted(built) + "/" + Counted(counted));
        };
        m_built = BuildView(m_app, m_view, progress);
    }
    close();
}

std::unique_ptr<LogView> BuildLogView(context::App& app, const std::string& forumId, const std::string& forumTitle,
                                      const std::string& logPath) {
    auto view = std::make_unique<LogView>(app, forumId, forumTitle, logPath);
    LogShowWindow window(app, *view);
    app.host.showModal(window);
    // The flag starts as false, so the view is also dropped when the build never ran to its end.
    if (!window.built()) view.reset();
    return view;
}

}  // namespace reader
