#pragma once
// Drives windows in tests without a screen: records every message, answers
// questions and input boxes from queues, and runs a handler when a named window
// opens modally (set controls, click buttons, close). A question without a
// queued answer, or a window without a handler, throws ScriptError with its text.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace ui {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedHost : public Host {
public:
    // Answers for the next questions (Yes/No, OK/Cancel), in order.
    void answer(Answer answer) { m_answers.push_back(answer); }
    // Replies for the next input boxes; nullopt cancels.
    void input(std::optional<std::string> reply) { m_inputs.push_back(std::move(reply)); }
    // Runs every time the named window opens modally; it stays open until the
    // handler closes it or the handler returns.
    void onWindow(const std::string& name, std::function<void(Window&)> handler);

    const std::vector<Message>& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    // Names of the windows opened modally, in order.
    const std::vector<std::string>& opened() const { return m_opened; }
    // Help calls: topic numbers, -1 for the index, 0 for closing help.
    const std::vector<int>& helpCalls() const { return m_help; }
    int yieldCount() const { return m_yields; }
    bool busy() const { return m_busy; }
    int pendingAnswers() const { return static_cast<int>(m_answers.size()); }

    void setScreenSize(ScreenSize size) { m_screen = size; }

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    void setBusy(bool busy) override { m_busy = busy; }
    void showHelp(int topic) override { m_help.push_back(topic); }
    void showHelpIndex() override { m_help.push_back(-1); }
    void closeHelp() override { m_help.push_back(0); }
    ScreenSize screenSize() const override { return m_screen; }
    std::vector<std::string> fonts() const override;
    void yield() override { ++m_yields; }

protected:
    Answer showMessage(const Message& message) override;
    void runModal(Window& window) override;

private:
    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_inputs;
    std::map<std::string, std::function<void(Window&)>> m_handlers;
    std::vector<Message> m_messages;
    std::vector<std::string> m_opened;
    std::vector<int> m_help;
    ScreenSize m_screen{1024, 768};
    int m_yields = 0;
    bool m_busy = false;
};

}  // namespace ui
