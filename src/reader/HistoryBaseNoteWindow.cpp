/*
 * Offers those base notes of a forum that have at least one past-log file, by matching the forum's
 * base note list against the codes in the file names. Loading fills the list or, with nothing to
 * offer, reports that and closes; choosing reads the number back from the selected line.
 */
#include "reader/HistoryBaseNoteWindow.h"

#include <unordered_set>

#include "common/Text.h"
#include "common/TextFile.h"
#include "store/PastLog.h"
#include "store/BaseNoteChooser.h"
#include "store/BaseNoteList.h"
#include "store/LogName.h"
#include "ui/Host.h"

namespace reader {

HistoryBaseNoteWindow::HistoryBaseNoteWindow(context::App& app, std::string forumId, std::string forumTitle)
    : BaseNoteListWindow(app, "basesel", std::move(forumId), std::move(forumTitle)) {}

void HistoryBaseNoteWindow::onLoad() {
    std::vector<std::string> items;
    {
        // The inner block ends the busy pointer before the message below can open.
        ui::BusyPointer busy(m_app.host);
        const std::string logName = store::LogName(m_app, m_forumId);
        std::optional<store::BaseNoteList> list;
        if (store::IsUsableLogName(logName)) list = store::BaseNoteList::Read(store::BaseNoteListPath(m_app, logName));
        // The codes CNN of the past-log files %CNNYYMM.log, listing the folder once.
        std::unordered_set<std::string> codes;
        // Positions count from 1: in %CNNYYMM.log the code is the three characters after the
        // percent sign. The set folds the many months of one base note into one code.
        for (const std::string& name : common::FileNamesMatching(store::StoreFolderPath(m_app, logName), "%*.log"))
            codes.insert(common::Mid(name, 2, 3));
        for (const store::BaseNoteEntry& entry : list ? list->entries() : std::vector<store::BaseNoteEntry>()) {
            if (entry.number == 0 || !codes.contains(store::BaseNoteLogCode(entry.number))) continue;
            items.push_back(store::BaseNoteLine(entry.number, entry.title, entry.creator, entry.flag));
        }
    }
    // Closing here without confirming leaves the chosen number at 0.
    if (items.empty()) {
        m_app.host.message("ベースノートが１つもありませんでした。", "TOVの調査結果報告", ui::Icon::Information);
        close();
        return;
    }
    NOTELIST.setItems(std::move(items));
    NOTELIST.setListIndex(0);
}

void HistoryBaseNoteWindow::choose() {
    const int index = NOTELIST.listIndex();
    if (index >= 0) {
        // The number is cut from the displayed line, characters 5 to 8, so this must change
        // together with the layout that BaseNoteLine writes.
        m_chosen = common::NumericValue(common::Mid(NOTELIST.item(index), 5, 4));
        markConfirmed();
    }
    close();
}

}  // namespace reader
