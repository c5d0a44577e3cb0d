#pragma once
// junkaicmnt, "今回巡回する内容": the patrol the member puts together before
// connecting. It opens with the forums due today, read whole or index first;
// the member adds and removes forums, sets an unread date on a forum read
// whole ("(FPC)パソコン通信<03/05/96>"), asks for the open check of sent mail,
// and connects now or at a set time.
#include <optional>
#include <string>

#include "context/AppWindow.h"
#include "patrol/Instructions.h"
#include "platform/Process.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class PatrolDialog : public context::AppWindow {
public:
    explicit PatrolDialog(context::App& app);

    ui::Frame frmforum{*this, "frmforum", "全ての未読を読む(1ｽﾃｯﾌﾟｱｸｾｽ)"};
    ui::ListBox lstforum{*this, "lstforum"};
    ui::Button swaddfrm{*this, "swaddfrm", "追加(&F)"};
    ui::Button swdeltfrm{*this, "swdeltfrm", "削除(&E)"};
    ui::Button swdatefrm{*this, "swdatefrm", "未読日付指定(&D)"};
    ui::Frame frmbasenote{*this, "frmbasenote", "読むベースノートを指定する(2ｽﾃｯﾌﾟｱｸｾｽ)"};
    ui::ListBox lstbasenote{*this, "lstbasenote"};
    ui::Button swaddbase{*this, "swaddbase", "追加(&B)"};
    ui::Button swdeltbase{*this, "swdeltbase", "削除(&G)"};
    ui::Label lbldatepast{*this, "lbldatepast", "前回の巡回日時:"};
    ui::Label lblpastdate{*this, "lblpastdate"};
    ui::Button swaccess{*this, "swaccess", "ASCII netに接続(&A)"};
    ui::Button swaccesstime{*this, "swaccesstime", "起動時刻(&T)"};
    ui::Button swmail{*this, "swmail", "電子ﾒｰﾙ開封確認(&M)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    // The terminal 接続 started; the window has closed for its progress window.
    std::optional<platform::Process>& terminal() { return m_terminal; }

protected:
    void onLoad() override;

private:
    void addForum(ui::ListBox& list);
    void removeForum(ui::ListBox& list);
    void setUnreadDate();
    PatrolChoice choice() const;
    // False after the message when there is nothing to patrol.
    bool prepare(bool timed);
    void access();
    void accessAtTime();

    std::optional<platform::Process> m_terminal;
};

// The last connection to the service the terminal noted in phone.txt, "未巡回" without one.
std::string LastConnectionText(const context::App& app);

// MENUACHIDEJ: the patrol dialog after the terminal's folders are checked;
// after a patrol it started, the progress window and what follows it.
void RunPatrolDialog(context::App& app);

}  // namespace patrol
