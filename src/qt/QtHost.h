#pragma once
// The Qt front end of ui::Host: message and input boxes, windows rendered by
// WindowView (modal dialogs, the main window), the busy pointer, the help
// viewer, the screen and its fonts. Needs a QApplication; applies the look.
//
// A file error that escapes a window's event handler goes to the common error
// report. Other exceptions cannot cross Qt's event loop, so one thrown by a
// window's code inside an event handler is kept, the innermost modal run ends,
// and it is thrown again where that run returns (showModal), from yield(), or
// from exec().
#include <exception>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Host.h"

class QWidget;

namespace qtfront {

class HelpViewer;
class WindowView;

class QtHost : public ui::Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Builds (or rebuilds) the widgets of a window without showing it; the host owns them.
    QWidget* build(ui::Window& window);
    // The widget a shown window is drawn in; nullptr when it has none.
    QWidget* widgetOf(const ui::Window& window) const;
    // Runs the application until the main window closes.
    int exec();
    // Runs a window's code from an event handler.
    void callModel(const std::function<void()>& call);
    // For a run with no one at the screen (a screenshot): a message, input box
    // or modal window is written to `report` as the commands write it, and the
    // program ends with exit status 2 instead of waiting for an answer.
    void neverWait(std::ostream& report) { m_report = &report; }

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    void setBusy(bool busy) override;
    void showHelp(int topic) override;
    void showHelpIndex() override;
    void closeHelp() override;
    ui::ScreenSize screenSize() const override;
    std::vector<std::string> fonts() const override;
    void yield() override;

protected:
    ui::Answer showMessage(const ui::Message& message) override;
    void prepare(ui::Window& window) override;
    void runModal(ui::Window& window) override;
    void show(ui::Window& window) override;

private:
    WindowView& viewOf(ui::Window& window);
    QWidget* dialogParent() const;
    HelpViewer& helpViewer();
    void rethrowPending();
    [[noreturn]] void endUnanswered(const std::string& title, const std::string& text);

    std::map<const ui::Window*, std::unique_ptr<WindowView>> m_views;
    std::vector<WindowView*> m_running;
    std::unique_ptr<HelpViewer> m_help;
    std::exception_ptr m_pending;
    int m_busy = 0;
    bool m_mainClosed = false;
    std::ostream* m_report = nullptr;
};

}  // namespace qtfront
