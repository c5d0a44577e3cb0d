#pragma once
// The stand-in terminal's own window: a session with the simulated service,
// typed line by line, for the member who starts the terminal alone.
#include <optional>
#include <string>

#include "standin/ServiceState.h"
#include "standin/Session.h"
#include "ui/Control.h"
#include "ui/Window.h"

namespace standin {

class SessionWindow : public ui::Window {
public:
    SessionWindow(const ServiceState& state, common::Clock clock);

    ui::TextBox txtscreen{*this, "txtscreen"};
    ui::Label lblprompt{*this, "lblprompt"};
    ui::TextBox txtinput{*this, "txtinput"};
    ui::Button swsend{*this, "swsend", "送信(&S)"};
    ui::Button swclose{*this, "swclose", "切断(&Q)"};

protected:
    void onUnload() override;

private:
    enum class Stage { UserId, Password, Menu };

    void send();
    void print(const common::Lines& lines);
    void ask(Stage stage);

    Session m_session;
    Stage m_stage = Stage::UserId;
    std::string m_userId;
    int m_attempts = 0;
};

}  // namespace standin
