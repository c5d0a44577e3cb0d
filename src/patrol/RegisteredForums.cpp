/*
 * Reads the registered forums for a caller that needs at least one, and sends the user to
 * registration when there is none.
 */
#include "patrol/RegisteredForums.h"

#include "common/TextFile.h"
#include "store/ForumTorokuWindow.h"
#include "store/StoreFileNames.h"

namespace patrol {

namespace {

void OfferRegistration(context::App& app, const ui::Message& message) {
    app.host.message(message.text, message.title, message.icon);
    store::ForumTorokuWindow window(app);
    app.host.showModal(window);
}

}  // namespace

std::optional<std::vector<store::ForumRecord>> ForumsOrRegistration(context::App& app, const ui::Message& noFile,
                                                                    const ui::Message& noForum) {
    if (!common::FileExists(app.dataPath(store::kForumFile))) {
        OfferRegistration(app, noFile);
        return std::nullopt;
    }
    // The file can exist and still hold no record, so this case has its own message. Forums
    // registered in the window just offered are not returned; the caller has to be opened again.
    std::vector<store::ForumRecord> forums = store::ReadForums(app);
    if (forums.empty()) {
        OfferRegistration(app, noForum);
        return std::nullopt;
    }
    return forums;
}

}  // namespace patrol
