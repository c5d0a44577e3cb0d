/*
 * Answers a prompt that matches a preset exactly; other input boxes reach the wrapped host with
 * their arguments unchanged.
 */
#include "ui/PresetInputHost.h"

namespace ui {

std::optional<std::string> PresetInputHost::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    const auto reply = m_replies.find(prompt);
    if (reply != m_replies.end()) return reply->second;
    return m_inner.inputBox(prompt, title, defaultText);
}

}  // namespace ui
