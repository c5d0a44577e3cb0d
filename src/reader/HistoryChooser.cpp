/*
 * Gives the history windows their common behaviour: a list of labelled log files from which one
 * path is chosen. A derived class supplies the entries, usually through MonthEntries; loading
 * splits them into visible labels and hidden paths, and confirming copies the selected path for
 * the caller.
 */
#include "reader/HistoryChooser.h"

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "ui/Host.h"

namespace reader {

namespace {

constexpr const char* kLatest = "最新のアクセス結果";

}  // namespace

std::vector<HistoryEntry> MonthEntries(const std::string& folder, std::string_view pattern, std::size_t yearAt,
                                       std::size_t monthAt, const std::string& latest) {
    std::vector<HistoryEntry> entries;
    for (const std::string& name : common::FileNamesMatching(folder, pattern))
        entries.push_back({MonthLabel(name, yearAt, monthAt), common::JoinPath(folder, name)});
    // An empty name means that the caller has no latest capture to offer.
    if (!latest.empty() && common::FileExists(common::JoinPath(folder, latest)))
        entries.push_back({kLatest, common::JoinPath(folder, latest)});
    return entries;
}

// For "%97-04.log" with positions 2 and 5 this gives "97年04月".
std::string MonthLabel(std::string_view fileName, std::size_t yearAt, std::size_t monthAt) {
    return common::Mid(fileName, yearAt, 2) + "年" + common::Mid(fileName, monthAt, 2) + "月";
}

HistoryChooser::HistoryChooser(context::App& app, std::string name, std::string caption, std::string listName,
                               bool selectLast)
    : context::AppWindow(app, std::move(name), std::move(caption)),
      list(*this, std::move(listName)),
      m_selectLast(selectLast) {
    setHelpTopic(20000);
    list.setSizeHint(30, 10);
    list.onDoubleClick = [this] { choose(); };
    swset.onClick = [this] { choose(); };
    swset.setDefault(true);
    setLayout(ui::Column({list, ui::ButtonRow({swset, swcan, swhelp})}));
}

// Labels and paths are filled in the same order, so a list index is also an index into m_paths.
// The paths are appended without clearing, so this relies on running once per window.
void HistoryChooser::onLoad() {
    std::vector<std::string> labels;
    for (HistoryEntry& entry : entries()) {
        labels.push_back(std::move(entry.label));
        m_paths.push_back(std::move(entry.path));
    }
    list.setItems(std::move(labels));
    // An empty list gets no selection, which choose() then answers with its message.
    if (list.count() > 0) list.setListIndex(m_selectLast ? list.count() - 1 : 0);
}

void HistoryChooser::choose() {
    const int index = list.listIndex();
    if (index < 0) {
        m_app.host.message("何か履歴を選択して下さい。", "TOVからの要請", ui::Icon::Exclamation);
        return;
    }
    // The path is stored before the window closes, so the caller can read it as soon as the modal
    // call returns.
    m_chosen = m_paths[index];
    markConfirmed();
    close();
}

}  // namespace reader
