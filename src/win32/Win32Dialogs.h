#pragma once
// The windows the front end itself shows, made of the window model like every
// other: the input box and the help window.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HelpFile.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/Window.h"

namespace win32front {

class NativeWindow;
class Win32Host;

// A prompt, a text box and OK / キャンセル; OK or Enter confirms it.
class InputBoxWindow : public ui::Window {
public:
    InputBoxWindow(const std::string& prompt, const std::string& title, const std::string& text);
    std::string answer() const { return txtinput.text(); }

    ui::Label lblprompt;
    ui::TextBox txtinput;
    ui::Button swok;
    ui::Button swcancel;
};

// The help file's topics on the left, the chosen topic's text on the right,
// in a window of its own beside the program's windows. Closing it hides it.
// A file or topic that cannot be found is said so in the window.
class HelpWindow {
public:
    explicit HelpWindow(Win32Host& host);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Reads the file again each time, so an edited file shows at once.
    void showTopic(const std::string& path, int topic);
    void showIndex(const std::string& path);
    void hide();

    HWND hwnd() const;
    bool translate(MSG& message);

    class Page;

private:
    bool load(const std::string& path);
    void select(int row);
    void present(const std::string& title, const std::string& text);
    void showWindow();

    Win32Host& m_host;
    std::unique_ptr<Page> m_page;
    std::unique_ptr<NativeWindow> m_view;
    std::optional<platform::HelpFile> m_file;
    std::vector<int> m_numbers;  // the topic of each row after the index
    bool m_placed = false;
};

}  // namespace win32front
