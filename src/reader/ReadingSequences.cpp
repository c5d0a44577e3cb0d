#include "reader/ReadingSequences.h"

#include "common/TextFile.h"
#include "reader/BaseNoteListWindow.h"
#include "reader/LogShowWindow.h"
#include "store/ForumChooser.h"

namespace reader {

namespace {

// Runs `read` on every forum chosen with FRMSET until the choice is cancelled.
template <class Read>
void ForEachChosenForum(settings::App& app, const Read& read) {
    for (;;) {
        store::ForumChooser chooser(app);
        app.host.showModal(chooser);
        if (app.cancelFlag != 0) return;
        read(chooser);
    }
}

}  // namespace

void ReadLog(settings::App& app, const std::string& forumId, const std::string& forumTitle,
             const std::string& logPath) {
    if (!common::FileExists(logPath)) return;
    const std::unique_ptr<LogView> view = BuildLogView(app, forumId, forumTitle, logPath);
    if (!view) return;
    Reading reading(*view);
    BaseNoteListWindow notes(app, reading);
    app.host.showModal(notes);
}

void ReadLatestLogs(settings::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& chosen) {
        if (!common::FileExists(chosen.logPath())) {
            app.host.message("このフォーラムはログがありません。", "TOVからの問題提起", ui::Icon::Information);
            return;
        }
        ReadLog(app, chosen.forumId(), chosen.forumTitle(), chosen.logPath());
    });
}

void ReadPastLogs(settings::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& chosen) {
        const std::string log = app.open.forumHistory(app, chosen.forumId(), chosen.forumTitle());
        if (!log.empty()) ReadLog(app, chosen.forumId(), chosen.forumTitle(), log);
    });
}

void ReadLogFile(settings::App& app, const std::string& logPath) {
    store::LogForumChooser chooser(app, logPath);
    app.host.showModal(chooser);
}

}  // namespace reader
