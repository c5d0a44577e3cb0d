/*
 * Fills a list with forums and acts on the one picked, from two sources: the registered forums, or
 * the note headers met while scanning a log. Both windows keep IDs and titles in vectors parallel
 * to the list lines, so a list index leads straight to its forum. The first leaves the choice in
 * its members and marks itself confirmed; the second opens the log view itself. Either one closes
 * during loading when no forum is found.
 */
#include "store/ForumChooser.h"

#include <algorithm>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BodySpan.h"
#include "store/ForumRegistry.h"
#include "store/HeaderFinder.h"
#include "store/LogName.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace store {

ForumListWindow::ForumListWindow(context::App& app, std::string name, std::string chooseCaption)
    : AppWindow(app, std::move(name), "フォーラムの指定"), swsetfrm(*this, "swsetfrm", std::move(chooseCaption)) {
    setHelpTopic(18000);
    FORUMLISTSEL.setSizeHint(40, 12);
    FORUMLISTSEL.setMessageFont(true);
    FORUMLISTSEL.onDoubleClick = [this] { choose(); };
    swsetfrm.onClick = [this] { choose(); };
    swsetfrm.setDefault(true);
    setLayout(ui::Column({FORUMLISTSEL, ui::ButtonRow({swsetfrm, swfrmsetcan, SWFORUMSELHELP})}));
}

ForumChooser::ForumChooser(context::App& app) : ForumListWindow(app, "FRMSET", "指定(&S)") {}

void ForumChooser::onLoad() {
    std::vector<ForumRecord> forums;
    try {
        forums = ReadForums(m_app);
    } catch (const common::FileError& error) {
        // The file and the system's reason on a second line.
        m_app.host.message(std::string("致命的なエラーが生じました。処理の続行を断念します。") + "\r\n" + error.what(),
                           "TOVからの叫び", ui::Icon::Stop);
        // Ends the program here, whereas LogForumChooser only reports a read error and closes. A
        // missing forum file does not come this way, as ReadForums returns an empty list for it.
        throw ui::ProgramEnd{1};
    }
    if (forums.empty()) {
        m_app.host.message("フォーラムが１つも登録されていません。", "TOVからの通告", ui::Icon::Exclamation);
        close();
        return;
    }
    std::vector<std::string> items;
    for (std::size_t i = 0; i < forums.size(); ++i) {
        items.push_back("(" + forums[i].id + ")" + forums[i].title);
        m_ids.push_back(forums[i].id);
        m_titles.push_back(forums[i].title);
        m_app.yield(static_cast<long>(i));
    }
    FORUMLISTSEL.setItems(std::move(items));
    FORUMLISTSEL.setListIndex(0);
}

void ForumChooser::choose() {
    const int index = FORUMLISTSEL.listIndex();
    if (index < 0) {
        close();
        return;
    }
    // The record's own ID, not the one read back from the line: an ID may itself hold parentheses.
    m_forumId = m_ids[index];
    m_forumTitle = m_titles[index];
    const std::string logName = LogName(m_app, m_forumId);
    m_logPath = common::JoinPath(StoreFolderPath(m_app, logName), logName + ".log");
    markConfirmed();
    close();
}

LogForumChooser::LogForumChooser(context::App& app, std::string logPath)
    : ForumListWindow(app, "FRMSET2", "指定(&I)"), m_logPath(std::move(logPath)) {}

void LogForumChooser::onLoad() {
    try {
        HeaderFinder headers = HeaderFinder::Keywords(m_app.settings);
        BodySpan bodies(m_logPath);
        LineWindow window;
        ScanLog(m_app, m_logPath, headers, window, [&](const LineWindow& w, const HeaderLines* lines) {
            // begins() remembers the extent of the last message, so it has to see each header in
            // file order, also those of forums already listed. A header quoted inside a trusted
            // body gives false and adds no forum.
            const bool begins = lines && bodies.begins(w, *lines);
            const std::string id = begins ? HeaderForumId((*lines)[0]) : std::string();
            if (!id.empty() && std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) {
                m_ids.push_back(id);
                // Pushed together with the ID, and only at its first header, so later titles of
                // the same forum are ignored.
                m_titles.emplace_back(ReadNoteLine((*lines)[0]).forumTitle);
            }
            return true;
        });
    } catch (const common::FileError& error) {
        ui::ReportFatalError(m_app.host, error);
        close();
        return;
    }
    if (m_ids.empty()) {
        m_app.host.message(
            "ログファイルにASCII netと思えるフォーラムが確認できませんでした。\r原因が通信回線の不良による文字化けであった場合、メニューから設定-環境設定-動作環境-参照設定を選択し、ログの分割パラメーターを緩やかに設定すれば、分割できる可能性もあります。",
            "TOVからの報告", ui::Icon::Exclamation);
        close();
        return;
    }
    std::vector<std::string> items;
    for (std::size_t i = 0; i < m_ids.size(); ++i) items.push_back("(" + m_ids[i] + ")" + m_titles[i]);
    FORUMLISTSEL.setItems(std::move(items));
    FORUMLISTSEL.setListIndex(0);
}

void LogForumChooser::choose() {
    const int index = FORUMLISTSEL.listIndex();
    if (index < 0) return;
    close();
    // These members are read after close(), so the window object must outlive that call.
    m_app.open.logView(m_app, m_ids[index], m_titles[index], m_logPath);
}

}  // namespace store
