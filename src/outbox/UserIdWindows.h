#pragma once
// The windows of the user-ID table: useridsel, "ユーザーIDを指定", chooses
// the recipients of a mail; useridupdt, "ユーザーID情報", removes users;
// both add users through useridinsertfrm, "ユーザーIDの登録". Their profile
// buttons open the profile viewer of the first selected user.
#include <optional>
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "outbox/UserIdTable.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace outbox {

// The list and buttons both table windows share.
class UserIdListWindow : public context::AppWindow {
public:
    ui::ListBox userlist{*this, "userlist", true};
    ui::Button swinsert{*this, "swinsert", "追加(&I)"};
    ui::CancelButton swusercan{*this, "swusercan"};
    ui::HelpButton swuserhelp{*this, "swuserhelp"};

protected:
    UserIdListWindow(context::App& app, std::string name, std::string caption);
    void onLoad() override;
    // The selected entries' users, in list order; empty, after the message, when none is selected.
    std::vector<UserIdRecord> selectedUsers();
    void removeEntry(int index);
    void showProfile();

private:
    void insert();

    std::vector<UserIdRecord> m_users;  // one per entry
};

class UserIdChooser : public UserIdListWindow {
public:
    explicit UserIdChooser(context::App& app);

    ui::Button swusersel{*this, "swusersel", "決定(&S)"};
    ui::Button swprof{*this, "swprof", "ﾌﾟﾛﾌｨｰﾙ(&P)"};

    // Confirmed: the chosen IDs, each followed by one blank, and the
    // handle of the last of them.
    const std::string& recipients() const { return m_recipients; }
    const std::string& handle() const { return m_handle; }

private:
    void choose();

    std::string m_recipients, m_handle;
};

class UserIdTableWindow : public UserIdListWindow {
public:
    explicit UserIdTableWindow(context::App& app);

    ui::Button swdelt{*this, "swdelt", "削除(&D)"};
    ui::Button swprofile{*this, "swprofile", "ﾌﾟﾛﾌｨｰﾙ(&P)"};

private:
    void remove();
};

class UserIdEntryWindow : public context::AppWindow {
public:
    explicit UserIdEntryWindow(context::App& app);

    ui::Label lbluserid{*this, "lbluserid", "ユーザーID"};
    ui::Label lblhndl{*this, "lblhndl", "ハンドル"};
    ui::TextBox txtuserid{*this, "txtuserid"};
    ui::TextBox txtusername{*this, "txtusername"};
    ui::Button swokuser{*this, "swokuser", "決定(&S)"};
    ui::CancelButton swcanuser{*this, "swcanuser"};

    // The user entered; nothing when cancelled.
    const std::optional<UserIdRecord>& entered() const { return m_entered; }

private:
    void confirm();

    std::optional<UserIdRecord> m_entered;
};

// "QLB00001(山田) 未送信": the entry of a user in the table windows.
std::string UserIdEntry(const UserIdRecord& user);
// The recipient chooser alone: its chosen IDs, "" when cancelled.
std::string ChooseUserIds(context::App& app);
// MENUMEDIT: the recipient chooser, then the mail to the chosen users.
void WriteMail(context::App& app);

}  // namespace outbox
