/*
 * Plays a test's script back to the window code: replies and answers leave their queues front
 * first, and handlers are found by window name. The two queues are separate, so order counts only
 * within each. Messages and window names are recorded before the checks, so the records still show
 * what led to a throw.
 */
#include "ui/ScriptedHost.h"

#include "ui/Window.h"

namespace ui {

void ScriptedHost::onWindow(const std::string& name, std::function<void(Window&)> handler) {
    m_handlers[name] = std::move(handler);
}

std::optional<std::string> ScriptedHost::inputBox(const std::string& prompt, const std::string& title,
                                                  const std::string&) {
    // An empty queue is an error, whereas a queued nullopt is a reply and is returned as a cancel.
    if (m_inputs.empty()) throw ScriptError("unexpected input box: " + title + ": " + prompt);
    auto reply = std::move(m_inputs.front());
    m_inputs.pop_front();
    return reply;
}

std::vector<std::string> ScriptedHost::fonts() const { return {"IPAGothic", "system"}; }

Answer ScriptedHost::showMessage(const Message& message) {
    m_messages.push_back(message);
    // A message with only an OK button takes nothing from the queue, so tests queue answers for
    // real questions only.
    if (message.buttons == Buttons::OK) return Answer::OK;
    if (m_answers.empty()) throw ScriptError("unexpected question: " + message.title + ": " + message.text);
    Answer answer = m_answers.front();
    m_answers.pop_front();
    // Yes and No fit only a YesNo question; a Yes queued for any other question throws below, and
    // it has already left the queue by then.
    bool fits = message.buttons == Buttons::YesNo ? (answer == Answer::Yes || answer == Answer::No)
                                                  : (answer == Answer::OK || answer == Answer::Cancel);
    if (!fits) throw ScriptError("queued answer does not fit the question: " + message.text);
    return answer;
}

void ScriptedHost::runModal(Window& window) {
    m_opened.push_back(window.name());
    auto handler = m_handlers.find(window.name());
    if (handler == m_handlers.end()) throw ScriptError("unexpected window: " + window.name() + " " + window.caption());
    handler->second(window);
}

}  // namespace ui
