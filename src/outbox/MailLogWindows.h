#pragma once
// Reading received mail: mailhistory, "メールの履歴指定", picks a mail log;
// mailsel, "電子メールの選択", lists the mails of a log for the viewer.
#include <string>
#include <vector>

#include "outbox/MailLog.h"
#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace outbox {

// Returns the chosen log with cancel flag 0, or cancel flag 1.
class MailLogChooser : public settings::AppWindow {
public:
    explicit MailLogChooser(settings::App& app);

    ui::ListBox maillist{*this, "maillist"};
    ui::Button swset{*this, "swset", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    const std::string& chosenLog() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    void choose();

    std::vector<std::string> m_paths;
    std::string m_chosen;
};

class MailListWindow : public settings::AppWindow {
public:
    MailListWindow(settings::App& app, std::string logPath);

    ui::ListBox emaillist{*this, "emaillist"};
    ui::Button swemailsel{*this, "swemailsel", "指定(&S)"};
    ui::CancelButton swemailcan{*this, "swemailcan"};
    ui::HelpButton swemailhelp{*this, "swemailhelp"};

protected:
    void onLoad() override;

private:
    void show();

    std::string m_logPath;
    std::vector<ReceivedMail> m_mails;
};

// "97年04月" for "%97-04.log".
std::string MailLogEntry(const std::string& fileName);
// MENUMBRO: the log chooser, then the mail list of the chosen log.
void ReadReceivedMail(settings::App& app);

}  // namespace outbox
