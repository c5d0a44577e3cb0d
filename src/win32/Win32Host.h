#pragma once
// The Win32 front end of ui::Host: message boxes, the input box, windows
// rendered by NativeWindow (nested modal windows, the main window), the busy
// pointer, the help window, the screen and its fonts.
//
// A file error that escapes a window's event handler goes to the common error
// report. Other exceptions cannot cross the window procedures, so one thrown
// by a window's code inside an event handler is kept, the innermost modal run
// ends, and it is thrown again where that run returns (showModal), from
// yield(), or from exec().
#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Host.h"
#include "win32/Win32Fonts.h"

namespace win32front {

class HelpWindow;
class NativeWindow;

class Win32Host : public ui::Host {
public:
    Win32Host();
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // Builds (or rebuilds) the view of a window without showing it; the host owns it.
    NativeWindow& build(ui::Window& window);
    // The view a shown window is drawn in; nullptr when it has none.
    NativeWindow* viewOf(const ui::Window& window) const;
    // Runs the program until the main window closes.
    int exec();
    // Runs a window's code from an event handler.
    void callModel(const std::function<void()>& call);
    // Handles one message as the windows' keyboard wants it (Tab, mnemonics, Enter, Escape, shortcuts).
    void dispatch(MSG& message);

    FontSet& fontSet() { return m_fonts; }
    bool busy() const { return m_busy > 0; }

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
    HWND activeOwner() const;
    HelpWindow& helpWindow();
    void rethrowPending();

    FontSet m_fonts;
    std::map<const ui::Window*, std::unique_ptr<NativeWindow>> m_views;
    std::unique_ptr<HelpWindow> m_help;
    std::exception_ptr m_pending;
    int m_busy = 0;
    bool m_mainClosed = false;
};

}  // namespace win32front
