#include "profile/TransferWindow.h"

#include "common/Path.h"
#include "common/Permissions.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "profile/PasswordWindow.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileFiles.h"
#include "settings/Settings.h"
#include "ui/FatalError.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace profile {

namespace {

using ui::Icon;

constexpr const char* kComplaint = "TOVからの文句";

const ui::Message kStartFailure{
    "たぶん秀termがすでに起動しているせいで、秀termが起動できません。秀termを終了してください。", "", Icon::None};

std::string UploadPath(const context::App& app, const std::string& name) {
    return common::JoinPath(app.settings.uploaddir, name);
}

// Created empty and owner-only before the password goes in, so it is never readable by others.
void WritePasswordFile(const context::App& app) {
    const std::string path = PasswordFilePath(app);
    common::RemoveFile(path);
    common::WriteLines(path, {});
    common::MakeOwnerOnly(path);
    common::WriteLines(path, {app.settings.password});
}

}  // namespace

std::string PasswordFilePath(const context::App& app) { return UploadPath(app, "password.txt"); }

void RemoveLeftPasswordFile(const context::App& app) {
    if (!app.settings.uploaddir.empty()) common::RemoveFile(PasswordFilePath(app));
}

TransferWindow::TransferWindow(context::App& app) : AppWindow(app, "envcomprof", "通信環境設定") {
    setHelpTopic(3038);
    swpassword.onClick = [this] {
        PasswordWindow window(m_app);
        m_app.host.showModal(window);
    };
    swprof.onClick = [this] { EditProfile(m_app); };
    SWACCESS.onClick = [this] { send(); };
    SWACCESS.setDefault(true);
    setLayout(ui::Column({
        ui::Row({ui::Framed(frmpassword, ui::Row({chkpassword, swpassword})),
                 ui::Framed(frmprof, ui::Row({chkprof, swprof}))}),
        ui::ButtonRow({SWACCESS, swcan, swhelp}),
    }));
}

// Brings the upload directory in line with the two check boxes: files of a checked part are put
// there, those of an unchecked part removed, so nothing from an earlier connection stays behind.
bool TransferWindow::prepare() {
    if (!chkpassword.checked() && !chkprof.checked()) {
        m_app.host.message("プロフィールかパスワードの送信をチェックしてください。", kComplaint, Icon::Exclamation);
        return false;
    }
    if (chkpassword.checked()) {
        WritePasswordFile(m_app);
    } else {
        common::RemoveFile(PasswordFilePath(m_app));
    }
    // This pass only removes copies or checks that the sources exist. Copying waits for the second
    // pass, so that a missing selfprof.txt, the last of the three, does not leave the other two
    // copied.
    for (const std::string& file : OwnProfileFiles(m_app)) {
        const std::string copy = UploadPath(m_app, common::FileNamePart(file));
        if (!chkprof.checked()) {
            common::RemoveFile(copy);
        } else if (!common::FileExists(file)) {
            m_app.host.message("プロフィール情報の登録がされていません。", kComplaint, Icon::Exclamation);
            return false;
        }
    }
    if (chkprof.checked()) {
        for (const std::string& file : OwnProfileFiles(m_app)) {
            common::CopyFile(file, UploadPath(m_app, common::FileNamePart(file)));
        }
    }
    // Written last, when the files it goes with are in place; a refusal above returns without it.
    common::WriteLines(UploadPath(m_app, "env.txt"), {"environment change"});
    return true;
}

void TransferWindow::send() {
    bool prepared = false;
    ui::ReportingFileErrors(m_app.host, [&] { prepared = prepare(); });
    if (!prepared) return;
    bool connected = false;
    {
        ui::BusyPointer busy(m_app.host);
        connected = m_app.open.connect(m_app, kStartFailure);
    }
    ui::ReportingFileErrors(m_app.host, [&] {
        RemoveLeftPasswordFile(m_app);
        if (connected && chkpassword.checked()) {
            m_app.settings.pastpassword = common::DateText(m_app.clock.today());
            context::SaveSettings(m_app);
        }
    });
    markConfirmed();
    close();
}

}  // namespace profile
