#pragma once
// A history chooser: the months for which logs are stored, plus the latest
// capture. Confirmed, it holds the chosen log.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

struct HistoryEntry {
    std::string label;  // "97年04月" or "最新のアクセス結果"
    std::string path;
};

class HistoryChooser : public context::AppWindow {
public:
    ui::ListBox list;
    ui::Button swset{*this, "swset", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    const std::string& chosenLog() const { return m_chosen; }

protected:
    HistoryChooser(context::App& app, std::string name, std::string caption, std::string listName, bool selectLast);
    // The entries, read on loading.
    virtual std::vector<HistoryEntry> entries() const = 0;
    void onLoad() override;

private:
    void choose();

    bool m_selectLast;
    std::vector<std::string> m_paths;
    std::string m_chosen;
};

// The label of a month log: YY "年" MM "月", YY and MM cut from the name at the positions given (1-based).
std::string MonthLabel(std::string_view fileName, std::size_t yearAt, std::size_t monthAt);
// The month logs of the folder matching the pattern, by name, then the latest
// capture when `latest` names a file of the folder that exists.
std::vector<HistoryEntry> MonthEntries(const std::string& folder, std::string_view pattern, std::size_t yearAt,
                                       std::size_t monthAt, const std::string& latest);

}  // namespace reader
