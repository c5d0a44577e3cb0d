/*
 * Runs the reading commands as nested modal windows: choose a forum, then a log or base note, then
 * read. Each level loops until its own window closes unconfirmed, which leads back to the level
 * above. A LogView is built for each log read and owned by a local unique_ptr, while Reading only
 * points to it, so the view has to be declared before the Reading and the windows that use it.
 */
#include "reader/ReadingSequences.h"

#include "common/TextFile.h"
#include "reader/HistoryBaseNoteWindow.h"
#include "reader/HistoryWindows.h"
#include "reader/LogShowWindow.h"
#include "reader/LogViewBaseNoteWindow.h"
#include "reader/ResponseHistoryWindow.h"
#include "store/ForumChooser.h"
#include "store/LogName.h"

namespace reader {

namespace {

// Runs `read` on every forum chosen with FRMSET until the choice is cancelled.
template <class Read>
void ForEachChosenForum(context::App& app, const Read& read) {
    // The chooser is built anew each round and is still alive while read runs, so read can ask it
    // for the forum and log path.
    for (;;) {
        store::ForumChooser chooser(app);
        if (app.host.showModal(chooser) != ui::Closed::Confirmed) return;
        read(chooser);
    }
}

}  // namespace

void ReadLog(context::App& app, const std::string& forumId, const std::string& forumTitle, const std::string& logPath) {
    if (!common::FileExists(logPath)) return;
    const std::unique_ptr<LogView> view = BuildLogView(app, forumId, forumTitle, logPath);
    if (!view) return;
    // Locals are destroyed in reverse order: the window goes first, then the reading, and the view
    // they refer to last.
    Reading reading(*view);
    LogViewBaseNoteWindow notes(app, reading);
    app.host.showModal(notes);
}

void ReadBaseNoteHistory(context::App& app, const std::string& forumId, const std::string& forumTitle) {
    const std::string logName = store::LogName(app, forumId);
    for (;;) {
        HistoryBaseNoteWindow notes(app, forumId, forumTitle);
        if (app.host.showModal(notes) != ui::Closed::Confirmed) return;
        const long long baseNote = notes.chosenBaseNote();
        for (;;) {
            BaseNoteHistoryWindow months(app, logName, baseNote);
            if (app.host.showModal(months) != ui::Closed::Confirmed) break;
            // A missing file, like a view that could not be built, leads back to the month choice
            // and not out of the history.
            if (!common::FileExists(months.chosenLog())) continue;
            std::unique_ptr<LogView> view = BuildLogView(app, forumId, forumTitle, months.chosenLog());
            if (!view) continue;
            Reading reading(*view);
            // The window takes view by reference and replaces it when the user changes month. The
            // pointer therefore stays out here, where it outlives the window, and is not const as
            // in ReadLog.
            ResponseHistoryWindow responses(
                app, reading, view, baseNote,
                MonthNavigation(BaseNotePastLogs(app, logName, baseNote), months.chosenLog()));
            app.host.showModal(responses);
        }
    }
}

void ReadLatestLogs(context::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& chosen) {
        // Checked here as well because ReadLog returns without a word when the file is missing.
        if (!common::FileExists(chosen.logPath())) {
            app.host.message("このフォーラムはログがありません。", "TOVからの問題提起", ui::Icon::Information);
            return;
        }
        ReadLog(app, chosen.forumId(), chosen.forumTitle(), chosen.logPath());
    });
}

void ReadPastLogs(context::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& chosen) {
        ReadBaseNoteHistory(app, chosen.forumId(), chosen.forumTitle());
    });
}

void ReadForumHistory(context::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& chosen) {
        const std::string log = app.open.forumHistory(app, chosen.forumId(), chosen.forumTitle());
        // An empty path means that no log was chosen, and the loop returns to the forum choice.
        if (!log.empty()) ReadLog(app, chosen.forumId(), chosen.forumTitle(), log);
    });
}

std::string ChooseForumHistory(context::App& app, const std::string& forumId, const std::string&) {
    ForumHistoryWindow months(app, store::LogName(app, forumId));
    return app.host.showModal(months) != ui::Closed::Confirmed ? std::string() : months.chosenLog();
}

void ReadLogFile(context::App& app, const std::string& logPath) {
    store::LogForumChooser chooser(app, logPath);
    app.host.showModal(chooser);
}

}  // namespace reader
