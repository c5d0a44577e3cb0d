#include "ui/ConsoleHost.h"

#include <ostream>

#include "platform/Fonts.h"
#include "ui/Window.h"

namespace ui {

ConsoleHost::ConsoleHost(Reply reply, std::ostream& out) : m_reply(reply), m_out(out) {}

void ConsoleHost::print(const std::string& title, const std::string& text) {
    std::string flat;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;  // CR LF and lone CR both become one line break
        flat += text[i];
    }
    m_out << title << ": " << flat << std::endl;
}

Answer ConsoleHost::showMessage(const Message& message) {
    print(message.title, message.text);
    if (message.buttons == Buttons::OK) return Answer::OK;
    bool yesNo = message.buttons == Buttons::YesNo;
    switch (m_reply) {
        case Reply::Yes:
            return yesNo ? Answer::Yes : Answer::OK;
        case Reply::No:
            return yesNo ? Answer::No : Answer::Cancel;
        case Reply::None:
            break;
    }
    m_out << "(no answer given: run again with --yes or --no)" << std::endl;
    throw ProgramEnd{kUnansweredExit};
}

std::optional<std::string> ConsoleHost::inputBox(const std::string& prompt, const std::string& title,
                                                 const std::string&) {
    print(title, prompt);
    m_out << "(an input is needed, which the command line cannot give)" << std::endl;
    throw ProgramEnd{kUnansweredExit};
}

void ConsoleHost::showModal(Window& window) {
    m_out << "window " << window.name() << " 「" << window.caption() << "」 is not opened on the command line"
          << std::endl;
}

std::vector<std::string> ConsoleHost::fonts() const { return platform::ScreenFonts(); }

}  // namespace ui
