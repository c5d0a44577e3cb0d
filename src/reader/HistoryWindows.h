#pragma once
// The history choosers of the information archive, a forum and a base note:
//   syshistory   the information archive sysinfo\%YY-MM.log and sysinfo\ascinfo.log
//   frmhistory   a forum's monthly logs L\#YY-MM.log and its latest capture L\L.log
//   loghistory   the past-log files L\%CNNYYMM.log of one base note
#include <string>
#include <vector>

#include "settings/HistoryChooser.h"

namespace reader {

class InformationHistoryWindow : public settings::HistoryChooser {
public:
    explicit InformationHistoryWindow(settings::App& app);

protected:
    std::vector<settings::HistoryEntry> entries() const override;
};

class ForumHistoryWindow : public settings::HistoryChooser {
public:
    ForumHistoryWindow(settings::App& app, std::string logName);

protected:
    std::vector<settings::HistoryEntry> entries() const override;

private:
    std::string m_logName;
};

class BaseNoteHistoryWindow : public settings::HistoryChooser {
public:
    BaseNoteHistoryWindow(settings::App& app, std::string logName, long long baseNote);

protected:
    std::vector<settings::HistoryEntry> entries() const override;

private:
    std::string m_logName;
    long long m_baseNote;
};

}  // namespace reader
