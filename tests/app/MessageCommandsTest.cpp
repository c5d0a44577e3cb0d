// The main window's commands that write, change and read messages, and the
// unsent count that follows them.
#include <gtest/gtest.h>

#include "app/AppSandbox.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "outbox/BaseNoteComposeWindow.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "outbox/UnsentWindows.h"
#include "settings/Settings.h"
#include "ui/ListControls.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

// Runs the main window's message commands one by one against a small store with a single forum,
// FPC. The fixture loads the settings, writes the forum record and opens the window; a test then
// adds the files it needs, scripts the windows a command will open, and clicks the command.
// Results are read from the order in which windows were opened, the queue files and the caption
// with the unsent count. Cancelling the forum chooser is what ends the commands that write notes
// and responses.
class MessageCommandsTest : public testsupport::AppSandbox {
protected:
    // `window` is constructed before this body runs, but it is opened only at the end, when the
    // openers, the settings and the forum record are in place.
    MessageCommandsTest() {
        ConnectOpeners(app);
        context::LoadSettings(app);
        common::WriteLines(app.dataPath("forum.dat"), {R"("FPC","パソコン通信","always","none","none")"});
        host.open(window);
    }
    // The forum chooser picks the forum `times` times, then is cancelled.
    void chooseForum(int times) {
        // With `times` at 2, the first and second openings choose the forum and the third cancels.
        // The count is never reset, so a test calls this once.
        host.onWindow("FRMSET", [this, times](ui::Window& chooser) {
            if (m_chosen++ < times) {
                static_cast<ui::ListBox*>(chooser.find("FORUMLISTSEL"))->setListIndex(0);
                chooser.find("swsetfrm")->click();
            } else {
                chooser.find("swfrmsetcan")->click();
            }
        });
    }

    MainWindow window{app};

private:
    // Starts at 0 for each test, because the framework builds a new fixture every time.
    int m_chosen = 0;
};

TEST_F(MessageCommandsTest, BaseNotesRepeatUntilTheForumChooserIsCancelled) {
    chooseForum(2);
    int written = 0;
    host.onWindow("basemake", [&](ui::Window& w) {
        // Casting to a reference throws if another kind of window opens under this name, which
        // fails the test.
        auto& base = dynamic_cast<outbox::BaseNoteComposeWindow&>(w);
        EXPECT_EQ(base.basetitle.caption(), "パソコン通信(FPC)");
        base.ttltxt.setText("題" + std::to_string(++written));
        base.basetxt.setText("本文");
        base.swbaseok.click();
    });
    window.MENUMAKEBASE.click();
    // The chooser returns after every note written, so two notes make three openings of it.
    EXPECT_EQ(host.opened(), (Lines{"FRMSET", "basemake", "FRMSET", "basemake", "FRMSET"}));
    EXPECT_EQ(window.lblcount.caption(), "未送信数　2 発言 / 0 電子メール");
}

TEST_F(MessageCommandsTest, ResponsesGoThroughTheBaseNoteChooser) {
    // The store holds one base note, number 12. That number has to travel through the chooser and
    // the response window into the queue line FPC,R,12,res1.txt.
    common::WriteLines(app.dataPath("FPC.dat"), {R"("パソコン通信","basemakeok")", R"(12,"元の題","none","QLB00007")"});
    chooseForum(1);
    // With one note listed, the chooser is confirmed without selecting a row.
    host.onWindow("baseselmk", [](ui::Window& chooser) { chooser.find("SWNOTEOK")->click(); });
    host.onWindow("resmake", [](ui::Window& w) {
        auto& res = dynamic_cast<outbox::ResponseWindow&>(w);
        res.restxt1.setText("返事");
        res.swresok.click();
    });
    window.MENUMAKERES.click();
    EXPECT_EQ(host.opened(), (Lines{"FRMSET", "baseselmk", "resmake", "FRMSET"}));
    EXPECT_EQ(common::ReadLines(app.dataPath("upload.txt")), Lines{"FPC,R,12,res1.txt"});
    EXPECT_EQ(window.lblcount.caption(), "未送信数　1 発言 / 0 電子メール");
}

TEST_F(MessageCommandsTest, DeletingAQueuedPostLowersTheCount) {
    // A queued post stands in two files, and both records name res1.txt and number 12.
    common::WriteLines(app.dataPath("comment.dat"), {R"("FPC","RES","題",12,"NOUP"," ","res1.txt"," ")"});
    common::WriteLines(app.dataPath("upload.txt"), {"FPC,R,12,res1.txt"});
    // The files were written after the window opened, so it has to be activated to count them.
    // After the deletion the command itself updates the caption.
    window.activate();
    EXPECT_EQ(window.lblcount.caption(), "未送信数　1 発言 / 0 電子メール");
    host.onWindow("editfilesellect", [](ui::Window& w) {
        w.find("sweditdelt")->click();
        w.close();
    });
    window.menueditcmnt.click();
    EXPECT_EQ(window.lblcount.caption(), "未送信数　なし");
}

TEST_F(MessageCommandsTest, MailToSupportIsAddressedAndGreeted) {
    // The list of users is empty, so the support handle expected below cannot come from it.
    common::WriteLines(app.dataPath("userid.dat"), {});
    host.onWindow("mailmake", [this](ui::Window& w) {
        auto& mail = dynamic_cast<outbox::MailWindow&>(w);
        EXPECT_EQ(mail.netid.caption(), app.settings.supportid);
        EXPECT_EQ(mail.handle.caption(), "サポート係");
        EXPECT_EQ(mail.mailtxt.text(), "サポート係さん、");
        mail.ttlcmnt.setText("質問");
        mail.mailtxt.setText("サポート係さん、教えてください。");
        mail.swmailupdate.click();
    });
    window.menuslimemail.click();
    EXPECT_EQ(window.lblcount.caption(), "未送信数　0 発言 / 1 電子メール");
}

TEST_F(MessageCommandsTest, ReadingCommandsOpenTheirWindows) {
    const struct {
        std::function<void()> click;
        const char* opened;
    } cases[] = {
        {[this] { window.MENUMBRO.click(); }, "mailhistory"},
        {[this] { window.Image6.click(); }, "mailhistory"},
        {[this] { window.menusendmail.click(); }, "sendmailsel"},
        {[this] { window.menuowncommentview.click(); }, "sendcmntsel"},
        {[this] { window.menuuserid.click(); }, "useridupdt"},
        {[this] { window.MENUMEDIT.click(); }, "useridsel"},
        {[this] { window.menumailedit.click(); }, "maileditfrm"},
    };
    // Each window is cancelled at once. Comparing the number of openings before and after proves
    // that a click opens exactly one window, even when two commands in a row open the same one.
    for (const auto& c : cases) {
        host.onWindow(c.opened, [](ui::Window& w) { w.cancel(); });
        const std::size_t before = host.opened().size();
        c.click();
        ASSERT_EQ(host.opened().size(), before + 1) << c.opened;
        EXPECT_EQ(host.opened().back(), c.opened);
    }
}

}  // namespace
}  // namespace app
