#pragma once
// frmjunkai, "フォーラムの設定": the registered forums with their schedule
// kind and way of reading; a forum can be deleted from the registry here.
#include <vector>

#include "context/AppWindow.h"
#include "store/ForumRegistry.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class PatrolForumListWindow : public context::AppWindow {
public:
    PatrolForumListWindow(context::App& app, std::vector<store::ForumRecord> forums);

    ui::ListBox frmlist{*this, "frmlist"};
    ui::Button swfrmdelete{*this, "swfrmdelete", "削除(&D)"};
    ui::Button swfrmend{*this, "swfrmend", "終了(&E)"};
    ui::HelpButton swfrmhelp{*this, "swfrmhelp"};

private:
    void showForums();
    void deleteForum();

    std::vector<store::ForumRecord> m_forums;
};

// "(FPC)パソコン通信 毎週巡回 2 Step": the forum, its schedule kind and way of reading.
std::string ForumListLine(const store::ForumRecord& forum);

// Opens frmjunkai; without a registered forum the forum registration window instead.
void OpenForumList(context::App& app);

}  // namespace patrol
