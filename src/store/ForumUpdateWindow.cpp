#include "store/ForumUpdateWindow.h"

#include "store/LogRegistration.h"

namespace store {

ForumUpdateWindow::ForumUpdateWindow(settings::App& app, std::string logPath)
    : AppWindow(app, "frmupdate", "フォーラム登録処理"), m_logPath(std::move(logPath)) {
    lblfilename.setCaption(m_logPath);
    lblfilename.setSizeHint(50);
    lblfrmname.setSizeHint(20);
    tmrstart.onTimer = [this] { run(); };
    setLayout(ui::Column({lblfrminsrt, lblfilename, lblfrmname}));
}

void ForumUpdateWindow::run() {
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
        RegisterLogFile(m_app, m_logPath, progress);
    }
    close();
}

}  // namespace store
