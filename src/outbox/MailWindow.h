#pragma once
// mailmake, "電子メールの作成", writes a new mail; mailrepl, "電子メールの変更",
// rewrites the body file of a queued one (its title stays as queued).
#include <optional>
#include <string>

#include "context/AppWindow.h"
#include "outbox/MailQueue.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace outbox {

struct MailInputs {
    std::string recipients;  // 8-character IDs, each followed by one blank, or one ID
    std::string handle;      // the addressee greeted
    std::string title;       // preset title
    // The body's first words instead of the greeting of the settings.
    std::optional<std::string> opening;
};

class MailWindow : public context::AppWindow {
public:
    // mailmake
    MailWindow(context::App& app, MailInputs inputs);
    // mailrepl
    MailWindow(context::App& app, const MailRecord& queued);

    ui::Label sendidname{*this, "sendidname", "送り先"};
    ui::Label netid{*this, "netid"};
    ui::Label handle{*this, "handle"};  // mailmake only
    ui::Label mailtitle{*this, "mailtitle", "タイトル:"};
    ui::TextBox ttlcmnt{*this, "ttlcmnt"};
    ui::TextBox mailtxt{*this, "mailtxt"};
    ui::Button swseikei;  // "seseikei" in mailrepl
    ui::Button swmailupdate{*this, "swmailupdate", "登録(&U)"};
    ui::CancelButton swmailcan{*this, "swmailcan"};
    ui::HelpButton swmailhelp{*this, "swmailhelp"};

protected:
    void onLoad() override;

private:
    MailWindow(context::App& app, const char* name, const char* caption, const char* formatName, MailInputs inputs,
               std::string bodyFile);
    void registerMail();

    MailInputs m_inputs;
    std::string m_bodyFile;  // mailrepl: the body file changed
};

// The mail to a member with a preset title.
void OpenMail(context::App& app, const std::string& userId, const std::string& handle, const std::string& title);

}  // namespace outbox
