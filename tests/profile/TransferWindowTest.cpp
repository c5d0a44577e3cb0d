/*
 * Checks what TransferWindow puts into the upload folder and when, with the connection replaced by
 * a function of the fixture. That function counts its calls and notes whether the password file
 * exists at that moment and with which permissions. The window must prepare the folder before it
 * connects, clear out files that are not to be sent, and remove the password file afterwards
 * whether or not the start succeeded. The tests then look at the folder, the settings and the
 * messages.
 */
#include "profile/TransferWindow.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "ProfileSandbox.h"
#include "common/Path.h"
#include "profile/ProfileFiles.h"
#include "support/System.h"

namespace profile {
namespace {

using ui::Icon;
using ui::Message;
using Messages = std::vector<Message>;

class TransferWindowTest : public profiletest::ProfileSandbox {
protected:
    TransferWindowTest() {
        app.settings.password = "abcd1234";
        // Takes the place of a real connection. The password file exists only around this call, so
        // it has to be looked at here and not after send() returns.
        app.open.connect = [this](settings::App&, const ui::Message& failure) {
            ++connections;
            duringConnection = common::FileExists(upload("password.txt"));
            if (common::FileExists(upload("password.txt"))) {
                struct stat st {};
                ::stat(upload("password.txt").c_str(), &st);
                // Keeps the nine permission bits and drops the file type that st_mode also holds.
                passwordMode = st.st_mode & 0777;
            }
            // A failed start shows the message the window handed over, so a test can count it.
            if (!startSucceeds) host.message(failure.text, failure.title, failure.icon);
            return startSucceeds;
        };
    }
    std::string upload(const std::string& name) const { return common::JoinPath(uploadDir(), name); }
    void writeOwnProfile() {
        for (const std::string& file : OwnProfileFiles(app)) common::WriteLines(file, {"内容"});
    }
    // Ticks the boxes and presses 接続; true when the window closed.
    bool send(bool password, bool profile) {
        bool closed = false;
        TransferWindow w(app);
        run<TransferWindow>(w, [&](TransferWindow& t) {
            t.chkpassword.setChecked(password);
            t.chkprof.setChecked(profile);
            t.SWACCESS.click();
            // Read before the cancel below, which would close the window in any case.
            closed = !t.isOpen();
            if (!closed) t.swcan.click();
        });
        return closed;
    }

    int connections = 0;
    bool duringConnection = false;
    // Stays 0 when no password file was seen, so a missing file cannot pass for mode 0600.
    unsigned passwordMode = 0;
    // A test sets this to false before send() to make the connection fail.
    bool startSucceeds = true;
};

TEST_F(TransferWindowTest, RefusesWithoutABoxOrWithoutAProfile) {
    const Message noBox{"プロフィールかパスワードの送信をチェックしてください。", "TOVからの文句", Icon::Exclamation};
    const Message noProfile{"プロフィール情報の登録がされていません。", "TOVからの文句", Icon::Exclamation};
    EXPECT_FALSE(send(false, false));
    EXPECT_EQ(host.messages(), Messages{noBox});
    // One of the three files alone does not count as a registered profile.
    common::WriteLines(ProfilePath(app), {"a"});
    host.clearMessages();
    EXPECT_FALSE(send(false, true));
    EXPECT_EQ(host.messages(), Messages{noProfile}) << "two of the three files are missing";
    // Covers both refusals: nothing was connected and, below, nothing was prepared for upload.
    EXPECT_EQ(connections, 0);
    EXPECT_FALSE(common::FileExists(upload("env.txt")));
    EXPECT_FALSE(common::FileExists(upload("proffile.txt")));
}

TEST_F(TransferWindowTest, SendsThePasswordOwnerOnlyAndOnlyDuringTheConnection) {
    // A copy from an earlier transfer, which would go along with the password if it stayed.
    common::WriteLines(upload("proffile.txt"), {"old copy"});
    EXPECT_TRUE(send(true, false));
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(duringConnection);
    // The mode means something only where the system keeps such bits; 0600 lets the owner read and
    // write and nobody else.
    if (testsupport::HasPermissionBits()) {
        EXPECT_EQ(passwordMode, 0600u);
    }
    EXPECT_FALSE(common::FileExists(upload("password.txt")));
    EXPECT_FALSE(common::FileExists(upload("proffile.txt"))) << "the profile was not to be sent";
    EXPECT_EQ(common::ReadLines(upload("env.txt")), common::Lines{"environment change"});
    EXPECT_EQ(app.settings.pastpassword, kToday);
    // The date must be in the file as well, so that it outlasts the program.
    const common::Lines ini = common::ReadLines(app.iniPath());
    EXPECT_NE(std::find(ini.begin(), ini.end(), std::string("pastpassword=") + kToday), ini.end());
}

TEST_F(TransferWindowTest, SendsTheProfileCopies) {
    writeOwnProfile();
    // Must be gone before the connection starts, not merely after it, which duringConnection
    // shows.
    common::WriteLines(upload("password.txt"), {"left over"});
    EXPECT_TRUE(send(false, true));
    EXPECT_FALSE(duringConnection) << "the password was not to be sent";
    for (const char* name : {"proffile.txt", "profshow.txt", "selfprof.txt"}) {
        EXPECT_EQ(common::ReadLines(upload(name)), common::Lines{"内容"}) << name;
    }
    // The date records password changes, so sending a profile leaves it empty.
    EXPECT_EQ(app.settings.pastpassword, "");
}

TEST_F(TransferWindowTest, AFailedStartLeavesNoPasswordAndNoDate) {
    startSucceeds = false;
    // The window closes even though the start fails; the failure shows in the message and in the
    // missing date.
    EXPECT_TRUE(send(true, false));
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_FALSE(common::FileExists(upload("password.txt")));
    EXPECT_EQ(app.settings.pastpassword, "");
}

TEST_F(TransferWindowTest, TheNextStartRemovesALeftPassword) {
    // Imitates a run that ended before it could remove the file itself.
    common::WriteLines(upload("password.txt"), {"abcd1234"});
    RemoveLeftPasswordFile(app);
    EXPECT_FALSE(common::FileExists(upload("password.txt")));
}

}  // namespace
}  // namespace profile
