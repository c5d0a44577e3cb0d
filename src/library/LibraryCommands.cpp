/*
 * Chains the library windows: each is shown modally, and the cancel flag it leaves behind decides
 * whether the next one opens.
 */
#include "library/LibraryCommands.h"

#include "library/ConditionsWindow.h"
#include "library/DownloadWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryEnvironmentWindow.h"

namespace library {

void LibrarySettings(settings::App& app) {
    LibraryEnvironmentWindow environment(app);
    app.host.showModal(environment);
    if (app.cancelFlag == 0) ChooseLibrary(app);
}

void ChooseLibrary(settings::App& app) {
    LibraryChoiceWindow choice(app);
    app.host.showModal(choice);
    if (app.cancelFlag != 0) return;
    // choice is still in scope, so its result can be read after its window has closed.
    ConditionsWindow conditions(app, choice.chosen());
    app.host.showModal(conditions);
    if (app.cancelFlag == 0) DownloadLibrary(app);
}

void DownloadLibrary(settings::App& app) {
    DownloadWindow download(app);
    app.host.showModal(download);
}

}  // namespace library
