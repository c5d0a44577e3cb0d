/*
 * Drives PasswordWindow through its controls in a scripted modal run and reads the outcome from
 * whether the window closed, the messages the host recorded and the settings. Refused input must
 * leave the window open, show one message and store nothing. Accepted input goes into the
 * settings, but the password reaches the settings file only with a later save, and not as plain
 * text.
 */
#include "profile/PasswordWindow.h"

#include <gtest/gtest.h>

#include "context/SettingsWindowSandbox.h"
#include "settings/Settings.h"

namespace profile {
namespace {

using Window = PasswordWindow;

class PasswordWindowTest : public settingstest::SettingsWindowSandbox {
protected:
    // Types the user ID and the password and confirms; true when the window closed.
    bool enter(const std::string& userId, const std::string& password) {
        bool closed = false;
        Window window(app);
        run<Window>(window, [&](Window& w) {
            // A known user ID disables the field, so it is filled only when a user could type
            // there.
            if (w.txtuserid.enabled()) w.txtuserid.setText(userId);
            w.txtpassword.setText(password);
            w.swok.click();
            // Read before the cancel below, which closes the window as well.
            closed = !w.isOpen();
            if (!closed) w.swcan.click();
        });
        return closed;
    }
};

// The cases name no password in their traces, so that a failure prints none.
TEST_F(PasswordWindowTest, RefusesEachWeakPasswordWithItsMessage) {
    struct Case {
        const char* what;
        const char* userId;
        const char* password;
        ui::Message message;
    };
    // The order of the checks shows here: "ab12-cd" has both seven characters and a hyphen, and
    // the length is what gets reported. The full-width password has eight characters but more than
    // eight bytes, and is refused for its kind of character, not its length.
    const Case cases[] = {
        {"seven characters",
         "ABC12345",
         "ab12-cd",
         {"パスワードは８文字で入力してください。", "TOVからの指摘", ui::Icon::Exclamation}},
        {"seven-character user ID",
         "ABC1234",
         "abcd1234",
         {"ASCII netのユーザーIDは８文字で入力してください。", "TOVからの説明", ui::Icon::Exclamation}},
        {"the user ID",
         "ABC12345",
         "ABC12345",
         {"パスワードは安易に設定せずに、他人に予想できないものにしましょう。", "TOVからの指示",
          ui::Icon::Exclamation}},
        {"a hyphen",
         "ABC12345",
         "abc-1234",
         {"パスワードには半角英数字のみを指定してください。", "TOVからの文句", ui::Icon::Exclamation}},
        {"full-width letters",
         "ABC12345",
         "ａｂｃｄ１２３４",
         {"パスワードには半角英数字のみを指定してください。", "TOVからの文句", ui::Icon::Exclamation}},
        {"digits only",
         "ABC12345",
         "12345678",
         {"パスワードには最低１文字は数字以外の文字を使用してください。", "TOVからの指摘", ui::Icon::Exclamation}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's message, which would spoil the count.
        host.clearMessages();
        EXPECT_FALSE(enter(c.userId, c.password));
        // Stops the test on a wrong count, since the next line reads the first element.
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0], c.message);
        // Neither value may be stored, even where the other field was good.
        EXPECT_TRUE(app.settings.password.empty());
        EXPECT_TRUE(app.settings.userid.empty());
    }
}

TEST_F(PasswordWindowTest, TakesTheUserIdAndThePasswordWhichTheNextSaveKeeps) {
    EXPECT_TRUE(enter("ABC12345", "abcd1234"));
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(app.settings.userid, "ABC12345");
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the password on a failure.
    EXPECT_TRUE(app.settings.password == "abcd1234");
    EXPECT_NE(ini().find("userid=ABC12345\r\n"), std::string::npos);
    EXPECT_NE(ini().find("password=\r\n"), std::string::npos) << "saved before the password was taken";
    save();
    EXPECT_EQ(ini().find("abcd1234"), std::string::npos) << "never in the clear";
}

TEST_F(PasswordWindowTest, AKnownUserIdCannotBeChanged) {
    app.settings.userid = "ABC12345";
    app.settings.pastpassword = "1997-03-01";
    Window window(app);
    // run returns how the window closed, so the script has to close it.
    EXPECT_EQ(run<Window>(window,
                          [](Window& w) {
                              EXPECT_FALSE(w.txtuserid.enabled());
                              EXPECT_EQ(w.txtuserid.text(), "ABC12345");
                              EXPECT_TRUE(w.txtpassword.masked());
                              EXPECT_EQ(w.lbldate.caption(), "1997-03-01");
                              w.swcan.click();
                          }),
              ui::Closed::Cancelled);
}

}  // namespace
}  // namespace profile
