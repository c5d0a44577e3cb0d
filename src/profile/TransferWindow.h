#pragma once
// envcomprof, "通信環境設定": a short connection that sends the new service
// password and/or the user's profile.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace profile {

class TransferWindow : public context::AppWindow {
public:
    explicit TransferWindow(context::App& app);

    ui::Frame frmpassword{*this, "frmpassword", "パスワード"};
    ui::CheckBox chkpassword{*this, "chkpassword", "送信"};
    ui::Button swpassword{*this, "swpassword", "変更(&W)"};
    ui::Frame frmprof{*this, "frmprof", "プロフィール"};
    ui::CheckBox chkprof{*this, "chkprof", "送信"};
    ui::Button swprof{*this, "swprof", "変更(&P)"};
    ui::Button SWACCESS{*this, "SWACCESS", "ASCII netに接続(&A)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

private:
    void send();
    // The instruction files of the connection; false, with the message, when it cannot go.
    bool prepare();
};

// The password file of the upload directory, which exists only during the connection.
std::string PasswordFilePath(const context::App& app);
// A password file left by a program stopped during the connection is removed at the next start.
void RemoveLeftPasswordFile(const context::App& app);

}  // namespace profile
