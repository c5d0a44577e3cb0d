#pragma once
// Reading received mail: mailhistory, "メールの履歴指定", picks a mail log;
// mailsel, "電子メールの選択", lists the mails of a log for the viewer.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "outbox/MailLog.h"
#include "reader/HistoryChooser.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

// The month logs of "mail" and its latest capture.
class MailLogChooser : public HistoryChooser {
public:
    explicit MailLogChooser(context::App& app);

protected:
    std::vector<HistoryEntry> entries() const override;
};

class MailListWindow : public context::AppWindow {
public:
    MailListWindow(context::App& app, std::string logPath);

    ui::ListBox emaillist{*this, "emaillist"};
    ui::Button swemailsel{*this, "swemailsel", "指定(&S)"};
    ui::CancelButton swemailcan{*this, "swemailcan"};
    ui::HelpButton swemailhelp{*this, "swemailhelp"};

protected:
    void onLoad() override;

private:
    void show();

    std::string m_logPath;
    std::vector<outbox::ReceivedMail> m_mails;
};

// MENUMBRO: the log chooser, then the mail list of the chosen log.
void ReadReceivedMail(context::App& app);

}  // namespace reader
