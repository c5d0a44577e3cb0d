#pragma once
// The history choosers of the information archive, a forum and a base note:
//   syshistory   the information archive sysinfo\%YY-MM.log and sysinfo\ascinfo.log
//   frmhistory   a forum's monthly logs L\#YY-MM.log and its latest capture L\L.log
//   loghistory   the past-log files L\%CNNYYMM.log of one base note
#include <string>
#include <vector>

#include "reader/HistoryChooser.h"

namespace reader {

class InformationHistoryWindow : public HistoryChooser {
public:
    explicit InformationHistoryWindow(context::App& app);

protected:
    std::vector<HistoryEntry> entries() const override;
};

class ForumHistoryWindow : public HistoryChooser {
public:
    ForumHistoryWindow(context::App& app, std::string logName);

protected:
    std::vector<HistoryEntry> entries() const override;

private:
    std::string m_logName;
};

class BaseNoteHistoryWindow : public HistoryChooser {
public:
    BaseNoteHistoryWindow(context::App& app, std::string logName, long long baseNote);

protected:
    std::vector<HistoryEntry> entries() const override;

private:
    std::string m_logName;
    long long m_baseNote;
};

}  // namespace reader
