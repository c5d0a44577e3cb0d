#pragma once
// An application on a sandbox whose settings file holds the current settings.
#include <functional>
#include <string>

#include "common/TextFile.h"
#include "context/App.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace profiletest {

class ProfileSandbox : public testsupport::Sandbox {
protected:
    ProfileSandbox() : app(host, systemDir()) {
        useSandboxFolders(app.settings);
        context::SaveSettings(app);
        host.clearMessages();
    }
    std::string data(const std::string& name) const { return app.dataPath(name); }
    // Opens the window modally and runs `script` while it is open; how it closed.
    template <class W>
    ui::Closed run(W& window, const std::function<void(W&)>& script) {
        host.onWindow(window.name(), [&](ui::Window& w) { script(static_cast<W&>(w)); });
        return host.showModal(window);
    }

    ui::ScriptedHost host;
    context::App app;
};

}  // namespace profiletest
