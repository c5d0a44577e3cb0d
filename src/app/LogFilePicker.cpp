/*
 * Lets the user pick a log file and opens it in one of two displays. The constructor ties each way
 * of confirming to a display, act checks the file and stores its path, and ReadLogFile reads both
 * choices after the modal window has closed.
 */
#include "app/LogFilePicker.h"

#include "common/TextFile.h"
#include "settings/Settings.h"
#include "ui/Host.h"

namespace app {

LogFilePicker::LogFilePicker(context::App& app)
    : PickerWindow(app, {"FILESELG", "ログファイルの指定", {"*.LOG", "*.TXT", "*.DOC", "*.*"}, {}, 3055},
                   app.settings.logdir) {
    // 決定 and a double click show the log in the reader, 連続表示 in the continuous display.
    const auto confirmAs = [this](bool continuous) {
        // The flag is set before confirming, so it is in place by the time the window closes.
        return [this, continuous] {
            m_continuous = continuous;
            confirm(false);
        };
    };
    SWOK.onClick = Filesel.onDoubleClick = confirmAs(false);
    swren.onClick = confirmAs(true);
    layOut({SWOK, swren, SWCAN, SWHELP});
}

void LogFilePicker::act(bool) {
    const std::string log = chosenFile();
    if (filename.text().empty() || !common::FileExists(log)) {
        reportBadFileName();
        return;
    }
    m_log = log;
    markConfirmed();
    close();
}

void ReadLogFile(context::App& app) {
    LogFilePicker picker(app);
    app.host.showModal(picker);
    // The log is tested first because the display flag can be set although no file was accepted.
    if (picker.chosenLog().empty()) return;
    if (picker.continuous()) {
        app.open.continuousLog(app, picker.chosenLog());
    } else {
        app.open.logFile(app, picker.chosenLog());
    }
}

}  // namespace app
