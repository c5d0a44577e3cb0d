#pragma once
// FILESELG, "ログファイルの指定": chooses a captured log to read, in the log
// reader (決定) or in the continuous display (連続表示). It opens in the log directory.
#include <string>

#include "app/PickerWindow.h"

namespace app {

class LogFilePicker : public PickerWindow {
public:
    explicit LogFilePicker(context::App& app);

    ui::Button swren{*this, "swren", "連続表示(&V)"};

    // After the window closed: the chosen log, "" when cancelled, and how to show it.
    const std::string& chosenLog() const { return m_log; }
    bool continuous() const { return m_continuous; }

protected:
    void act(bool doubleClick) override;

private:
    std::string m_log;
    bool m_continuous = false;
};

// MENUFILELOG: the picker, then the chosen log in the window chosen.
void ReadLogFile(context::App& app);

}  // namespace app
