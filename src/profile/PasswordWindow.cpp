#include "profile/PasswordWindow.h"

#include <algorithm>

#include "common/Text.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace profile {

namespace {

constexpr std::size_t kLength = 8;

bool HalfWidthAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

PasswordWindow::PasswordWindow(context::App& app) : context::AppWindow(app, "passwordchg", "パスワードの変更") {
    setHelpTopic(3037);
    txtpassword.setMasked(true);
    txtuserid.setSizeHint(12);
    txtpassword.setSizeHint(12);
    lbldate.setSizeHint(12);
    swok.setDefault(true);
    swok.onClick = [this] {
        const std::string userId = txtuserid.text();
        const std::string password = txtpassword.text();
        if (!acceptable(userId, password)) return;
        m_app.settings.userid = userId;
        context::SaveSettings(m_app);
        m_app.settings.password = password;  // saved by the next save
        markConfirmed();
        close();
    };
    setLayout(ui::Column({
        ui::Row({ui::Framed(frmuserid, txtuserid), ui::Framed(frmpassword, txtpassword)}),
        ui::Row({lbldatecap, lbldate, ui::Stretch()}),
        ui::ButtonRow({swok, swcan, swhelp}),
    }));
}

void PasswordWindow::onLoad() {
    txtuserid.setText(m_app.settings.userid);
    txtuserid.setEnabled(m_app.settings.userid.empty());
    txtpassword.setText({});
    lbldate.setCaption(m_app.settings.pastpassword);
}

bool PasswordWindow::acceptable(const std::string& userId, const std::string& password) const {
    ui::Host& host = m_app.host;
    if (common::CharLength(password) != kLength) {
        host.message("パスワードは８文字で入力してください。", "TOVからの指摘", ui::Icon::Exclamation);
        return false;
    }
    if (common::CharLength(userId) != kLength) {
        host.message("ASCII netのユーザーIDは８文字で入力してください。", "TOVからの説明", ui::Icon::Exclamation);
        return false;
    }
    if (password == userId) {
        host.message("パスワードは安易に設定せずに、他人に予想できないものにしましょう。", "TOVからの指示",
                     ui::Icon::Exclamation);
        return false;
    }
    if (!std::all_of(password.begin(), password.end(), HalfWidthAlphanumeric)) {
        host.message("パスワードには半角英数字のみを指定してください。", "TOVからの文句", ui::Icon::Exclamation);
        return false;
    }
    if (std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        host.message("パスワードには最低１文字は数字以外の文字を使用してください。", "TOVからの指摘",
                     ui::Icon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace profile
