/*
 * Leads the user from the history of bulletin logs to the bulletins of one log and on to the text
 * of a single bulletin. Each window opens modally over the one that owns its data: the list window
 * reads and keeps the items, and the viewer only refers to them while paging.
 */
#include "reader/InformationWindows.h"

#include "reader/HistoryWindows.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace reader {

InformationListWindow::InformationListWindow(context::App& app, std::string logPath)
    : AppWindow(app, "syssel", "インフォメーションの選択"), m_logPath(std::move(logPath)) {
    setHelpTopic(23000);
    syslist.setSizeHint(56, 14);
    syslist.onDoubleClick = [this] { show(); };
    swsyssel.onClick = [this] { show(); };
    swsyssel.setDefault(true);
    setLayout(ui::Column({syslist, ui::ButtonRow({swsyssel, swsyscan, swsyshelp})}));
}

void InformationListWindow::onLoad() {
    ui::ReportingFileErrors(m_app.host, [this] {
        std::optional<std::vector<InformationItem>> items = ReadInformationList(m_app, m_logPath);
        // Items are taken over only after a complete read; with a missing log the list stays
        // empty.
        if (items) m_items = std::move(*items);
    });
    std::vector<std::string> titles;
    for (const InformationItem& item : m_items) titles.push_back(item.title);
    syslist.setItems(std::move(titles));
    // Starts on the last bulletin, the one furthest down the log.
    if (syslist.count() > 0) syslist.setListIndex(syslist.count() - 1);
}

void InformationListWindow::show() {
    const int index = syslist.listIndex();
    if (index < 0) {
        m_app.host.message("インフォメーションが選択されていません。", "TOVからの指摘", ui::Icon::Question);
        return;
    }
    // The titles were listed in the order of m_items, so the list index selects the item directly.
    // The viewer keeps a reference to m_items, which must not change while it is open.
    InformationViewer viewer(m_app, m_items, index);
    m_app.host.showModal(viewer);
}

InformationViewer::InformationViewer(context::App& app, const std::vector<InformationItem>& items, int index)
    : AppWindow(app, "sysshow", "インフォメーションの表示"), m_items(items) {
    setHelpTopic(24000);
    ttlcmnt.setSizeHint(50);
    ui::MakeMessageText(mailtxt, 64, 16);
    swmailback.onClick = [this] { showItem(m_index - 1); };
    swmailnext.onClick = [this] { showItem(m_index + 1); };
    setLayout(ui::Column(
        {ui::Form({{mailtitle, ttlcmnt}}), mailtxt, ui::ButtonRow({swmailback, swmailnext, swmailcan, swmailhelp})}));
    showItem(index);
}

void InformationViewer::showItem(int index) {
    const int count = static_cast<int>(m_items.size());
    // An index outside the list leaves the shown item and the buttons as they are.
    if (index < 0 || index >= count) return;
    m_index = index;
    ttlcmnt.setCaption(m_items[index].title);
    mailtxt.setText(m_items[index].text);
    // The buttons stop at the ends: with three items, index 2 allows only going back, and a single
    // item disables both.
    swmailback.setEnabled(index > 0);
    swmailnext.setEnabled(index < count - 1);
}

void ReadInformation(context::App& app) {
    InformationHistoryWindow chooser(app);
    // The chosen path is filled only on confirming, so any other way of closing ends here.
    if (app.host.showModal(chooser) != ui::Closed::Confirmed) return;
    InformationListWindow list(app, chooser.chosenLog());
    app.host.showModal(list);
}

}  // namespace reader
