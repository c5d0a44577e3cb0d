#pragma once
// mailshow, "電子メールの表示": shows one mail of a list, moves through the
// list and answers the mail shown.
#include <vector>

#include "context/AppWindow.h"
#include "outbox/MailLog.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace outbox {

class MailViewer : public context::AppWindow {
public:
    // The list outlives the viewer; `index` is the mail shown first.
    MailViewer(context::App& app, const std::vector<ReceivedMail>& mails, int index);

    ui::Label sendidname{*this, "sendidname", "送り先"};
    ui::Label netid{*this, "netid"};
    ui::Label handle{*this, "handle"};
    ui::Label mailtitle{*this, "mailtitle", "タイトル:"};
    ui::Label ttlcmnt{*this, "ttlcmnt"};
    ui::TextBox mailtxt{*this, "mailtxt"};
    ui::Button swmailback{*this, "swmailback", "前へ(&B)"};
    ui::Button swmailnext{*this, "swmailnext", "次へ(&N)"};
    ui::Button swmailupdate{*this, "swmailupdate", "返事(&M)"};
    ui::CancelButton swmailcan{*this, "swmailcan"};
    ui::HelpButton swmailhelp{*this, "swmailhelp"};

private:
    void showMail(int index);
    void reply();

    const std::vector<ReceivedMail>& m_mails;
    int m_index = 0;
};

}  // namespace outbox
