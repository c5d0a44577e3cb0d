#pragma once
// Reading received mail: mailhistory, "メールの履歴指定", picks a mail log;
// mailsel, "電子メールの選択", lists the mails of a log for the viewer.
#include <string>
#include <vector>

#include "outbox/MailLog.h"
#include "settings/AppWindow.h"
#include "settings/HistoryChooser.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace outbox {

// The month logs of "mail" and its latest capture.
class MailLogChooser : public settings::HistoryChooser {
public:
    explicit MailLogChooser(settings::App& app);

protected:
    std::vector<settings::HistoryEntry> entries() const override;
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

// MENUMBRO: the log chooser, then the mail list of the chosen log.
void ReadReceivedMail(settings::App& app);

}  // namespace outbox
