#pragma once
// The history choosers: the months for which logs are stored, plus the latest
// capture. Each returns the chosen log with cancel flag 0, or cancel flag 1.
//   syshistory   the information archive sysinfo\%YY-MM.log and sysinfo\ascinfo.log
//   frmhistory   a forum's monthly logs L\#YY-MM.log and its latest capture L\L.log
//   loghistory   the past-log files L\%CNNYYMM.log of one base note
#include <string>
#include <string_view>
#include <vector>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

struct HistoryEntry {
    std::string label;  // "97年04月" or "最新のアクセス結果"
    std::string path;
};

class HistoryChooser : public settings::AppWindow {
public:
    const std::string& chosenLog() const { return m_chosen; }

protected:
    HistoryChooser(settings::App& app, std::string name, std::string caption, std::string listName, bool selectLast);
    // Called on loading.
    virtual std::vector<HistoryEntry> entries() const = 0;
    void onLoad() override;

public:
    ui::ListBox list;
    ui::Button swset{*this, "swset", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

private:
    void choose();

    bool m_selectLast;
    std::vector<std::string> m_paths;
    std::string m_chosen;
};

class InformationHistoryWindow : public HistoryChooser {
public:
    explicit InformationHistoryWindow(settings::App& app);

protected:
    std::vector<HistoryEntry> entries() const override;
};

class ForumHistoryWindow : public HistoryChooser {
public:
    ForumHistoryWindow(settings::App& app, std::string logName);

protected:
    std::vector<HistoryEntry> entries() const override;

private:
    std::string m_logName;
};

class BaseNoteHistoryWindow : public HistoryChooser {
public:
    BaseNoteHistoryWindow(settings::App& app, std::string logName, long long baseNote);

protected:
    std::vector<HistoryEntry> entries() const override;

private:
    std::string m_logName;
    long long m_baseNote;
};

// The label of a month log: YY "年" MM "月", YY and MM cut from the name at the positions given (1-based).
std::string MonthLabel(std::string_view fileName, std::size_t yearAt, std::size_t monthAt);

}  // namespace reader
