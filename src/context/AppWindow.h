#pragma once
// A window of the program. It works on the application context; its opener
// learns how it closed from Host::showModal.
#include <string>

#include "context/App.h"
#include "ui/Window.h"

namespace context {

class AppWindow : public ui::Window {
protected:
    AppWindow(App& app, std::string name, std::string caption)
        : Window(std::move(name), std::move(caption)), m_app(app) {}

    App& m_app;
};

}  // namespace context
