#include "ui/ConsoleHost.h"

#include <ostream>

#include "common/Cp932.h"
#include "common/Text.h"
#include "platform/Fonts.h"
#include "ui/Window.h"

namespace ui {

void PrintMessage(std::ostream& out, const std::string& title, const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    // A message box without a title has only its text.
    out << (title.empty() ? "" : common::ShownText(title) + ": ") << common::ShownText(lines) << std::endl;
}

ConsoleHost::ConsoleHost(Reply reply, std::ostream& out) : m_reply(reply), m_out(out) {}

Answer ConsoleHost::showMessage(const Message& message) {
    PrintMessage(m_out, message.title, message.text);
    if (message.buttons == Buttons::OK) return Answer::OK;
    // Buttons other than OK and YesNo are answered as OK/Cancel, so --no gives Cancel there.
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
    PrintMessage(m_out, title, prompt);
    m_out << "(an input is needed, which the command line cannot give)" << std::endl;
    throw ProgramEnd{kUnansweredExit};
}

Closed ConsoleHost::showModal(Window& window) {
    const std::string note = window.commandLineNote();
    m_out << common::FillIn("「%1」の画面(%2)はコマンドラインでは開きません。%3",
                            {window.caption(), window.name(),
                             note.empty() ? "この画面で決めることは何も変わりません。" : note})
          << std::endl;
    return Closed::Cancelled;  // nothing was chosen: the opener goes on as after 取消
}

std::vector<std::string> ConsoleHost::fonts() const { return platform::ScreenFonts(); }

}  // namespace ui
