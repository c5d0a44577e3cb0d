// The composition windows and the lists of what waits to be sent, driven as the user would.
#include <gtest/gtest.h>

#include "OutboxSandbox.h"
#include "common/Cp932.h"
#include "common/Path.h"
#include "outbox/BaseNoteComposeWindow.h"
#include "outbox/MailWindow.h"
#include "outbox/ResponseWindow.h"
#include "outbox/UnsentWindows.h"
#include "settings/Settings.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using testsupport::FileTexts;
using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

// New responses are stored with this line after their text; changing a stored one must not add it
// a second time.
constexpr const char* kAdvert = "              Presented by Quillbay ver1.00";
// Title of the boxes that refuse a text. The warning about a second mail to the same person has
// another title.
constexpr const char* kAdvice = "TOVからのおせっかい";

class ComposeWindowsTest : public testsupport::OutboxSandbox {
protected:
    // The greeting is a handle, "さん、" and one of these texts. A response takes the user's own
    // handle, giving "はなこさん、こんにちは"; a mail takes the addressee's.
    ComposeWindowsTest() {
        app.settings.userid = "QLB00009";
        app.settings.hndl = "はなこ";
        app.settings.headerres = "こんにちは";
        app.settings.headermail = "お元気ですか";
    }
    // Opens the window, runs `act` inside it and returns the messages shown.
    template <class W>
    std::vector<Message> run(W& window, const std::function<void(W&)>& act) {
        // The action is registered under the window's name before showModal, which runs it once
        // the window is up. It has to close the window itself, by confirming or cancelling. The
        // messages returned are all those since the last clearMessages. Callers name W, because it
        // cannot be deduced from a lambda.
        host.onWindow(window.name(), [&](ui::Window&) { act(window); });
        host.showModal(window);
        return host.messages();
    }
};

TEST_F(ComposeWindowsTest, BaseNoteRefusesBlankTitleAndBodyAndStaysOpen) {
    BaseNoteComposeWindow w(app, "FPC", "パソコン通信");
    const auto messages = run<BaseNoteComposeWindow>(w, [](BaseNoteComposeWindow& w) {
        EXPECT_EQ(w.basetitle.caption(), "パソコン通信(FPC)");
        // Title and body are spoiled one at a time, so each click gives a single message. Blanks
        // count as nothing in the title, and so do blanks and line ends in the body.
        w.ttltxt.setText("   ");
        w.basetxt.setText("本文");
        w.swbaseok.click();
        w.ttltxt.setText("題名");
        w.basetxt.setText(" \r\n");
        w.swbaseok.click();
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.basetxt.text(), " \r\n") << "the text stays as typed";
        // Neither refusal closed the window, so it must be cancelled here for the modal call to
        // end.
        w.swbasecan.click();
    });
    EXPECT_EQ(messages,
              (std::vector<Message>{{"ベースノートにタイトルがないのは不適切です。", kAdvice, Icon::Exclamation},
                                    {"内容がないよう", kAdvice, Icon::Exclamation}}));
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
    EXPECT_EQ(files(), FileTexts{}) << "nothing written";
}

// The message for a character Shift-JIS cannot hold, at its place.
Message Unwritable(const std::string& character, const std::string& place) {
    // The character comes with an open parenthesis that this text closes after the place, as in
    // "「鷗」(U+9DD7, タイトルの2文字目)は...".
    return {character + place + ")はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。",
            kAdvice, Icon::Exclamation};
}

TEST_F(ComposeWindowsTest, ACharacterShiftJisCannotHoldIsRefusedWithItsPlace) {
    const Message ougai = Unwritable("「鷗」(U+9DD7", ", タイトルの2文字目");
    // Lines and characters are counted from 1, and a character beyond U+FFFF counts once: in "二行𠮷"
    // the last one is the third.
    const Message yoshi = Unwritable("「𠮷」(U+20BB7", ", 本文の2行目、3文字目");
    const Message heart = Unwritable("「♥」(U+2665", ", 本文の1行目、4文字目");
    const Message smile = Unwritable("「😀」(U+1F600", ", タイトルの3文字目");
    {
        BaseNoteComposeWindow w(app, "FPC", "パソコン通信");
        EXPECT_EQ(run<BaseNoteComposeWindow>(w,
                                             [](BaseNoteComposeWindow& w) {
                                                 w.ttltxt.setText("森鷗外");
                                                 w.basetxt.setText("本文");
                                                 w.swbaseok.click();
                                                 w.ttltxt.setText("題名");
                                                 w.basetxt.setText("一行目\r\n二行𠮷");
                                                 w.swbaseok.click();
                                                 EXPECT_TRUE(w.isOpen());
                                                 EXPECT_EQ(w.basetxt.text(), "一行目\r\n二行𠮷") << "as typed";
                                                 w.swbasecan.click();
                                             }),
                  (std::vector<Message>{ougai, yoshi}));
    }
    // The host keeps its messages from one window to the next, so they are cleared to let each
    // block compare only its own.
    host.clearMessages();
    {
        // A response has no title box, so only the body can be refused and the place names a line
        // in it.
        ResponseWindow w(app, ResponseInputs{"FPC", "元の題", "", "", ResponseOrder{"FPC", 12, "元の題"}, ""});
        EXPECT_EQ(run<ResponseWindow>(w,
                                      [](ResponseWindow& w) {
                                          w.restxt1.setText("大好き♥です");
                                          w.swresok.click();
                                          EXPECT_TRUE(w.isOpen());
                                          w.swrescan.click();
                                      }),
                  std::vector<Message>{heart});
    }
    host.clearMessages();
    {
        MailWindow w(app, MailInputs{"QLB00001 ", "山田", "", std::nullopt});
        EXPECT_EQ(run<MailWindow>(w,
                                  [](MailWindow& w) {
                                      w.ttlcmnt.setText("件名😀");
                                      w.mailtxt.setText("本文");
                                      w.swmailupdate.click();
                                      EXPECT_TRUE(w.isOpen());
                                      w.swmailcan.click();
                                  }),
                  std::vector<Message>{smile});
    }
    // The check must come before any file is written; otherwise a refused text could leave a body
    // file that no queue entry names.
    EXPECT_EQ(files(), FileTexts{}) << "nothing queued";
}

TEST_F(ComposeWindowsTest, BaseNoteWithAnAttachedResponse) {
    // Clicking swresmake opens this window from within the base note's, so its handler has to be
    // in place before the click.
    host.onWindow("resmake", [](ui::Window& window) {
        auto& res = dynamic_cast<ResponseWindow&>(window);
        EXPECT_EQ(res.resforum.caption(), "パソコン通信(FPC)");
        // The response answers a note not yet sent, so its heading shows the title with the user's
        // own id and handle where a stored note has a number.
        EXPECT_EQ(res.restitle.caption(), "題名 QLB00009(はなこ)");
        EXPECT_EQ(res.resttl.caption(), "QLB00009(はなこ) 1997-04-15");
        EXPECT_EQ(res.restxt1.text(), "") << "no addressee, no greeting";
        res.restxt1.setText("返事");
        res.swresok.click();
    });
    BaseNoteComposeWindow w(app, "FPC", "パソコン通信");
    // Loaded without showModal, the window can be driven straight from the test, with no handler
    // of its own.
    w.load(host);
    w.ttltxt.setText("題名");
    w.basetxt.setText("本文");
    w.cmntchk.setChecked(true);
    w.swresmake.click();
    EXPECT_FALSE(w.swresmake.enabled()) << "one response per base note";
    EXPECT_EQ(w.attachedResponse(), "res1.txt");
    w.swbaseok.click();
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    // Confirming the response only wrote its body file. The base note's confirmation then queues
    // both in one upload line and one record, which name base1.txt and res1.txt together.
    EXPECT_EQ(files(), (FileTexts{{"tov/comment/res1.txt", Crlf({"返事", kAdvert})},
                                  {"tov/comment/base1.txt", Crlf({"本文"})},
                                  {"tov/upload.txt", Crlf({R"(FPC,B,Y,"題名",base1.txt,res1.txt)"})},
                                  {"tov/comment.dat",
                                   Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-15","base1.txt","res1.txt")"})}}));
}

TEST_F(ComposeWindowsTest, CancellingTheBaseNoteKeepsTheAttachedResponseUnqueued) {
    host.onWindow("resmake", [](ui::Window& window) {
        auto& res = dynamic_cast<ResponseWindow&>(window);
        res.restxt1.setText("返事");
        res.swresok.click();
    });
    BaseNoteComposeWindow w(app, "FPC", "パソコン通信");
    w.load(host);
    w.swresmake.click();
    w.swbasecan.click();
    EXPECT_EQ(w.closedAs(), ui::Closed::Cancelled);
    // The response was written when its own window was confirmed, so cancelling the base note
    // leaves the file but makes no queue line and no record.
    EXPECT_EQ(files(), (FileTexts{{"tov/comment/res1.txt", Crlf({"返事", kAdvert})}}));
    // The number stays used up, so the next response gets res2.txt and does not overwrite the file
    // left behind.
    EXPECT_EQ(app.settings.rescount, 2);
}

TEST_F(ComposeWindowsTest, TitleBoxesTakeNoCommaAndFormatReplacesTheBody) {
    app.settings.limitline = 4;
    BaseNoteComposeWindow base(app, "FPC", "パソコン通信");
    MailWindow mail(app, MailInputs{"QLB00001", "山田", "", std::nullopt});
    for (ui::TextBox* title : {&base.ttltxt, &mail.ttlcmnt}) {
        // A key handler that returns 0 swallows the key. Commas separate the fields in upload.txt
        // and comment.dat.
        EXPECT_EQ(title->keyPress(','), 0) << title->name();
        EXPECT_EQ(title->keyPress('a'), 'a') << title->name();
    }
    base.basetxt.setText("abcdef\r\n\r\nあいう");
    base.swseikei.click();
    // The limit counts columns, two for a full-width character: "abcdef" breaks after four letters
    // and "あいう" after two characters. The empty line disappears, and the last line gets a line
    // end.
    EXPECT_EQ(base.basetxt.text(), "abcd\r\nef\r\nあい\r\nう\r\n");
    EXPECT_EQ(mail.swseikei.name(), "swseikei");
}

TEST_F(ComposeWindowsTest, ResponseFromTheMainWindowGreetsTheUserAndIsQueued) {
    host.onWindow("resmake", [](ui::Window& window) {
        auto& res = dynamic_cast<ResponseWindow&>(window);
        EXPECT_EQ(res.resforum.caption(), "パソコン通信(FPC)");
        EXPECT_EQ(res.restitle.caption(), "Note12 元の題");
        EXPECT_EQ(res.restxt1.text(), "はなこさん、こんにちは");
        // The greeting is replaced by blanks to bring about the refusal, whose wording differs a
        // little from the base note's.
        res.restxt1.setText("  ");
        res.swresok.click();
        EXPECT_TRUE(res.isOpen());
        res.restxt1.setText("返事");
        res.swresok.click();
    });
    OpenResponse(app, "FPC", "パソコン通信", 12, "元の題");
    EXPECT_EQ(host.messages(), (std::vector<Message>{{"内容がないようです。", kAdvice, Icon::Exclamation}}));
    // The refused click used up no number, so the file is still res1.txt. The upload line refers
    // to note 12 by number and has no title; the title is kept in the record alone.
    EXPECT_EQ(files(),
              (FileTexts{{"tov/comment/res1.txt", Crlf({"返事", kAdvert})},
                         {"tov/upload.txt", Crlf({"FPC,R,12,res1.txt"})},
                         {"tov/comment.dat", Crlf({R"("FPC","RES","元の題",12,"NOUP"," ","res1.txt"," ")"})}}));
}

TEST_F(ComposeWindowsTest, MailRefusesBlanksAndWarnsOfAnotherUnsentMail) {
    // Only QLB00001 is marked as having an unsent mail, so the warning must name that one and pass
    // over QLB00002.
    writeFiles({{"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")", R"("QLB00002","鈴木","none")"})}});
    MailWindow w(app, MailInputs{"QLB00001 QLB00002 ", "山田", "Re:件名", std::nullopt});
    const auto messages = run<MailWindow>(w, [](MailWindow& w) {
        EXPECT_EQ(w.netid.caption(), "QLB00001 QLB00002 ");
        EXPECT_EQ(w.handle.caption(), "山田");
        // Without a preset opening the box starts with the greeting, made from the handle given to
        // the window.
        EXPECT_EQ(w.mailtxt.text(), "山田さん、お元気ですか");
        w.ttlcmnt.setText(" ");
        w.swmailupdate.click();
        w.ttlcmnt.setText("Re:件名");
        w.mailtxt.setText("");
        w.swmailupdate.click();
        EXPECT_TRUE(w.isOpen());
        w.mailtxt.setText("本文");
        w.swmailupdate.click();
    });
    // The third message is a warning, not a refusal: the mail is queued all the same and the
    // window closes as confirmed.
    EXPECT_EQ(messages, (std::vector<Message>{
                            {"電子メールにタイトルがないのは不適切です。", kAdvice, Icon::Exclamation},
                            {"内容がないよう", kAdvice, Icon::Exclamation},
                            {"QLB00001に対する複数のメールが存在しています。", "TOVからの報告", Icon::Question}}));
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.closedAs(), ui::Closed::Confirmed);
    // A queued mail takes three lines: the addressees, the subject and the name of the body file.
    // The addressees are written as the caption shows them, with the blank after the last one.
    EXPECT_EQ(files().at("tov/sendmail.txt"), Crlf({"QLB00001 QLB00002 ", "Re:件名", "mail1.txt"}));
}

TEST_F(ComposeWindowsTest, MailWithAPresetOpening) {
    MailWindow w(app, MailInputs{"QLB00001", "サポート係", "", "サポート係さん、"});
    w.load(host);
    // A preset opening takes the place of the whole greeting, so the text from headermail does not
    // appear.
    EXPECT_EQ(w.mailtxt.text(), "サポート係さん、");
}

class UnsentWindowsTest : public ComposeWindowsTest {
protected:
    // Sets up a queue with history: one base note with a response attached, one response and one
    // mail are waiting, while a third note ("updt") and a second mail ("send") are done. The done
    // ones stand only in comment.dat and email.dat, with no queue line and no body file, so a list
    // that showed them would be wrong.
    void writeQueue() {
        writeFiles({{"tov/comment.dat", Crlf({R"("FPC","BASE","題名",0,"noup","1997-04-01","base1.txt","res1.txt")",
                                              R"("FPC","RES","元の題",1234,"NOUP"," ","res2.txt"," ")",
                                              R"("FPC","RES","済み",3,"updt","1997-04-02","res3.txt"," ")"})},
                    {"tov/upload.txt", Crlf({R"(FPC,B,N,"題名",base1.txt,res1.txt)", "FPC,R,1234,res2.txt"})},
                    {"tov/comment/base1.txt", Crlf({"本文", "二行目"})},
                    {"tov/comment/res1.txt", Crlf({"添付"})},
                    {"tov/comment/res2.txt", Crlf({"返事"})},
                    {"tov/email.dat", Crlf({R"("QLB00001","mail1.txt","件名","nosend","1997-04-01")",
                                            R"("QLB00002","mail2.txt","済み","send","1997-04-02")"})},
                    {"tov/sendmail.txt", Crlf({"QLB00001 ", "件名", "mail1.txt"})},
                    {"tov/comment/mail1.txt", Crlf({"手紙"})},
                    {"tov/userid.dat", Crlf({R"("QLB00001","山田","nosend")"})}});
    }
};

TEST_F(UnsentWindowsTest, ListsTellWhenNothingWaitsOrTheFileIsMissing) {
    const struct {
        FileTexts files;
        Message notes, mails;
    } cases[] = {
        {{},
         {"発言の履歴ファイルが存在していません。", "TOVからの補足説明", Icon::Information},
         {"電子メールの履歴ファイルが存在していません。", "TOVからの補足説明", Icon::Information}},
        {{{"tov/comment.dat", Crlf({R"("FPC","RES","済み",3,"updt","1997-04-02","res3.txt"," ")"})},
          {"tov/email.dat", Crlf({R"("QLB00002","mail2.txt","済み","rcv","1997-04-02")"})}},
         {"現在、未送信の発言は存在していません。", "TOVからの報告", Icon::Information},
         {"現在、未送信の電子メールは存在していません。", "TOVからの報告", Icon::Information}},
    };
    // The order of the cases matters: the first needs the history files to be missing, and the
    // second writes them into the same sandbox.
    for (const auto& c : cases) {
        writeFiles(c.files);
        host.clearMessages();
        UnsentNotesWindow notes(app);
        notes.load(host);
        UnsentMailsWindow mails(app);
        mails.load(host);
        EXPECT_EQ(host.messages(), (std::vector<Message>{c.notes, c.mails}));
        EXPECT_EQ(notes.filelist.count() + mails.mailfilelist.count(), 0);
        // Both lists are empty, so nothing can be selected. Each of the four buttons must answer
        // with a message instead of acting on an entry.
        host.clearMessages();
        notes.sweditrepl.click();
        notes.sweditdelt.click();
        mails.swmailsel.click();
        mails.swmaildelt.click();
        const Message noNote{"何も発言が選択されていません。", "TOVから事実の宣告", Icon::Exclamation};
        const Message noMail{"何も電子メールが選択されていません。", "TOVから事実の宣告", Icon::Exclamation};
        EXPECT_EQ(host.messages(), (std::vector<Message>{noNote, noNote, noMail, noMail}));
    }
}

TEST_F(UnsentWindowsTest, ChangingABaseNoteRewritesItsBodyOnly) {
    writeQueue();
    const FileTexts before = files();
    UnsentNotesWindow w(app);
    w.load(host);
    // The finished note is left out. A note number shows only its last three digits, so 1234
    // appears as 234, and a base note has blanks in that place.
    EXPECT_EQ(w.filelist.items(), (Lines{"FPC ﾍﾞｰｽﾉｰﾄ     題名", "FPC ﾚｽﾎﾟﾝｽ 234 元の題"}));
    // Loading selects the first entry, which is why the double click below opens the base note
    // without a selection being made.
    EXPECT_EQ(w.filelist.listIndex(), 0);
    host.onWindow("baserepl", [](ui::Window& window) {
        auto& base = dynamic_cast<BaseNoteComposeWindow&>(window);
        EXPECT_EQ(base.caption(), "ベースノートの変更");
        EXPECT_EQ(base.ttltxt.text(), "題名");
        // The line end after the last line of the file is not shown; saving writes it back.
        EXPECT_EQ(base.basetxt.text(), "本文\r\n二行目");
        EXPECT_EQ(base.swresmake.caption(), "ﾚｽﾎﾟﾝｽ変更(&R)");
        EXPECT_TRUE(base.swresmake.enabled());
        // The response's window opens and closes within this click, so its refusal comes before
        // the base note's in the messages.
        base.swresmake.click();
        base.basetxt.setText("");
        base.swbaseok.click();
        base.basetxt.setText("新しい本文");
        base.swbaseok.click();
    });
    host.onWindow("resrepl", [](ui::Window& window) {
        auto& res = dynamic_cast<ResponseWindow&>(window);
        EXPECT_EQ(res.resforum.caption(), "FPC");
        EXPECT_EQ(res.restxt1.text(), "添付");
        res.restxt1.setText("\r\n");
        res.swresok.click();
        res.restxt1.setText("新しい添付");
        res.swresok.click();
    });
    w.filelist.doubleClick();
    EXPECT_EQ(host.messages(), (std::vector<Message>{{"内容がないようです。", kAdvice, Icon::Exclamation},
                                                     {"内容がないよう", kAdvice, Icon::Exclamation}}));
    // Starting from the files as they were and replacing two bodies shows that the rest stays
    // untouched: the upload line, the records and the other texts.
    FileTexts expected = before;
    expected["tov/comment/base1.txt"] = Crlf({"新しい本文"});
    expected["tov/comment/res1.txt"] = Crlf({"新しい添付"});
    EXPECT_EQ(files(), expected) << "no footer again, no record changed";
}

TEST_F(UnsentWindowsTest, AChangeKeepsTheCodesReadAndRefusesWhatShiftJisCannotHold) {
    writeQueue();
    // The body holds 髙 as 0xEEE0: a change that keeps it writes it back as it was.
    writeFile(common::JoinPath(root(), "tov/comment/base1.txt"), "\xEE\xE0\x8B\xB4\r\n");
    // Taken after the body was replaced, so the later comparison starts from the file with the
    // special code.
    FileTexts expected = files();
    UnsentNotesWindow w(app);
    w.load(host);
    host.onWindow("baserepl", [](ui::Window& window) {
        auto& base = dynamic_cast<BaseNoteComposeWindow&>(window);
        base.basetxt.setText(base.basetxt.text() + "\r\n鷗");
        base.swbaseok.click();
        EXPECT_TRUE(base.isOpen());
        // The size is in UTF-8 bytes, so this cuts exactly the refused character and puts a
        // writable one in its place. The first line stays as the window read it.
        base.basetxt.setText(base.basetxt.text().substr(0, base.basetxt.text().size() - std::string("鷗").size()) +
                             "様");
        base.swbaseok.click();
    });
    w.filelist.doubleClick();
    EXPECT_EQ(host.messages(), std::vector<Message>{Unwritable("「鷗」(U+9DD7", ", 本文の2行目、1文字目")});
    // Only the second line is new, 様 as 0x976C with its line end; the first keeps its four bytes.
    expected["tov/comment/base1.txt"] = common::DecodeCp932("\xEE\xE0\x8B\xB4\r\n\x97\x6C\r\n");
    EXPECT_EQ(files(), expected);
    // CP932 has 髙 at two codes, 0xEEE0 and 0xFBFC. The raw bytes show which one was written back.
    EXPECT_EQ(readFile(common::JoinPath(root(), "tov/comment/base1.txt")), "\xEE\xE0\x8B\xB4\r\n\x97\x6C\r\n");
}

// The last field of the record names the attached response. When it is empty there is nothing to
// change, and the button does not offer to write a new one.
TEST_F(UnsentWindowsTest, ABaseNoteWithoutAttachmentCannotChangeAResponse) {
    BaseNoteComposeWindow w(app, OutgoingNoteRecord{"FPC", "BASE", "題", 0, "noup", "1997-04-01", "base1.txt", ""});
    EXPECT_FALSE(w.swresmake.enabled());
}

TEST_F(UnsentWindowsTest, DeletingRebuildsTheList) {
    writeQueue();
    UnsentNotesWindow w(app);
    w.load(host);
    // Entry 1 is the response to note 1234, so the base note must remain in the list and in the
    // upload file.
    w.filelist.setListIndex(1);
    w.sweditdelt.click();
    EXPECT_EQ(w.filelist.items(), Lines{"FPC ﾍﾞｰｽﾉｰﾄ     題名"});
    // The file is written anew from its fields, so the title kept in it loses the quotation marks
    // it had before.
    EXPECT_EQ(files().at("tov/upload.txt"), Crlf({"FPC,B,N,題名,base1.txt,res1.txt"}));
}

TEST_F(UnsentWindowsTest, ChangingAndDeletingAMail) {
    writeQueue();
    UnsentMailsWindow w(app);
    w.load(host);
    EXPECT_EQ(w.mailfilelist.items(), Lines{"QLB00001 件名"});
    host.onWindow("mailrepl", [](ui::Window& window) {
        auto& mail = dynamic_cast<MailWindow&>(window);
        // The button's name depends on how the window was opened: "seseikei" when changing a
        // stored mail, "swseikei" when writing a new one. The addressee's handle is hidden here
        // too.
        EXPECT_EQ(mail.swseikei.name(), "seseikei");
        EXPECT_FALSE(mail.handle.visible());
        EXPECT_EQ(mail.netid.caption(), "QLB00001");
        EXPECT_EQ(mail.ttlcmnt.text(), "件名");
        EXPECT_EQ(mail.mailtxt.text(), "手紙");
        // A change is held to the same rule as a new mail: a blank text is refused, and the window
        // stays open for the second try.
        mail.mailtxt.setText(" ");
        mail.swmailupdate.click();
        mail.mailtxt.setText("新しい手紙");
        mail.swmailupdate.click();
    });
    w.swmailsel.click();
    EXPECT_EQ(host.messages(), (std::vector<Message>{{"内容がないよう", kAdvice, Icon::Exclamation}}));
    EXPECT_EQ(files().at("tov/comment/mail1.txt"), Crlf({"新しい手紙"}));
    // The entry is still selected after the change, so it can be deleted at once.
    w.swmaildelt.click();
    EXPECT_EQ(w.mailfilelist.count(), 0);
    // With its last mail gone, the send file is removed, not left empty.
    EXPECT_EQ(files().count("tov/sendmail.txt"), 0u);
}

}  // namespace
}  // namespace outbox
