#pragma once
// An application on a sandbox whose quillbay.ini holds the current settings.
#include <functional>
#include <string>

#include "context/App.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace settingstest {

class SettingsWindowSandbox : public testsupport::Sandbox {
protected:
    SettingsWindowSandbox() : app(host, systemDir()) {
        useSandboxFolders(app.settings);
        settings::ResetLogEnvironmentDefaults(app.settings);  // as installed
        save();
    }
    // Saves the settings as they stand and forgets the messages of saving.
    void save() {
        context::SaveSettings(app);
        host.clearMessages();
    }
    // Opens the window modally and runs `script` while it is open; how it closed.
    template <class W>
    ui::Closed run(W& window, const std::function<void(W&)>& script) {
        host.onWindow(window.name(), [&](ui::Window& w) { script(static_cast<W&>(w)); });
        return host.showModal(window);
    }
    std::string ini() const { return readFile(app.iniPath()); }

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace settingstest
