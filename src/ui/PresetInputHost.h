#pragma once
// A host that answers chosen input boxes itself, by their prompt, and passes
// everything else on to the host it wraps: the command line gives the answers
// of its options to questions the console cannot ask.
#include <map>
#include <string>

#include "ui/Host.h"

namespace ui {

class PresetInputHost : public Host {
public:
    explicit PresetInputHost(Host& inner) : m_inner(inner) {}

    // Every input box with this prompt gets the reply.
    void preset(const std::string& prompt, std::string reply) { m_replies[prompt] = std::move(reply); }
    // An input box with this prompt and no reply preset is not passed on: the
    // prompt is shown with the option that gives the reply, and the command
    // stops as after an unanswered question (exit status 2).
    void answeredBy(const std::string& prompt, std::string option) { m_options[prompt] = std::move(option); }

    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    Closed showModal(Window& window) override { return m_inner.showModal(window); }
    void setBusy(bool busy) override { m_inner.setBusy(busy); }
    void setHelpFile(const std::string& path) override { m_inner.setHelpFile(path); }
    void showHelp(int topic) override { m_inner.showHelp(topic); }
    void showHelpIndex() override { m_inner.showHelpIndex(); }
    void closeHelp() override { m_inner.closeHelp(); }
    ScreenSize screenSize() const override { return m_inner.screenSize(); }
    std::vector<std::string> fonts() const override { return m_inner.fonts(); }
    void yield() override { m_inner.yield(); }

protected:
    Answer showMessage(const Message& m) override { return m_inner.message(m.text, m.title, m.icon, m.buttons); }
    void runModal(Window& window) override { m_inner.showModal(window); }

private:
    Host& m_inner;
    std::map<std::string, std::string> m_replies;
    std::map<std::string, std::string> m_options;
};

}  // namespace ui
