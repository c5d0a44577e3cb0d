#include "patrol/PatrolForumListWindow.h"

#include "patrol/RegisteredForums.h"
#include "patrol/Schedule.h"
#include "ui/FatalError.h"

namespace patrol {

std::string ForumListLine(const store::ForumRecord& forum) {
    const Schedule schedule = ScheduleOfValue(forum.schedule);
    const char* const kinds[] = {" 巡回せず ", " 毎日巡回 ", " 毎週巡回 ", " 毎月巡回 "};
    std::string line = "(" + forum.id + ")" + forum.title + kinds[static_cast<int>(schedule.kind)];
    if (schedule.kind != ScheduleKind::None) line += schedule.twoStep ? "2 Step" : "1 Step";
    return line;
}

PatrolForumListWindow::PatrolForumListWindow(context::App& app, std::vector<store::ForumRecord> forums)
    : AppWindow(app, "frmjunkai", "フォーラムの設定"), m_forums(std::move(forums)) {
    setHelpTopic(3033);
    frmlist.setSizeHint(50, 12);
    swfrmdelete.onClick = [this] { deleteForum(); };
    swfrmend.onClick = [this] { close(); };
    setLayout(ui::Column({frmlist, ui::ButtonRow({swfrmdelete, swfrmend, swfrmhelp})}));
    showForums();
}

void PatrolForumListWindow::showForums() {
    std::vector<std::string> lines;
    for (const store::ForumRecord& forum : m_forums) lines.push_back(ForumListLine(forum));
    frmlist.setItems(std::move(lines));
}

void PatrolForumListWindow::deleteForum() {
    const int index = frmlist.listIndex();
    if (index < 0) {
        m_app.host.message("フォーラムが選択されていません。", "TOVからの文句", ui::Icon::Exclamation);
        return;
    }
    ui::ReportingFileErrors(m_app.host, [this, index] {
        store::DeleteForum(m_app, m_forums[index].id);
        m_forums = store::ReadForums(m_app);
        showForums();
    });
}

void OpenForumList(context::App& app) {
    const ui::Message noFile{"フォーラム登録がまだ終了していません。なんと親切にもフォーラム登録画面をだして上げます。",
                             "TOVのお節介", ui::Icon::Exclamation};
    const ui::Message noForum{"有効なフォーラムがまだありません。なんと親切にもフォーラム登録画面をだして上げます。",
                              "TOVのお節介", ui::Icon::Exclamation};
    OpenWithForums<PatrolForumListWindow>(app, noFile, noForum);
}

}  // namespace patrol
