/*
 * Supplies three history choosers with their file patterns and the positions of year and month in
 * the names. The base class does the listing and choosing; the archive chooser starts on its last
 * entry, the other two on their first.
 */
#include "reader/HistoryWindows.h"

#include "reader/Information.h"
#include "store/LogName.h"
#include "store/PastLog.h"

namespace reader {

InformationHistoryWindow::InformationHistoryWindow(context::App& app)
    : HistoryChooser(app, "syshistory", "ｲﾝﾌｫﾒｰｼｮﾝの履歴指定", "syslist", true) {}

std::vector<HistoryEntry> InformationHistoryWindow::entries() const {
    // The backslashes keep two question marks and a hyphen from being read as a trigraph. In
    // %YY-MM.log the year starts at character 2 and the month at 5.
    return MonthEntries(m_app.dataPath(kInformationFolder), "%?\?-?\?.log", 2, 5, kInformationCapture);
}

ForumHistoryWindow::ForumHistoryWindow(context::App& app, std::string logName)
    : HistoryChooser(app, "frmhistory", "フォーラムの履歴指定", "frmlist", false), m_logName(std::move(logName)) {}

std::vector<HistoryEntry> ForumHistoryWindow::entries() const {
    return MonthEntries(store::StoreFolderPath(m_app, m_logName), "#?\?-?\?.log", 2, 5, m_logName + ".log");
}

BaseNoteHistoryWindow::BaseNoteHistoryWindow(context::App& app, std::string logName, long long baseNote)
    : HistoryChooser(app, "loghistory", "ベースノートの履歴指定", "frmlist", false),
      m_logName(std::move(logName)),
      m_baseNote(baseNote) {}

std::vector<HistoryEntry> BaseNoteHistoryWindow::entries() const {
    const std::string code = store::BaseNoteLogCode(m_baseNote);
    // Without a code the pattern would no longer single out one base note.
    if (code.empty()) return {};
    return MonthEntries(store::StoreFolderPath(m_app, m_logName), "%" + code + "?\?\?\?.log", 5, 7, "");
}

}  // namespace reader
