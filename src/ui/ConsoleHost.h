#pragma once
// Serves the command line: messages go to standard error as "TITLE: TEXT",
// questions take the reply given by --yes or --no (none given: the question is
// printed and the command stops with exit status 2), and a window that would
// open is not opened: its note says what stays as it is and what changes it.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace ui {

// "TITLE: TEXT" (only TEXT without a title) and a line end; CR LF and a lone CR in the text each become one line break.
void PrintMessage(std::ostream& out, const std::string& title, const std::string& text);

class ConsoleHost : public Host {
public:
    enum class Reply { None, Yes, No };
    explicit ConsoleHost(Reply reply, std::ostream& out);

    static constexpr int kUnansweredExit = 2;

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    Closed showModal(Window& window) override;
    void setBusy(bool) override {}
    void showHelp(int) override {}
    void showHelpIndex() override {}
    void closeHelp() override {}
    ScreenSize screenSize() const override { return {1024, 768}; }
    std::vector<std::string> fonts() const override;
    void yield() override {}

protected:
    Answer showMessage(const Message& message) override;
    void runModal(Window&) override {}

private:
    Reply m_reply;
    std::ostream& m_out;
};

}  // namespace ui
