#include "profile/ProfileViewer.h"

#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "profile/ProfileFiles.h"
#include "ui/FatalError.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace profile {

ProfileViewer::ProfileViewer(context::App& app, std::string userId, std::string handle)
    : AppWindow(app, "profileshow", "プロフィールの参照"), m_userId(std::move(userId)), m_handle(std::move(handle)) {
    setHelpTopic(32000);
    txtprofile.setMultiLine(true);
    txtprofile.setReadOnly(true);
    txtprofile.setMessageFont(true);
    txtprofile.setSizeHint(80, 20);
    lblnetid.setSizeHint(10);
    lblhndl.setSizeHint(16);
    lblpastprof.setSizeHint(24);
    swget.onClick = [this] { request(); };
    swend.onClick = [this] { close(); };
    swend.setDefault(true);
    setLayout(ui::Column({
        ui::Row({lblnetid, lblhndl, ui::Stretch(), lblpastprof}),
        txtprofile,
        ui::ButtonRow({swget, swend, swhelp}),
    }));
}

void ProfileViewer::onLoad() {
    lblnetid.setCaption(m_userId);
    lblhndl.setCaption(m_handle);
    ui::ReportingFileErrors(m_app.host, [this] {
        // No request for an ID the service has no member of, nor a second one.
        if (!outbox::IsUserId(m_userId) || HasProfileRequest(m_app, m_userId)) swget.setEnabled(false);
        const std::optional<std::string> path = FetchedProfilePath(m_app, m_userId);
        if (!path) {
            txtprofile.setText("このﾕｰｻﾞｰIDのプロフィールは、まだ取得されていません。");
            return;
        }
        lblpastprof.setCaption(common::FileTimeText(*path) + "に取得");
        txtprofile.setText(ShownProfileText(common::ReadLines(*path)));
    });
}

void ProfileViewer::request() {
    ui::ReportingFileErrors(m_app.host, [this] {
        // The message and the disabling follow the write: if it throws, nothing is announced and
        // the button stays usable for another try.
        AddProfileRequest(m_app, m_userId);
        m_app.host.message(m_userId + "(" + m_handle + ")のプロフィールを次回ASCII netに接続した時に取得します。",
                           "TOVからの報告", ui::Icon::Exclamation);
        swget.setEnabled(false);
    });
}

void ShowProfile(context::App& app, const std::string& userId, const std::string& handle) {
    ProfileViewer window(app, userId, handle);
    app.host.showModal(window);
}

}  // namespace profile
