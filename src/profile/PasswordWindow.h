#pragma once
// passwordchg, "パスワードの変更": the ASCII net user ID and the new password,
// which the password sending window sends to the host. The password is typed
// into a masked box and never shown.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace profile {

class PasswordWindow : public context::AppWindow {
public:
    explicit PasswordWindow(context::App& app);

    ui::Frame frmuserid{*this, "frmuserid", "ユーザーＩＤ"};
    ui::TextBox txtuserid{*this, "txtuserid"};
    ui::Frame frmpassword{*this, "frmpassword", "パスワード"};
    ui::TextBox txtpassword{*this, "txtpassword"};
    ui::Label lbldatecap{*this, "lbldatecap", "前回の変更日"};
    ui::Label lbldate{*this, "lbldate"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;
    void onUnload() override { txtpassword.setText({}); }

private:
    // False, with the message, when the user ID or the password will not do.
    bool acceptable(const std::string& userId, const std::string& password) const;
};

}  // namespace profile
