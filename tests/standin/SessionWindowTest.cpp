/*
 * Drives the session window through its input box, send button and close button, and reads the
 * result from the screen text and the prompt label. A separate session on the same service folder
 * then shows whether closing the window stored what was read.
 */
#include <gtest/gtest.h>

#include "standin/DemoState.h"
#include "standin/StandinSandbox.h"
#include "standin/window/SessionWindow.h"
#include "ui/ScriptedHost.h"

namespace standin {
namespace {

class SessionWindowTest : public StandinSandbox {
protected:
    void type(SessionWindow& w, const std::string& line) {
        w.txtinput.setText(line);
        w.swsend.click();
    }
    bool shows(const SessionWindow& w, const std::string& text) const {
        return w.txtscreen.text().find(text) != std::string::npos;
    }
};

TEST_F(SessionWindowTest, LogsInReadsAndLeavesLikeBye) {
    ServiceState service = state();
    ui::ScriptedHost host;
    SessionWindow w(service, common::Clock::FromEnvironment());
    host.open(w);

    type(w, kDemoMemberId);
    EXPECT_TRUE(w.txtinput.masked()) << "the password is not shown";
    type(w, "wrong");
    EXPECT_TRUE(shows(w, "ユーザーIDかパスワードが違います。"));
    // The failed login starts over, so the ID is typed again before the password.
    EXPECT_EQ(w.txtscreen.text().find("wrong"), std::string::npos);

    type(w, kDemoMemberId);
    type(w, kDemoPassword);
    EXPECT_TRUE(shows(w, "さん、こんにちは。"));
    EXPECT_EQ(w.lblprompt.caption(), "MENU>> ");
    type(w, "read FGAME");
    EXPECT_TRUE(shows(w, "[ RESPONSE: 1 of 1 ]"));

    w.swclose.click();
    EXPECT_FALSE(w.isOpen());
    // Logs in without the window, so the result can only come from what closing it stored.
    Session again(state(), common::Clock::FromEnvironment());
    ASSERT_TRUE(again.login(kDemoMemberId, kDemoPassword));
    EXPECT_EQ(again.send("read FGAME"), common::Lines{"該当する発言はありません。"}) << "what was read counts";
}

}  // namespace
}  // namespace standin
