#pragma once
// sendmailsel, "送信電子メールの選択", and sendcmntsel, "送信発言の選択":
// the history of the mails written offline (email.dat) with the delivery
// state of each, for the viewer. 未受領 hides the mails already opened.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "outbox/MailLog.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace outbox {

class SentMailWindow : public context::AppWindow {
public:
    // The window name is "sendmailsel" or "sendcmntsel".
    SentMailWindow(context::App& app, const std::string& name);

    ui::Grid grdmaillist{*this, "grdmaillist"};
    ui::Button swmijuryo{*this, "swmijuryo", "未受領(&R)"};
    ui::Button swemailsel{*this, "swemailsel", "指定(&S)"};
    ui::CancelButton swemailcan{*this, "swemailcan"};
    ui::HelpButton swemailhelp{*this, "swemailhelp"};

    bool unopenedOnly() const { return m_unopenedOnly; }

protected:
    void onLoad() override;

private:
    void fill();
    void show();

    bool m_unopenedOnly = false;
    std::vector<ReceivedMail> m_mails;  // one per row
};

// The mail state as the history shows it: "未送信", "送信済", "受領済", "無該当" or "不明".
std::string MailStateLabel(const std::string& state);

}  // namespace outbox
