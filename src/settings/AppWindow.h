#pragma once
// A window of the program. It works on the application context, and cancelling
// it (its 取消 button or its close box) sets the shared cancel flag for its opener.
#include <string>

#include "settings/App.h"
#include "ui/Window.h"

namespace settings {

class AppWindow : public ui::Window {
protected:
    AppWindow(App& app, std::string name, std::string caption)
        : Window(std::move(name), std::move(caption)), m_app(app) {}
    void onCancel() override { m_app.cancelFlag = 1; }
    bool onQueryUnload() override {
        m_app.cancelFlag = 1;
        return true;
    }

    App& m_app;
};

}  // namespace settings
