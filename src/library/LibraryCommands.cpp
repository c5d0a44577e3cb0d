#include "library/LibraryCommands.h"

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
}

void DownloadLibrary(settings::App& app) {
    DownloadWindow download(app);
    app.host.showModal(download);
}

}  // namespace library
