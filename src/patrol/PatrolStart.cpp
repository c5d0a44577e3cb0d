#include "patrol/PatrolStart.h"

#include "common/TextFile.h"
#include "settings/Settings.h"
#include "store/ForumTorokuWindow.h"
#include "terminal/Terminal.h"

namespace patrol {

bool TerminalFoldersReady(context::App& app) {
    if (terminal::TerminalProgramPresent(app) && common::DirectoryExists(app.settings.uploaddir) &&
        common::DirectoryExists(app.settings.logdir)) {
        return true;
    }
    app.host.message(
        "秀term関係のディレクトリー指定が正しくありません。「設定-環境設定-ディレクトリーの指定」を確認してください。",
        "TOVからの問題提示", ui::Icon::Information);
    return false;
}

std::optional<PatrolChoice> DueChoice(context::App& app, const DueRule& due) {
    if (!common::FileExists(app.dataPath("forum.dat"))) {
        app.host.message(
            "フォーラム情報がまだ登録されていません。「設定－フォーラム登録」でフォーラム登録を行ってください。",
            "TOVからの親切", ui::Icon::Exclamation);
        store::ForumTorokuWindow window(app);
        app.host.showModal(window);
        return std::nullopt;
    }
    PatrolChoice choice = DueForums(app, due);
    if (choice.empty()) {
        app.host.message("巡回するフォーラムがありません。", "TOVからの報告", ui::Icon::Information);
        return std::nullopt;
    }
    return choice;
}

PatrolChoice NamedChoice(const context::App& app, const std::vector<std::string>& forumIds) {
    const std::vector<store::ForumRecord> forums = store::ReadForums(app);
    PatrolChoice choice;
    for (const std::string& id : forumIds) {
        PatrolForum forum{id, {}, {}};
        bool twoStep = false;
        for (const store::ForumRecord& record : forums) {
            if (record.id != id) continue;
            forum.title = record.title;
            twoStep = StepsOf(record) == PatrolSteps::Two;
            break;
        }
        (twoStep ? choice.twoStep : choice.oneStep).push_back(forum);
    }
    return choice;
}

}  // namespace patrol
