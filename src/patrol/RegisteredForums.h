#pragma once
// The registered forums for a patrol window. Without forum.dat, or without a
// forum in it, the user is told so and the forum registration window opens.
#include <optional>
#include <vector>

#include "context/App.h"
#include "store/ForumRegistry.h"
#include "ui/FatalError.h"

namespace patrol {

// The forums; nothing when the registration window was offered instead.
// File errors other than a missing forum.dat are thrown.
std::optional<std::vector<store::ForumRecord>> ForumsOrRegistration(context::App& app, const ui::Message& noFile,
                                                                    const ui::Message& noForum);

// Opens Window(app, forums) modally, or the registration window without forums;
// a file error goes to the fatal-error report.
template <class Window>
void OpenWithForums(context::App& app, const ui::Message& noFile, const ui::Message& noForum) {
    ui::ReportingFileErrors(app.host, [&] {
        if (std::optional<std::vector<store::ForumRecord>> forums = ForumsOrRegistration(app, noFile, noForum)) {
            Window window(app, std::move(*forums));
            app.host.showModal(window);
        }
    });
}

}  // namespace patrol
