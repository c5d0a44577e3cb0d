/*
 * Drives the queue, outbox and mail commands as a user would, with argument lists, a body file or
 * standard input, and checks exit status, printed text, shown messages and the files left behind.
 * Queued items are followed from the body file to the upload lists and the outbox records, and
 * back out again through a delete. Refused commands are checked by comparing the program directory
 * before and after. Some failures are told on the error stream and others as a message of the
 * host, so tests look at both.
 */
#include "app/OutboxCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/AppSandbox.h"
#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "store/BaseNoteList.h"
#include "platform/FileLock.h"
#include "store/ForumRegistry.h"
#include "support/PermissionsEnforced.h"
#include "terminal/Terminal.h"
#include "support/System.h"

namespace app {
namespace {

using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Gives each test a registered forum FPC with base note 12, two known user IDs and a body file.
// The output streams are members and keep their text from one command to the next, so a test that
// compares them after several commands has to clear them in between.
class OutboxCommandsTest : public testsupport::AppSandbox {
protected:
    OutboxCommandsTest() {
        fs::create_directories(data("comment"));
        store::RegisterForumFromLog(app, "FPC", "Mac の広場");
        // The title 元の題 is what a response to note 12 is expected to show and record, though the
        // command is given the number alone.
        store::AddBaseNoteEntry(app, "FPC", 12, "元の題", "", "QLB00001");
        common::WriteLines(data("userid.dat"), {R"("QLB00001","山田","none")", R"("QLB00002","鈴木","none")"});
        // The body has bare line feeds, which lets a test see that queueing turns them into CR LF.
        body = writeBody("body.txt", "一行目\n二行目\n");
    }

    std::string data(const std::string& name) const { return common::JoinPath(programDir(), name); }
    std::string writeBody(const std::string& name, const std::string& utf8) const {
        const std::string path = common::JoinPath(root(), name);
        writeFile(path, utf8);
        return path;
    }
    // Every file of the program directory but the settings backup, as bytes.
    std::map<std::string, std::string> programFiles() const {
        // Keyed by path, so comparing two of these maps shows a file that was added or removed as
        // well as one whose bytes changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(programDir())) {
            if (entry.is_regular_file() && entry.path().filename() != "quillbay.old")
                files[entry.path().string()] = readFile(entry.path().string());
        }
        return files;
    }
    int queue(const Args& args, const std::string& input = "") {
        std::istringstream in(input);
        return RunQueue(app, args, in, out, err);
    }
    Lines lines(const std::string& name) const { return common::ReadLines(data(name)); }

    std::string body;
    std::ostringstream out, err;
};

TEST_F(OutboxCommandsTest, QueuesABaseNoteWithItsResponse) {
    const std::string response = writeBody("res.txt", "返事\r\n");
    EXPECT_EQ(queue({"queue", "base", "FPC", "題名", body, "--no-comments", "--response", response}), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        "base1.txt: FPC のベースノート「題名」(レスポンス res1.txt を添えて)を送信待ちにしました。次の巡回(quillbay patrol)で送ります。\n");
    EXPECT_EQ(lines("upload.txt"), Lines{R"(FPC,B,Y,"題名",base1.txt,res1.txt)"});
    EXPECT_EQ(lines("comment.dat"), Lines{R"("FPC","BASE","題名",0,"noup","1997-04-15","base1.txt","res1.txt")"});
    // Compared as bytes: the UTF-8 text has become code page 932 and each line feed CR LF.
    EXPECT_EQ(readFile(data("comment/base1.txt")), common::EncodeCp932("一行目\r\n二行目\r\n"));
    // The response file already had CR LF, and its line ends are not doubled. A signature line
    // follows the text, while the base note's body above has none.
    EXPECT_EQ(common::ReadLines(data("comment/res1.txt")),
              (Lines{"返事", "              Presented by Quillbay ver1.00"}));
}

TEST_F(OutboxCommandsTest, QueuesAResponseFromStandardInput) {
    // A body given as - is read from the input stream, here the second argument of the helper.
    EXPECT_EQ(queue({"queue", "res", "FPC", "12", "-"}, "返事です\n"), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        "res1.txt: FPC のベースノート 12「元の題」へのレスポンスを送信待ちにしました。次の巡回(quillbay patrol)で送ります。\n");
    EXPECT_EQ(lines("upload.txt"), Lines{"FPC,R,12,res1.txt"});
    EXPECT_EQ(lines("comment.dat"), Lines{R"("FPC","RES","元の題",12,"NOUP"," ","res1.txt"," ")"});
    // The first line is enough here; the line added after the text is covered by the test before.
    EXPECT_EQ(common::ReadLines(data("comment/res1.txt")).front(), "返事です");
}

TEST_F(OutboxCommandsTest, QueuesAMailAndListsAndDeletesWhatWaits) {
    std::ostringstream listing;
    EXPECT_EQ(RunOutbox(app, {"outbox"}, listing, err), 0);
    EXPECT_EQ(listing.str(), "送信待ちのものはありません。\n");

    EXPECT_EQ(queue({"queue", "mail", "QLB00001 QLB00002", "件名", body}), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        "mail1.txt: QLB00001 QLB00002 へのメール「件名」を送信待ちにしました。次の巡回(quillbay patrol)で送ります。\n");
    // A mail takes three lines: the recipients with a blank after each, the title, and the name of
    // the body file.
    EXPECT_EQ(lines("sendmail.txt"), (Lines{"QLB00001 QLB00002 ", "件名", "mail1.txt"}));
    const std::string response = writeBody("res.txt", "返事\n");
    // Base note and mail are numbered apart, so this becomes base1.txt with res1.txt although
    // mail1.txt is already waiting.
    EXPECT_EQ(queue({"queue", "base", "FPC", "題名", body, "--response", response}), 0);

    listing.str("");
    EXPECT_EQ(RunOutbox(app, {"outbox"}, listing, err), 0);
    EXPECT_EQ(listing.str(),
              "base\tFPC\t題名\tbase1.txt\n"
              "res\tFPC\t題名(ベースノートに添えて)\tres1.txt\n"
              "mail\tQLB00001 QLB00002\t件名\tmail1.txt\n");

    // The response goes with its base note.
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "res1.txt"}, out, err), 1);
    EXPECT_EQ(
        err.str(),
        "res1.txt: FPC のベースノート「題名」に添えたレスポンスです。ベースノートと一緒に quillbay outbox delete base1.txt で削除します。\n");
    // Drops the lines the two queue commands printed, so that the comparison below sees the
    // deletes alone.
    out.str("");
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "mail1.txt"}, out, err), 0);
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "base1.txt"}, out, err), 0);
    EXPECT_EQ(out.str(),
              "mail1.txt: QLB00001 QLB00002 へのメール「件名」を送信待ちから削除しました。\n"
              "base1.txt: FPC のベースノート「題名」を送信待ちから削除しました。\n");
    // Once its last item is deleted, an upload list is removed and not left behind empty.
    EXPECT_FALSE(common::FileExists(data("sendmail.txt")));
    EXPECT_FALSE(common::FileExists(data("upload.txt")));
    EXPECT_EQ(lines("userid.dat"), (Lines{R"("QLB00001","山田","none")", R"("QLB00002","鈴木","nosend")"}));

    // A second delete finds nothing and fails with 1. The reason is shown as a message of the
    // host, not written to the error stream as for the attached response.
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "base1.txt"}, out, err), 1);
    EXPECT_EQ(host.messages().back().text, "削除対象のデータが発見できませんでした。処理を中止します。");
}

// A delete changes the outbox records and every upload list together: when one
// of them cannot be changed (here the copy an unfinished patrol left in the
// upload directory, unreadable), none is, so the item still waits and the
// delete can be run again, instead of leaving the outbox while still being sent.
TEST_F(OutboxCommandsTest, ADeleteThatCannotReachEveryCopyChangesNothing) {
    ASSERT_EQ(queue({"queue", "base", "FPC", "題名", body}), 0);
    ASSERT_EQ(queue({"queue", "mail", "QLB00001", "件名", body}), 0);
    // One copy for each kind of list, so that both the base note and the mail meet an obstacle of
    // their own.
    const std::vector<std::string> copies = {common::JoinPath(app.settings.uploaddir, "upload.txt"),
                                             common::JoinPath(app.settings.uploaddir, "sendmail.txt")};
    fs::copy_file(data("upload.txt"), copies[0]);
    fs::copy_file(data("sendmail.txt"), copies[1]);
    // Taken once the items wait and before the copies are shut, so it holds the state both failed
    // deletes must leave.
    const auto before = programFiles();
    for (const std::string& copy : copies) fs::permissions(copy, fs::perms::none);
    {
        // Permission bits do not bind root, and the throw expected below needs them to hold while
        // the deletes run.
        testsupport::PermissionsEnforced enforced;
        for (const char* bodyFile : {"base1.txt", "mail1.txt"}) {
            // The failure comes out as an exception and not as status 1, which the other refused
            // deletes return.
            EXPECT_THROW(RunOutbox(app, {"outbox", "delete", bodyFile}, out, err), common::FileError) << bodyFile;
            EXPECT_TRUE(programFiles() == before) << bodyFile << ": an outbox file changed";
        }
    }
    // With the copies readable again the same commands succeed, which shows that the failed
    // attempts left nothing half done that blocks a retry.
    for (const std::string& copy : copies) fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "base1.txt"}, out, err), 0);
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "mail1.txt"}, out, err), 0);
    // Each copy held a single item, so the delete removes the copy itself, as it does with the
    // list in the program directory.
    for (const std::string& copy : copies) EXPECT_FALSE(common::FileExists(copy)) << copy;
    EXPECT_FALSE(common::FileExists(data("upload.txt")));
    EXPECT_FALSE(common::FileExists(data("sendmail.txt")));
}

// While a terminal is connected (it holds tov.txt) it may be posting what waits:
// a delete then is refused, and nothing changes.
TEST_F(OutboxCommandsTest, NoDeleteWhileTheTerminalIsConnected) {
    ASSERT_EQ(queue({"queue", "base", "FPC", "題名", body}), 0);
    const auto before = programFiles();
    platform::FileLock connected = platform::FileLock::OnFile(terminal::ConnectionMarkerPath(app));
    // Without the lock the delete would go through, and the checks below would fail for a reason
    // that has nothing to do with the refusal.
    ASSERT_TRUE(connected.held());
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "base1.txt"}, out, err), 1);
    EXPECT_EQ(
        err.str(),
        "base1.txt: 秀termがASCII netに接続して送信しているところなので、削除しませんでした。接続が終わってから、もう一度削除してください。\n");
    EXPECT_TRUE(programFiles() == before);
    // Takes the marker away, after which the same delete is accepted.
    connected.removeFile();
    EXPECT_EQ(RunOutbox(app, {"outbox", "delete", "base1.txt"}, out, err), 0);
}

// One refused command with all it may say. An empty error or message means that nothing is
// expected there, and the loop checks that too. Status 1 is a command that was understood and
// turned down, status 2 a wrong command line answered with the usage.
struct RefusalCase {
    const char* name;
    Args args;
    int status;
    std::string error;    // what stderr says
    std::string message;  // the message shown, if any
};

TEST_F(OutboxCommandsTest, RefusedCommandsLeaveEveryOutboxFileAsItWas) {
    // Puts an item in the outbox first, so that there are records a refused command could damage.
    ASSERT_EQ(queue({"queue", "mail", "QLB00001", "前の件", body}), 0);
    const std::string euro = writeBody("euro.txt", "一行目\r\n価格€です\r\n");
    const std::string blank = writeBody("blank.txt", "  \n\n");
    const std::string noise = writeBody("noise.txt", "a\xff");
    const std::string locked = writeBody("locked.txt", "本文\n");
    // Has to stay alive until the loop is done, since the case of the unreadable body file depends
    // on it.
    const testsupport::FileHeldShut held(locked, false);
    // One more than the 16 allowed. The IDs are all well formed and differ, so the number alone is
    // the reason for the refusal.
    const std::string seventeen =
        "QLB00001 QLB00002 QLB00003 QLB00004 QLB00005 QLB00006 QLB00007 QLB00008 "
        "QLB00009 QLB00010 QLB00011 QLB00012 QLB00013 QLB00014 QLB00015 QLB00016 QLB00017";
    // Positions count characters, not bytes: in the recipients QLB00001 takes 1 to 8, the blank 9
    // and QLB0000 10 to 16, so the emoji is the 17th. A line break in a mail title must be refused
    // because sendmail.txt keeps three lines a mail; with 件名, CR LF and QLB00002 as the title, the
    // second part would stand where the body file's name belongs and shift what follows.
    const RefusalCase cases[] = {
        {"a character Shift-JIS cannot hold",
         {"queue", "base", "FPC", "題", euro},
         1,
         euro +
             ": 2行目、3文字目の「€」(U+20AC)はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。\n",
         ""},
        {"in the response of a base note",
         {"queue", "base", "FPC", "題", body, "--response", euro},
         1,
         euro +
             ": 2行目、3文字目の「€」(U+20AC)はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。\n",
         ""},
        {"bytes that are no UTF-8",
         {"queue", "mail", "QLB00001", "題", noise},
         1,
         noise +
             ": 1行目、2文字目にUTF-8として読めないバイトがあります。本文のファイルはUTF-8で書きます。何も登録していません。\n",
         ""},
        {"a title Shift-JIS cannot hold",
         {"queue", "base", "FPC", "森鷗外", body},
         1,
         "",
         "「鷗」(U+9DD7, タイトルの2文字目)はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。"},
        {"a mail title Shift-JIS cannot hold",
         {"queue", "mail", "QLB00001", "♥", body},
         1,
         "",
         "「♥」(U+2665, タイトルの1文字目)はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。"},
        {"a recipient Shift-JIS cannot hold",
         {"queue", "mail", "QLB00001 QLB0000😀", "題", body},
         1,
         "",
         "「😀」(U+1F600, 宛先の17文字目)はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。"},
        {"a blank body", {"queue", "res", "FPC", "12", blank}, 1, "", "内容がないようです。"},
        {"a blank response of a base note",
         {"queue", "base", "FPC", "題", body, "--response", blank},
         1,
         "",
         "内容がないようです。"},
        {"a title of blanks",
         {"queue", "base", "FPC", "  ", body},
         1,
         "",
         "ベースノートにタイトルがないのは不適切です。"},
        {"a title with a comma",
         {"queue", "base", "FPC", "題,名", body},
         1,
         "題,名: タイトルにコンマ(,)は使えません。何も登録していません。\n",
         ""},
        {"a mail title with a comma",
         {"queue", "mail", "QLB00001", "a,b", body},
         1,
         "a,b: タイトルにコンマ(,)は使えません。何も登録していません。\n",
         ""},
        {"a title with a line break",
         {"queue", "base", "FPC", "題\n二行目", body},
         1,
         "題\n二行目: タイトルに改行は使えません。何も登録していません。\n",
         ""},
        {"a mail title with a line break",
         {"queue", "mail", "QLB00001", "件名\r\nQLB00002 ", body},
         1,
         "件名\r\nQLB00002 : タイトルに改行は使えません。何も登録していません。\n",
         ""},
        {"an unregistered forum",
         {"queue", "base", "NOSUCH", "題", body},
         1,
         "NOSUCH: 登録されていないフォーラムです。登録済みのフォーラムは quillbay forums で、登録は quillbay forums add NOSUCH で行います。\n",
         ""},
        {"a base note not in the store",
         {"queue", "res", "FPC", "13", body},
         1,
         "FPC: ベースノート 13 が保存されていません(quillbay view で番号を確かめられます)。何も登録していません。\n",
         ""},
        {"an ID of 7 characters", {"queue", "mail", "QLB0001 QLB00002", "題", body}, 1, "", "ユーザーIDが不正です。"},
        {"an ID in small letters", {"queue", "mail", "QLB00001 qlb00002", "題", body}, 1, "", "ユーザーIDが不正です。"},
        {"a path for an ID", {"queue", "mail", "../../ab", "題", body}, 1, "", "ユーザーIDが不正です。"},
        {"17 recipients",
         {"queue", "mail", seventeen, "題", body},
         1,
         "",
         "同時に送信できるユーザーID数は16までです。"},
        {"a missing body file",
         {"queue", "mail", "QLB00001", "題", "/no/such/file"},
         1,
         "/no/such/file: 本文のファイルがありません。何も登録していません。\n",
         ""},
        {"an unreadable body file",
         {"queue", "res", "FPC", "12", locked},
         1,
         locked + ": 本文のファイルを読めません。何も登録していません。\n",
         ""},
        {"a base note number that is no number",
         {"queue", "res", "FPC", "x1", body},
         2,
         "usage: quillbay queue res FORUM-ID BASE-NO BODY\n",
         ""},
        {"an unknown option",
         {"queue", "base", "FPC", "題", body, "--force"},
         2,
         "usage: quillbay queue base FORUM-ID TITLE BODY [--no-comments] [--response RESBODY]\n",
         ""},
        {"no kind", {"queue"}, 2, "usage: quillbay queue base|res|mail ...\n", ""},
    };
    const auto before = programFiles();
    // A refused command must not use up a number either. The three counters are added up, so a
    // step in one of them shows in the sum.
    const long long counters = app.settings.basecount + app.settings.rescount + app.settings.mailcount;
    const testsupport::PermissionsEnforced enforced;
    for (const RefusalCase& c : cases) {
        // Error text and messages are compared whole or from the front, so what the case before
        // left has to go first.
        err.str("");
        host.clearMessages();
        EXPECT_EQ(queue(c.args), c.status) << c.name;
        EXPECT_EQ(err.str(), c.error) << c.name;
        // The list may be empty, and front() of an empty list is undefined, so that case is
        // compared as an empty text.
        EXPECT_EQ(host.messages().empty() ? "" : host.messages().front().text, c.message) << c.name;
        // EXPECT_TRUE keeps a failure short; EXPECT_EQ would print the bytes of all the files.
        EXPECT_TRUE(programFiles() == before) << c.name << ": an outbox file changed";
    }
    EXPECT_EQ(app.settings.basecount + app.settings.rescount + app.settings.mailcount, counters);
}

TEST_F(OutboxCommandsTest, MailFilesANewCaptureAndListsTheLatestLog) {
    // The capture lies where the terminal leaves its logs. It holds one mail between its heading
    // line and the service's prompt.
    const std::string capture = common::JoinPath(logDir(), "ascmail.log");
    common::WriteLines(capture, {"Mail 1/1 From: QLB00001", "From: QLB00001 (さくら)  To: QLB12345 (ひろし)",
                                 "Date: 04/13/97 22:10", "Subject: モデムの件", "", "本文", "", "MENU>> "});
    // Without a path the command first files the waiting capture and then lists the log it went
    // into.
    EXPECT_EQ(RunMail(app, {"mail"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "QLB00001\tさくら\tモデムの件\t04/13/97 22:10\n");
    EXPECT_FALSE(common::FileExists(capture));
    // As many lines as the capture had, so filing lost none of them.
    EXPECT_EQ(common::ReadLines(data("mail/%97-04.log")).size(), 8u);
    // The record of new arrivals names ascmail.log in the mail directory, not the monthly log that
    // was just read.
    EXPECT_EQ(common::ReadLines(data("newrept.dat")), Lines{"\"mail\",\"" + data("mail/ascmail.log") + "\""});

    // Naming the monthly log reads it directly. The listing must match the first one, so it goes
    // to a stream of its own.
    std::ostringstream again;
    EXPECT_EQ(RunMail(app, {"mail", data("mail/%97-04.log")}, again, err), 0);
    EXPECT_EQ(again.str(), out.str());
}

// A log that is not there, or holds no mail, is named and fails.
TEST_F(OutboxCommandsTest, MailNamesALogWithoutMail) {
    // An existing file without any mail heading, as opposed to the path in the first case, where
    // there is no file.
    const std::string notMail = writeBody("hostname", "quillbay-host\n");
    const struct {
        std::string log, error, message;
    } cases[] = {
        {data("mail/none.log"), data("mail/none.log") + ": このファイルがありません。\n",
         "電子メールが存在していません。"},
        {notMail, notMail + ": メールが一つもありません。\n",
         "ログファイルにASCII netと思えるメール内容がありませんでした。"},
    };
    for (const auto& c : cases) {
        err.str("");
        EXPECT_EQ(RunMail(app, {"mail", c.log}, out, err), 1);
        // The error stream names the path, while the message shown to the user gives the reason
        // without it.
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(host.messages().back().text, c.message);
    }
}

}  // namespace
}  // namespace app
