/*
 * Offers the forums that still have old monthly logs in their store folders and feeds the logs of
 * the chosen ones to RegisterLogFiles. onLoad() fills the list and m_folders together, so that an
 * entry's index leads to its folder, and closes the window when there is nothing to convert.
 * convert() lists the chosen folders again, registers their logs in one call and closes the
 * window.
 */
#include "store/OldVersionWindow.h"

#include <algorithm>
#include <filesystem>

#include "common/Path.h"
#include "common/TextFile.h"
#include "store/ForumUpdateWindow.h"
#include "store/LogName.h"

namespace store {

namespace {

using ui::Icon;

// The monthly logs of release 0.8x in a store folder, by name.
std::vector<std::string> OldLogs(context::App& app, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> logs;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop does not start and the result is empty;
    // an error midway ends it with the logs found so far.
    for (fs::directory_iterator it(common::FsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && common::MatchesPattern(common::PathText(it->path().filename()), "#*.log"))
            logs.push_back(common::PathText(it->path()));
        app.yield(static_cast<long>(logs.size()));
    }
    // Directory order is unspecified; by name, #98-02.log comes before #98-11.log, so the months
    // of a year are registered in order.
    std::sort(logs.begin(), logs.end());
    return logs;
}

}  // namespace

OldVersionWindow::OldVersionWindow(context::App& app) : AppWindow(app, "oldversion", "旧バージョンからログを移行") {
    setHelpTopic(3034);
    frmlist.setSizeHint(40, 10);
    frmlist.setMessageFont(true);
    swok.onClick = [this] { convert(); };
    swok.setDefault(true);
    setLayout(ui::Row({frmlist, ui::ButtonColumn({swok, swcan, swhelp})}));
}

void OldVersionWindow::onLoad() {
    if (!common::FileExists(m_app.dataPath("forum.dat"))) {
        m_app.host.message("フォーラム情報が見当たりません。", "TOVからの指摘", Icon::Information);
        close();
        return;
    }
    for (const ForumRecord& forum : ReadForums(m_app)) {
        const std::string logName = LogName(m_app, forum.id);
        const std::string folder = StoreFolderPath(m_app, logName);
        if (OldLogs(m_app, folder).empty()) continue;
        frmlist.addItem(forum.title + "(" + logName + ")");
        m_folders.push_back(folder);
    }
    if (m_folders.empty()) {
        m_app.host.message("変換すべき旧バージョンのログはありません。", "TOVからの安堵", Icon::Information);
        close();
        return;
    }
    // The empty case has returned above, so entry 0 exists and convert() finds a selection even if
    // the user changes nothing.
    frmlist.setListIndex(0);
    frmlist.setSelected(0, true);
}

void OldVersionWindow::convert() {
    if (frmlist.selectedCount() == 0) {
        m_app.host.message("変換したいフォーラムを指定して下さい。", "TOVからの指摘", Icon::Information);
        return;
    }
    // Every log of the chosen forums, however many: none is left behind unconverted.
    std::vector<std::string> logs;
    for (int i = 0; i < frmlist.count(); ++i) {
        if (!frmlist.selected(i)) continue;
        const std::vector<std::string> more = OldLogs(m_app, m_folders[i]);
        logs.insert(logs.end(), more.begin(), more.end());
    }
    // A log that did not go into the store whole stays, to be converted again.
    RegisterLogFiles(m_app, logs, [](const std::string& path, bool done) {
        if (done) common::RemoveFile(path);
    });
    close();
}

}  // namespace store
