/*
 * Lets the user write base notes, responses and a mail to the support desk. The two note commands
 * share a loop that shows a forum chooser and passes the chosen forum to a callback, while the
 * mail command opens its window once.
 */
#include "app/MessageCommands.h"

#include <functional>

#include "outbox/BaseNoteComposeWindow.h"
#include "outbox/MailWindow.h"
#include "settings/Settings.h"
#include "store/BaseNoteChooser.h"
#include "store/ForumChooser.h"

namespace app {

namespace {

// Runs `write` for every forum chosen, until the chooser is cancelled.
void ForEachChosenForum(context::App& app, const std::function<void(const store::ForumChooser&)>& write) {
    for (;;) {
        // A new chooser for each round, so no selection is carried over in the object.
        store::ForumChooser chooser(app);
        if (app.host.showModal(chooser) != ui::Closed::Confirmed) return;
        write(chooser);
    }
}

}  // namespace

void MakeBaseNotes(context::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& forum) {
        outbox::BaseNoteComposeWindow window(app, forum.forumId(), forum.forumTitle());
        app.host.showModal(window);
    });
}

void MakeResponses(context::App& app) {
    ForEachChosenForum(app, [&app](const store::ForumChooser& forum) {
        store::BaseNoteChooser chooser(app, forum.forumId(), forum.forumTitle());
        // The result is not looked at: confirmed or cancelled, the user comes back to the forum
        // chooser.
        app.host.showModal(chooser);
    });
}

void MailToSupport(context::App& app) {
    outbox::MailWindow window(app, outbox::MailInputs{app.settings.supportid, "サポート係", "", "サポート係さん、"});
    app.host.showModal(window);
}

}  // namespace app
