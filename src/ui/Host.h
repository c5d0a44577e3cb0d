#pragma once
// Everything a window asks of the screen. The front ends (Qt, the command line,
// the test script) implement the protected part; the shared part applies the
// conventions every window follows: placement on load, the place remembered on
// unload, activation of the window below when a modal window closes.
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Window;

enum class Icon { None, Exclamation, Information, Question, Stop };
enum class Buttons { OK, OKCancel, YesNo };
enum class Answer { OK, Cancel, Yes, No };
// How a modal window closed: confirmed by the member's action, or cancelled
// (取消, the close box, or closed without anything chosen).
enum class Closed { Confirmed, Cancelled };

struct Message {
    std::string text;
    std::string title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    bool operator==(const Message&) const = default;
};

// The settings every window shares, owned by the settings record.
struct WindowSettings {
    bool* centerscreen = nullptr;         // windows open centred
    std::optional<long long>* ileft = nullptr;  // left and top edge in twips; none: 0
    std::optional<long long>* itop = nullptr;
    std::string* fonttype = nullptr;  // display font of message text boxes
    double* fontsize = nullptr;       // points
};

struct DisplayFont {
    std::string family;  // empty: the system's default
    double pointSize = 0;
};

struct ScreenSize {
    int width = 0, height = 0;
};

// Thrown to end the program; main() returns the exit code.
struct ProgramEnd {
    int exitCode = 0;
};

constexpr int kTwipsPerPixel = 15;

class Host {
public:
    virtual ~Host() = default;

    Answer message(std::string text, std::string title, Icon icon, Buttons buttons = Buttons::OK);
    // A Yes/No question with the question icon; true on Yes.
    bool ask(std::string text, std::string title);
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText = {}) = 0;

    // Opens a window modally and returns how it closed. A file error
    // inside the window goes to the common error report and cancels it.
    virtual Closed showModal(Window& window);
    // Opens the main window, which stays open while the program runs.
    void open(Window& window);

    virtual void setBusy(bool busy) = 0;
    // The help file the help commands open.
    virtual void setHelpFile(const std::string& path) { m_helpFile = path; }
    const std::string& helpFile() const { return m_helpFile; }
    virtual void showHelp(int topic) = 0;
    virtual void showHelpIndex() = 0;
    virtual void closeHelp() = 0;
    virtual ScreenSize screenSize() const = 0;
    virtual std::vector<std::string> fonts() const = 0;
    // Runs pending window events.
    virtual void yield() = 0;

    void setWindowSettings(const WindowSettings& settings) { m_settings = settings; }
    DisplayFont displayFont() const;

    // On load: centred when centerscreen is on and the window is in its
    // normal state, otherwise at ileft/itop.
    void placeWindow(Window& window) const;
    // On unload: the window's left and top edges into ileft/itop.
    void rememberWindowPlace(const Window& window);

protected:
    virtual Answer showMessage(const Message& message) = 0;
    // Builds the view of a window that has loaded, so that its size is known.
    virtual void prepare(Window&) {}
    // Shows the prepared window and returns when it has closed.
    virtual void runModal(Window& window) = 0;
    // Shows the prepared main window without waiting.
    virtual void show(Window&) {}

    const std::vector<Window*>& openWindows() const { return m_stack; }

private:
    void runOpened(Window& window);

    WindowSettings m_settings;
    std::string m_helpFile;
    std::vector<Window*> m_stack;
};

// Shows the busy pointer while it lives.
class BusyPointer {
public:
    explicit BusyPointer(Host& host) : m_host(host) { m_host.setBusy(true); }
    ~BusyPointer() { m_host.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Host& m_host;
};

}  // namespace ui
