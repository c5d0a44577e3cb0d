#pragma once
// forumtoroku, "フォーラムの登録": builds a list of forums whose base-note
// indexes are then fetched online and registered.
#include <string>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

class ForumTorokuWindow : public settings::AppWindow {
public:
    explicit ForumTorokuWindow(settings::App& app);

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

protected:
    void onLoad() override;

private:
    void showNewForums();
    void showRegisteredForums();
    void insert();
    void remove();
    void connect();
    // Registers the indexes the terminal captured; returns the failures.
    int registerIndexes(const std::string& instructionPath, int& total);
};

// The key of an entry: the forum ID in its parentheses, else the entry itself.
std::string ForumEntryKey(const std::string& entry);

}  // namespace store
