#pragma once
// forumtoroku, "フォーラムの登録": builds a list of forums whose base-note
// indexes are then fetched online and registered.
#include <optional>
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

class ForumTorokuWindow : public context::AppWindow {
public:
    explicit ForumTorokuWindow(context::App& app);

    ui::OptionButton optnew{*this, "optnew", "新規"};
    ui::OptionButton optold{*this, "optold", "既存"};
    ui::ListBox newfrmlist{*this, "newfrmlist"};
    ui::TextBox txtnewfrmname{*this, "txtnewfrmname"};
    ui::Button swinsert{*this, "swinsert", "登録リストに追加(&I)"};
    ui::Button swdelete{*this, "swdelete", "登録リストから削除(&D)"};
    ui::ListBox frmList{*this, "frmList"};
    ui::Button swend{*this, "swend", "ASCII netに接続(&A)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    std::string commandLineNote() const override;

protected:
    void onLoad() override;

private:
    void showNewForums();
    void showRegisteredForums();
    void insert();
    void remove();
    void connect();
};

// The key of an entry: the forum ID in its parentheses, else the entry itself.
std::string ForumEntryKey(const std::string& entry);

// The online registration of forums by their IDs: tovinit.txt names an index
// file for each, one connection brings them, and each index that came is
// registered (RegisterIndexFile) and deleted; tovinit.txt is removed at the
// end. Returns the IDs whose index did not come; nothing, after the message,
// when the terminal could not be started.
std::optional<std::vector<std::string>> RegisterForumsOnline(context::App& app, const std::vector<std::string>& keys);

}  // namespace store
