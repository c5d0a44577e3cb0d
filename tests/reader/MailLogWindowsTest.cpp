// The windows of received mail: the log chooser and the mail list of a log.
#include "reader/MailLogWindows.h"

#include <gtest/gtest.h>

#include "outbox/MailViewer.h"
#include "outbox/MailWindow.h"
#include "outbox/OutboxSandbox.h"
#include "support/ServiceExamples.h"

namespace reader {
namespace {

using outbox::MailViewer;
using outbox::MailWindow;
using testsupport::Crlf;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

// A capture of two mails between two menu prompts. Each mail opens with its "Mail n/2" line, then
// the sender, date and subject lines, then a one-line body. The senders, subjects and bodies
// differ, so a check can tell which mail a window shows.
const Lines kListing = {"MENU>> mail",
                        "Mail 1/2 From: QLB00001",
                        "From: QLB00001 (さくら)  To: QLB12345 (ひろし)",
                        "Date: 04/13/97 22:10",
                        "Subject: モデムの件",
                        "本文一",
                        "Mail 2/2 From: QLB00003",
                        "From: QLB00003 (みどり)  To: QLB12345 (ひろし)",
                        "Date: 04/14/97 21:05",
                        "Subject: オフ会の件",
                        "本文二",
                        "",
                        "MENU>> "};

class MailLogWindowsTest : public testsupport::OutboxSandbox {};

// The files are written out of order, with one that is no log. The chooser turns %97-03.log into
// 97年03月, sorts the months, puts ascmail.log last under its own label, leaves notes.txt out and
// starts on the last entry.
TEST_F(MailLogWindowsTest, LogChooserListsTheMonthsAndTheLatest) {
    writeFiles({{"tov/mail/%97-04.log", ""},
                {"tov/mail/%97-03.log", ""},
                {"tov/mail/ascmail.log", ""},
                {"tov/mail/notes.txt", ""}});
    MailLogChooser w(app);
    w.load(host);
    EXPECT_EQ(w.list.items(), (Lines{"97年03月", "97年04月", "最新のアクセス結果"}));
    EXPECT_EQ(w.list.listIndex(), 2);
    w.list.setListIndex(1);
    w.list.doubleClick();
    // The list holds labels only, so this checks that entry 1, 97年04月, leads back to the full path
    // of its file. The double click confirms and closes in one step.
    EXPECT_EQ(w.chosenLog(), data("mail/%97-04.log"));
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    EXPECT_FALSE(w.isOpen());
}

// With nothing to select, swset raises a message and leaves the window open, so swcan is still
// needed to end it.
TEST_F(MailLogWindowsTest, LogChooserWithoutLogs) {
    MailLogChooser w(app);
    w.load(host);
    EXPECT_EQ(w.list.count(), 0);
    w.swset.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"何か履歴を選択して下さい。", "TOVからの要請", Icon::Exclamation}}));
    EXPECT_TRUE(w.isOpen());
    w.swcan.click();
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
}

// The log is never written here. The window reports that and closes while loading, so the host
// counts no window as opened and no script is needed.
TEST_F(MailLogWindowsTest, MailListOfAMissingLogCloses) {
    MailListWindow w(app, data("mail/%97-04.log"));
    host.showModal(w);
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"電子メールが存在していません。", "TOVからの報告", Icon::Exclamation}}));
    EXPECT_TRUE(host.opened().empty());
}

// Three windows are nested here: the double click shows the viewer, whose script opens the reply,
// whose script cancels. Control then returns to the list, which is still usable for the last
// check.
TEST_F(MailLogWindowsTest, MailListShowsTheViewerAndTheReply) {
    writeFiles({{"tov/mail/%97-04.log", Crlf(kListing)}});
    MailListWindow w(app, data("mail/%97-04.log"));
    w.load(host);
    ASSERT_EQ(w.emaillist.count(), 2);
    EXPECT_EQ(w.emaillist.item(1), "QLB00003(みどり)  オフ会の件");
    // The list starts on the last mail, index 1 of two, so the double click opens the mail from
    // QLB00003.
    EXPECT_EQ(w.emaillist.listIndex(), 1);
    host.onWindow("mailshow", [](ui::Window& window) {
        auto& viewer = dynamic_cast<MailViewer&>(window);
        EXPECT_EQ(viewer.netid.caption(), "QLB00003");
        EXPECT_EQ(viewer.handle.caption(), "みどり");
        // The caption keeps the space that follows "Subject:", while the list entry above shows
        // the subject without it.
        EXPECT_EQ(viewer.ttlcmnt.caption(), " オフ会の件") << "the subject as the header gives it";
        EXPECT_NE(viewer.mailtxt.text().find("本文二"), std::string::npos);
        EXPECT_EQ(viewer.mailtxt.keyPress('a'), 0) << "the body ignores every key";
        EXPECT_TRUE(viewer.swmailback.enabled());
        EXPECT_FALSE(viewer.swmailnext.enabled());
        viewer.swmailback.click();
        EXPECT_EQ(viewer.netid.caption(), "QLB00001");
        EXPECT_FALSE(viewer.swmailback.enabled());
        EXPECT_TRUE(viewer.swmailnext.enabled());
        // The reply goes to the mail the viewer shows now. After the step back that is QLB00001,
        // although the list was opened on QLB00003.
        viewer.swmailupdate.click();
    });
    host.onWindow("mailmake", [](ui::Window& window) {
        auto& mail = dynamic_cast<MailWindow&>(window);
        EXPECT_EQ(mail.netid.caption(), "QLB00001");
        EXPECT_EQ(mail.handle.caption(), "さくら");
        // "Re:" is put straight before the subject with its leading space, which gives "Re:
        // モデムの件".
        EXPECT_EQ(mail.ttlcmnt.text(), "Re: モデムの件");
        mail.swmailcan.click();
    });
    w.emaillist.doubleClick();
    EXPECT_EQ(host.opened(), (Lines{"mailshow", "mailmake"}));
    // Index -1 clears the selection. The comparison with a single message also shows that the
    // earlier steps raised none.
    w.emaillist.setListIndex(-1);
    w.swemailsel.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"メールが選択されていません。", "TOVからの指摘", Icon::Question}}));
}

TEST_F(MailLogWindowsTest, TheViewerAndTheReplyOfEveryFormGoToItsSender) {
    writeFiles({{"tov/mail/%97-04.log", Crlf(testsupport::DocumentedExamples().at("mail-other-forms"))}});
    MailListWindow w(app, data("mail/%97-04.log"));
    w.load(host);
    EXPECT_EQ(w.emaillist.items(),
              (Lines{"QLM00007(会員7)  連絡その2", "ASCIINET(ASCII net)  受け付けできませんでした"}));
    const struct {
        int index;
        const char *id, *handle, *title;
    } cases[] = {{0, "QLM00007", "会員7", " 連絡その2"}, {1, "ASCIINET", "ASCII net", " 受け付けできませんでした"}};
    // Both scripts are registered again for each case and hold c by reference. That works because
    // swemailsel runs them before the iteration ends.
    for (const auto& c : cases) {
        host.onWindow("mailshow", [&](ui::Window& window) {
            auto& viewer = dynamic_cast<MailViewer&>(window);
            EXPECT_EQ(viewer.netid.caption(), c.id);
            EXPECT_EQ(viewer.handle.caption(), c.handle);
            EXPECT_EQ(viewer.ttlcmnt.caption(), c.title);
            viewer.swmailupdate.click();
        });
        host.onWindow("mailmake", [&](ui::Window& window) {
            auto& mail = dynamic_cast<MailWindow&>(window);
            EXPECT_EQ(mail.netid.caption(), c.id);
            EXPECT_EQ(mail.handle.caption(), c.handle);
            EXPECT_EQ(mail.ttlcmnt.text(), std::string("Re:") + c.title);
            mail.swmailcan.click();
        });
        w.emaillist.setListIndex(c.index);
        w.swemailsel.click();
    }
    EXPECT_EQ(host.opened(), (Lines{"mailshow", "mailmake", "mailshow", "mailmake"}));
}

// The chooser's script confirms without picking anything, which works because the only log is
// already selected. The count is copied to listed, since the list window is out of reach once
// ReadReceivedMail returns.
TEST_F(MailLogWindowsTest, ReadingReceivedMailOpensTheListOfTheChosenLog) {
    writeFiles({{"tov/mail/%97-04.log", Crlf(kListing)}});
    host.onWindow("mailhistory", [](ui::Window& w) { w.find("swset")->click(); });
    int listed = 0;
    host.onWindow("mailsel", [&](ui::Window& w) {
        listed = static_cast<ui::ListBox*>(w.find("emaillist"))->count();
        w.cancel();
    });
    ReadReceivedMail(app);
    EXPECT_EQ(host.opened(), (Lines{"mailhistory", "mailsel"}));
    EXPECT_EQ(listed, 2);
}

}  // namespace
}  // namespace reader
