/*
 * Runs the registration of one log file behind a small progress window, and a batch of files as a
 * series of such windows. The timer starts run() once the window is up; it registers the file,
 * keeps the outcome in m_done and closes the window. RegisterLogFiles then reads that outcome and
 * passes it to its callback.
 */
#include "store/ForumUpdateWindow.h"

#include "store/LogRegistration.h"

namespace store {

ForumUpdateWindow::ForumUpdateWindow(context::App& app, std::string logPath)
    : AppWindow(app, "frmupdate", "フォーラム登録処理"), m_logPath(std::move(logPath)) {
    lblfilename.setCaption(m_logPath);
    lblfilename.setSizeHint(50);
    lblfrmname.setSizeHint(20);
    tmrstart.onTimer = [this] { run(); };
    setLayout(ui::Column({lblfrminsrt, lblfilename, lblfrmname}));
}

void ForumUpdateWindow::run() {
    // Stopped first, because the work yields to the host and a further tick could start it a
    // second time.
    tmrstart.setEnabled(false);
    {
        ui::BusyPointer busy(m_app.host);
        LogRegistrationProgress progress;
        progress.onForum = [this](const std::string& forumId) {
            lblfrmname.setCaption(forumId);
            m_app.host.yield();
        };
        progress.onNoteSplit = [this] {
            lblfrminsrt.setCaption("ログ登録中");
            lblfrmname.setCaption("");
        };
        m_done = RegisterLogFile(m_app, m_logPath, progress).done;
    }
    close();
}

void RegisterLogFiles(context::App& app, const std::vector<std::string>& paths,
                      const std::function<void(const std::string& path, bool done)>& afterEach) {
    long count = 0;
    for (const std::string& path : paths) {
        ForumUpdateWindow progress(app, path);
        app.host.showModal(progress);
        afterEach(path, progress.done());
        app.yield(count++);
    }
    // The closing message comes whatever the single outcomes were; only `afterEach` learns of a
    // file that was not done.
    app.host.message("フォーラム登録情報の作成が完了しました。", "TOVからの報告", ui::Icon::Information);
}

}  // namespace store
