#pragma once
// The Qt view of one ui::Window: a QMainWindow for the main window, a QDialog
// for every other, with the window's layout, menu bar and one bound widget per
// control. The model drives the view through its observers; the user's input,
// moves and close requests go back to the model. Once the model window has
// closed, the view is inert and only waits to be deleted.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/Window.h"

class QEventLoop;
class QKeyEvent;
class QWidget;

namespace qtfront {

class Binding;
class MenuView;
class QtHost;

class WindowView : public QObject {
public:
    WindowView(ui::Window& window, QtHost& host, QWidget* parent);
    ~WindowView() override;

    QtHost& host() const { return m_host; }
    QWidget* widget() const { return m_top; }

    // Shows the window at the model's position.
    void showWindow();
    // Shows it modally and returns when the model window has closed or endModal() is called.
    void runModal();
    void endModal();
    // Runs once when the model window closes.
    void setClosedHandler(std::function<void()> handler) { m_onClosed = std::move(handler); }

    // For bindings.
    bool alive() const { return *m_alive; }
    const std::shared_ptr<bool>& aliveToken() const { return m_alive; }
    bool updating() const { return m_updating > 0; }
    void callModel(const std::function<void()>& call);

    // While it lives the view copies from the model and ignores widget signals.
    class Updating {
    public:
        explicit Updating(WindowView& view) : m_view(view) { ++m_view.m_updating; }
        ~Updating() { --m_view.m_updating; }
        Updating(const Updating&) = delete;
        Updating& operator=(const Updating&) = delete;

    private:
        WindowView& m_view;
    };

    // From the top-level widget.
    bool allowClose();
    void escape();
    void placed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Binding* binding(const ui::Control& control) const;
    void refreshWindow();
    void modelClosed();
    bool keyPressed(QObject* target, ui::Control& control, const QKeyEvent& event);
    void mouseBackOnto(QWidget* left);

    ui::Window& m_window;
    QtHost& m_host;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_updating = 0;
    QPointer<QWidget> m_top;
    bool m_isDialog = false;
    std::vector<std::unique_ptr<Binding>> m_bindings;
    std::map<const ui::Control*, Binding*> m_byControl;
    std::map<QObject*, ui::Control*> m_watched;
    std::unique_ptr<MenuView> m_menu;
    QEventLoop* m_loop = nullptr;
    bool m_modelClosed = false;
    bool m_replaying = false;
    std::function<void()> m_onClosed;
};

}  // namespace qtfront
