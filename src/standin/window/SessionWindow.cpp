/*
 * Drives a login and then a menu dialogue, one line at a time. Enter and the send button both lead
 * to send(), which handles the line by the current stage and then calls ask() for the next one or
 * closes the window. m_stage moves from user ID to password to menu, and back to user ID after a
 * failed login that leaves another try.
 */
#include "standin/window/SessionWindow.h"

#include "common/Text.h"

namespace standin {

namespace {
constexpr int kEnter = 13;
constexpr int kAttempts = 3;
}  // namespace

SessionWindow::SessionWindow(const ServiceState& state, common::Clock clock)
    : Window("hideterm", "秀term - ASCII net (模擬サービス)"), m_session(state, clock) {
    txtscreen.setMultiLine(true);
    txtscreen.setReadOnly(true);
    txtscreen.setMessageFont(true);
    txtscreen.setSizeHint(80, 24);
    txtinput.setSizeHint(60);
    swsend.setDefault(true);
    swclose.setCancel(true);
    setLayout(ui::Column({txtscreen, ui::Row({lblprompt, txtinput, swsend, swclose})}));

    swsend.onClick = [this] { send(); };
    swclose.onClick = [this] { close(); };
    // The key comes by reference, so zeroing it hides the handled Enter from the caller.
    txtinput.onKeyPress = [this](int& key) {
        if (key != kEnter) return;
        key = 0;
        send();
    };
    print({"ASCII net (Quillbay の模擬サービス) に接続しました。"});
    ask(Stage::UserId);
}

void SessionWindow::print(const common::Lines& lines) {
    std::string text = txtscreen.text();
    for (const std::string& line : lines) text += line + "\r\n";
    txtscreen.setText(std::move(text));
}

void SessionWindow::ask(Stage stage) {
    m_stage = stage;
    txtinput.setMasked(stage == Stage::Password);
    std::string prompt = m_session.prompt();
    if (stage == Stage::UserId) prompt = "ユーザーID:";
    if (stage == Stage::Password) prompt = "パスワード:";
    lblprompt.setCaption(prompt);
}

void SessionWindow::send() {
    // Taken and cleared first, so a typed password does not stay in the input box.
    std::string line = txtinput.text();
    txtinput.setText("");
    switch (m_stage) {
        case Stage::UserId:
            print({"ユーザーID: " + line});
            m_userId = common::Trim(line);
            ask(Stage::Password);
            break;
        case Stage::Password:
            print({"パスワード: "});
            // The count goes up before it is compared with 3: the first and second failures start
            // again from the user ID, the third closes the window.
            if (m_session.login(m_userId, common::Trim(line))) {
                print({m_session.member().handle + " さん、こんにちは。"});
                print(m_session.send("help"));
                ask(Stage::Menu);
            } else if (++m_attempts < kAttempts) {
                print({"ユーザーIDかパスワードが違います。"});
                ask(Stage::UserId);
            } else {
                print({"ユーザーIDかパスワードが違います。接続を切ります。"});
                close();
            }
            break;
        case Stage::Menu:
            // Printed before the command runs, so the line stands after the prompt it answered and
            // above its reply.
            print({m_session.prompt() + line});
            print(m_session.send(line));
            if (m_session.ended()) {
                close();
            } else {
                ask(Stage::Menu);
            }
            break;
    }
}

// After a typed "bye" that ended the session it is not sent again, and before login there is no
// visit to end.
void SessionWindow::onUnload() {
    // Leaving the window leaves the service like "bye", so what was read counts.
    if (m_stage == Stage::Menu && !m_session.ended()) m_session.send("bye");
}

}  // namespace standin
