/*
 * Collects log files in a list box and hands them over for registration. Files come in through the
 * chooser, leave by hand one at a time, and on registration go as one batch to RegisterLogFiles,
 * whose callback empties the list as it advances. The list box holds the only state of the window.
 */
#include "store/ForumSettingWindow.h"

#include <algorithm>

#include "settings/Settings.h"
#include "store/ForumUpdateWindow.h"
#include "ui/Host.h"

namespace store {

ForumSettingWindow::ForumSettingWindow(context::App& app) : AppWindow(app, "forumsetting", "ログの登録") {
    setHelpTopic(3028);
    logfilelist.setSizeHint(50, 10);
    logfilelist.setMessageFont(true);
    swforumfilesel.onClick = [this] { addFiles(); };
    swdeletelog.onClick = [this] { deleteFile(); };
    swfrmsellectend.onClick = [this] { registerFiles(); };
    swfrmsellectend.setDefault(true);
    setLayout(ui::Row({logfilelist, ui::ButtonColumn({swforumfilesel, swdeletelog, swfrmsellectend, swfrmsettingcan,
                                                      swforumsettinghelp})}));
}

void ForumSettingWindow::addFiles() {
    const auto chosen = m_app.open.chooseFiles(m_app, m_app.settings.logdir, {"*.log;*.txt", "*.*"});
    if (!chosen) return;
    for (const std::string& file : *chosen) {
        const auto& items = logfilelist.items();
        // A file chosen again is left out, so no path is registered twice in one batch.
        if (std::find(items.begin(), items.end(), file) == items.end()) logfilelist.addItem(file);
    }
}

void ForumSettingWindow::deleteFile() {
    if (logfilelist.listIndex() < 0) {
        m_app.host.message("削除するログが指定されていません。", "TOVからの文句", ui::Icon::Information);
        return;
    }
    logfilelist.removeItem(logfilelist.listIndex());
}

void ForumSettingWindow::registerFiles() {
    if (logfilelist.count() == 0) {
        m_app.host.message("ログ登録を行うファイルを「一覧表の追加」で指定して下さい。", "TOVからの指摘",
                           ui::Icon::Information);
        return;
    }
    const std::vector<std::string> files = logfilelist.items();  // the list empties as they are done
    // The copy keeps the order of the list, so the file just finished is at index 0. The done flag
    // is ignored: a file that was not registered to the end leaves the list too.
    RegisterLogFiles(m_app, files, [this](const std::string&, bool) { logfilelist.removeItem(0); });
    close();
}

}  // namespace store
