// The windows of sent mail and of the user-ID table.
#include <gtest/gtest.h>

#include "OutboxSandbox.h"
#include "outbox/MailViewer.h"
#include "outbox/MailWindow.h"
#include "outbox/SentMailWindow.h"
#include "outbox/UserIdWindows.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using testsupport::FileTexts;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

// Drives the mail and user-ID windows through a scripted host. The cases put the files they need
// under tov/, load a window, click its controls and compare the rows, messages and files that
// result. A window that opens from another one is handled by a callback given to host.onWindow,
// which has to be registered before the click that opens it. Messages pile up in host.messages(),
// so a case that looks at one step alone clears them first. Two derived fixtures supply the data:
// a mail history, and a user table of a chosen length.
class MailWindowsTest : public testsupport::OutboxSandbox {};

class SentMailTest : public MailWindowsTest {
protected:
    // The history has two gaps: mail4.txt has a record but no body file, and QLB00003 has a mail
    // but no line in the user table.
    void writeHistory() {
        writeFiles({{"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","一","nosend","1997-04-01")",
                                            R"("QLB00002 QLB00001","mail2.txt","二","send","1997-04-02")",
                                            R"("QLB00003","mail3.txt","三","rcv","1997-04-03")",
                                            R"("QLB00004","mail4.txt","四","rcv","1997-04-04")"})},
                    {"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")", R"("QLB00002","鈴木","send")"})},
                    {"tov/comment/mail1.txt", Crlf({"手紙一", "二行目"})},
                    {"tov/comment/mail2.txt", Crlf({"手紙二"})},
                    {"tov/comment/mail3.txt", Crlf({"手紙三"})}});
    }
};

TEST_F(SentMailTest, HistoryWithTheFilterAndWithoutBodyFiles) {
    writeHistory();
    SentMailWindow w(app, "sendmailsel");
    w.load(host);
    EXPECT_EQ(w.caption(), "送信電子メールの選択");
    EXPECT_EQ(w.grdmaillist.header(), (Lines{"送信日", "ﾕｰｻﾞｰID", "ハンドル", "タイトル", "状況"}));
    ASSERT_EQ(w.grdmaillist.rowCount(), 3) << "mail4.txt is gone";
    EXPECT_EQ(w.grdmaillist.row(0), (Lines{"1997-04-01", "QLB00001", "山田", "一", "未送信"}));
    EXPECT_EQ(w.grdmaillist.row(1), (Lines{"1997-04-02", "QLB00002 QLB00001", "山田", "二", "送信済"}))
        << "the first user of the table among the recipients";
    // QLB00003 is not in userid.dat, so the handle column falls back to 該当なし instead of dropping
    // the row.
    EXPECT_EQ(w.grdmaillist.row(2), (Lines{"1997-04-03", "QLB00003", "該当なし", "三", "受領済"}));
    EXPECT_EQ(w.grdmaillist.selectedRow(), 0);
    // The button toggles the filter. The first click hides the rcv mail, taking 3 rows to 2
    // (nosend and send stay); the second click below brings it back.
    w.swmijuryo.click();
    EXPECT_EQ(w.grdmaillist.rowCount(), 2);
    EXPECT_TRUE(w.unopenedOnly());
    host.onWindow("mailshow", [](ui::Window& window) {
        auto& viewer = dynamic_cast<MailViewer&>(window);
        EXPECT_EQ(viewer.netid.caption(), "QLB00002 QLB00001");
        EXPECT_EQ(viewer.mailtxt.text(), "手紙二");
        viewer.swmailcan.click();
    });
    // The hidden row was the last one, so index 1 is still mail2.txt with or without the filter.
    w.grdmaillist.setSelectedRow(1);
    w.grdmaillist.doubleClick();
    EXPECT_EQ(host.opened(), Lines{"mailshow"});
    w.swmijuryo.click();
    EXPECT_EQ(w.grdmaillist.rowCount(), 3);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(SentMailTest, MissingOrEmptyHistory) {
    const Message missing{"電子メールが存在していません。", "TOVからの報告", Icon::Exclamation};
    const Message noHistory{"電子メール送信履歴が有りません。", "TOVからの文句", Icon::Information};
    const Message empty{"ログファイルにASCII netと思えるメール内容がありませんでした。", "TOVからの報告",
                        Icon::Exclamation};
    const Message noRows{"有効な送信電子メール履歴がありません。", "TOVからの指摘", Icon::Information};
    // With no email.dat, load gives two messages in this order: the file is missing, then there is
    // no history. The window name passed in selects the caption, but the messages are the mail
    // ones for this name too.
    SentMailWindow none(app, "sendcmntsel");
    none.load(host);
    EXPECT_EQ(none.caption(), "送信発言の選択");
    EXPECT_EQ(host.messages(), (std::vector<Message>{missing, noHistory}));
    host.clearMessages();
    // An email.dat that exists but is empty takes another path than a missing one and gives a
    // different pair of messages. The click without a row then adds a third to the same list.
    writeFiles({{"tov/email.dat", ""}});
    SentMailWindow blank(app, "sendmailsel");
    blank.load(host);
    blank.swemailsel.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{empty, noRows, {"メールが選択されていません。", "TOVからの指摘", Icon::Question}}));
}

class UserIdWindowsTest : public MailWindowsTest {
protected:
    void writeUsers(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) {
            // Adding 100 and dropping the first digit pads to two places: 7 gives "107", then
            // "07", so the ID is QLB00007. IDs are distinct up to a count of 99; 100 would give
            // "00".
            const std::string digits = std::to_string(100 + i).substr(1);
            text += "\"QLB000" + digits + "\",\"人" + digits + "\",\"none\"\r\n";
        }
        writeFiles({{"tov/userid.dat", text}});
    }
    // Enters the ID and handle in useridinsertfrm when 追加 opens it.
    void enter(const std::string& id, const std::string& handle) {
        // The ID and handle are captured by value because the callback runs at a later click, when
        // the references passed to enter may no longer be valid.
        host.onWindow("useridinsertfrm", [id, handle](ui::Window& window) {
            auto& entry = dynamic_cast<UserIdEntryWindow&>(window);
            EXPECT_EQ(entry.txtuserid.text(), "net");
            entry.txtuserid.setText(id);
            entry.txtusername.setText(handle);
            entry.swokuser.click();
            // A refused entry keeps its window open, so it is cancelled here; an accepted one has
            // already closed itself.
            if (entry.isOpen()) entry.swcanuser.click();
        });
    }
};

TEST_F(UserIdWindowsTest, ListsTheTableWithStateLabels) {
    // The first state is in capitals and must still get the label of nosend.
    writeFiles({{"tov/userid.dat", Crlf({R"("QLB00001","山田","NOSEND")", R"("QLB00002","鈴木","send")",
                                         R"("QLB00003","佐藤","rcv")", R"("QLB00004","高橋","none")"})}});
    UserIdTableWindow w(app);
    w.load(host);
    EXPECT_EQ(w.userlist.items(), (Lines{"QLB00001(山田) 未送信", "QLB00002(鈴木) 送信済", "QLB00003(佐藤) 受領済",
                                         "QLB00004(高橋) なし"}));
    EXPECT_TRUE(w.userlist.multiSelect());
}

TEST_F(UserIdWindowsTest, MissingTable) {
    UserIdChooser w(app);
    w.load(host);
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{
                  {"フォーラム情報の登録を行っていません。ユーザーID情報は、フォーラムの登録後に行われます。",
                   "TOVからの言訳", Icon::Exclamation}}));
}

TEST_F(UserIdWindowsTest, ProfileButtonsOpenTheViewerOfTheFirstSelectedUser) {
    writeUsers(3);
    std::vector<std::string> opened;
    // Replaces the hook that shows a profile, so that the case records which user was asked for.
    app.open.profile = [&](context::App&, const std::string& id, const std::string& handle) {
        opened.push_back(id + " " + handle);
    };
    UserIdTableWindow table(app);
    table.load(host);
    UserIdChooser chooser(app);
    chooser.load(host);
    // Both windows go through the same steps. A click with nothing selected only reports; with
    // rows 1 and 2 selected, row 1 alone is opened, which is QLB00002 because rows count from 0.
    for (auto [list, button] : {std::pair{&table.userlist, &table.swprofile}, {&chooser.userlist, &chooser.swprof}}) {
        host.clearMessages();
        button->click();
        EXPECT_EQ(host.messages(),
                  (std::vector<Message>{{"ユーザーIDが選択されていません。", "TOVからの文句", Icon::Exclamation}}));
        list->setSelected(1, true);
        list->setSelected(2, true);
        button->click();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"QLB00002 人02", "QLB00002 人02"}));
}

TEST_F(UserIdWindowsTest, AddingRefusesBadAndKnownIds) {
    writeUsers(1);
    UserIdTableWindow w(app);
    w.load(host);
    const Message badId{"ユーザーIDが不正です。", "TOVからの文句", Icon::Exclamation};
    // One character too few, one too many, lower-case letters, and a path that has the right
    // length of eight but the wrong characters.
    for (const char* id : {"QLB1234", "QLB123456", "qlb00002", "../../ab"}) {
        host.clearMessages();
        enter(id, "誰か");
        w.swinsert.click();
        EXPECT_EQ(host.messages(), std::vector<Message>{badId}) << id;
    }
    host.clearMessages();
    // The ID is acceptable here, so the refusal comes from the handle alone.
    enter("QLB00088", "\"引用\"");
    w.swinsert.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"ハンドルに「\"」は使えません。", "TOVからの文句", Icon::Exclamation}}))
        << "the table could not store it";
    host.clearMessages();
    // The handle differs from the stored one: the ID by itself makes the entry a duplicate.
    enter("QLB00001", "別人");
    w.swinsert.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"既にあるユーザーIDです。", "TOVからの文句", Icon::Exclamation}}));
    enter("QLB00077", "新人");
    w.swinsert.click();
    // The original user and the new one are all there is, so none of the refused entries left a
    // trace in the list; the next check shows the same for the file.
    EXPECT_EQ(w.userlist.items(), (Lines{"QLB00001(人01) なし", "QLB00077(新人) なし"}));
    EXPECT_EQ(files().at("tov/userid.dat"), Crlf({R"("QLB00001","人01","none")", R"("QLB00077","新人","none")"}));
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled) << "the entry confirmed inside is not the table's result";
}

TEST_F(UserIdWindowsTest, RemovingTheSelectedUsers) {
    writeUsers(3);
    UserIdTableWindow w(app);
    w.load(host);
    w.swdelt.click();
    // Rows 0 and 2 are not adjacent, so removing the first shifts the second. The user between
    // them must be the one that stays.
    w.userlist.setSelected(0, true);
    w.userlist.setSelected(2, true);
    w.swdelt.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"ユーザーIDが選択されていません。", "TOVからの文句", Icon::Exclamation},
                                    {" 2ユーザーを削除しました。", "TOVからの報告", Icon::Exclamation}}));
    EXPECT_EQ(w.userlist.items(), Lines{"QLB00002(人02) なし"});
    EXPECT_EQ(files().at("tov/userid.dat"), Crlf({R"("QLB00002","人02","none")"}));
}

TEST_F(UserIdWindowsTest, ChoosingAtMostSixteenRecipients) {
    // One user more than the limit of 16, so selecting all of them is refused and dropping one is
    // enough to pass.
    writeUsers(17);
    UserIdChooser w(app);
    w.load(host);
    w.swusersel.click();
    for (int i = 0; i < 17; ++i) w.userlist.setSelected(i, true);
    w.swusersel.click();
    EXPECT_EQ(
        host.messages(),
        (std::vector<Message>{{"ユーザーIDが選択されていません。", "TOVからの文句", Icon::Exclamation},
                              {"同時に送信できるユーザーID数は16までです。", "TOVからのお願い", Icon::Exclamation}}));
    // Neither refusal closes the window, so the selection can be corrected and confirmed again.
    EXPECT_TRUE(w.isOpen());
    w.userlist.setSelected(0, false);
    w.swusersel.click();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    // Each recipient takes nine characters, an eight-character ID and a blank after it, the last
    // one included: 16 * 9 = 144.
    EXPECT_EQ(w.recipients().size(), 16u * 9);
    EXPECT_TRUE(w.recipients().starts_with("QLB00002 QLB00003 "));
    // The handle is that of the last selected user, not the first.
    EXPECT_EQ(w.handle(), "人17");
}

TEST_F(UserIdWindowsTest, NewMailGoesToTheChosenUsers) {
    writeUsers(2);
    // WriteMail opens the chooser and then the editor before it returns, so both callbacks must be
    // registered ahead of the call.
    host.onWindow("useridsel", [](ui::Window& window) {
        auto& chooser = dynamic_cast<UserIdChooser&>(window);
        chooser.userlist.setSelected(0, true);
        chooser.userlist.setSelected(1, true);
        chooser.swusersel.click();
    });
    std::string recipients, handle;
    host.onWindow("mailmake", [&](ui::Window& window) {
        auto& mail = dynamic_cast<MailWindow&>(window);
        // The captions are copied out while the editor exists; the checks run after WriteMail has
        // returned.
        recipients = mail.netid.caption();
        handle = mail.handle.caption();
        EXPECT_EQ(mail.ttlcmnt.text(), "");
        mail.swmailcan.click();
    });
    WriteMail(app);
    EXPECT_EQ(recipients, "QLB00001 QLB00002 ");
    EXPECT_EQ(handle, "人02");
}

}  // namespace
}  // namespace outbox
