/*
 * Looks the prompt up among the preset replies first, then among the options; a match there ends
 * the command, and only an unmatched prompt reaches the wrapped host.
 */
#include "ui/PresetInputHost.h"

#include "ui/ConsoleHost.h"

namespace ui {

std::optional<std::string> PresetInputHost::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    const auto reply = m_replies.find(prompt);
    if (reply != m_replies.end()) return reply->second;
    const auto option = m_options.find(prompt);
    if (option != m_options.end()) {
        m_inner.message(prompt + "\r\nコマンドラインでは " + option->second + " で指定してください。", title,
                        Icon::Information);
        // Returning nullopt here instead would read as the user cancelling the box.
        throw ProgramEnd{ConsoleHost::kUnansweredExit};
    }
    return m_inner.inputBox(prompt, title, defaultText);
}

}  // namespace ui
