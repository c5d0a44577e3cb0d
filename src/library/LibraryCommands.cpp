/*
 * Chains the library windows as modal dialogs, from the settings through the choice and the
 * conditions to the download. A window that closes unconfirmed ends the chain, and each command
 * enters it at its own stage.
 */
#include "library/LibraryCommands.h"

#include "library/ConditionsWindow.h"
#include "library/DownloadWindow.h"
#include "library/LibraryChoiceWindow.h"
#include "library/LibraryEnvironmentWindow.h"

namespace library {

void LibrarySettings(context::App& app) {
    LibraryEnvironmentWindow environment(app);
    if (app.host.showModal(environment) == ui::Closed::Confirmed) ChooseLibrary(app);
}

void ChooseLibrary(context::App& app) {
    LibraryChoiceWindow choice(app);
    if (app.host.showModal(choice) != ui::Closed::Confirmed) return;
    ConditionsWindow conditions(app, choice.chosen());
    if (app.host.showModal(conditions) == ui::Closed::Confirmed) DownloadLibrary(app);
}

void DownloadLibrary(context::App& app) {
    DownloadWindow download(app);
    app.host.showModal(download);
}

}  // namespace library
