// The whole road of a patrol with the real stand-in terminal: instruction
// files in the upload folder, the terminal started and followed as Quillbay
// does, the captures split into the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/StandinAppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/StoredMail.h"
#include "outbox/MailLog.h"
#include "patrol/PostProcess.h"
#include "patrol/ScheduleCommand.h"
#include "platform/ProgramFiles.h"
#include "profile/TransferWindow.h"
#include "settings/SettingsFile.h"
#include "store/ForumRegistry.h"
#include "store/LogName.h"
#include "store/LogSplitter.h"
#include "terminal/HostEntry.h"
#include "terminal/StallWatch.h"
#include "terminal/Terminal.h"
#include "support/System.h"

namespace app {
namespace {

using common::JoinPath;

// Breaks a patrol into its steps: upload() writes an instruction file, connect() runs the terminal
// to its end, split() files a capture, and storedText() shows what the store then holds. The
// result of connect() belongs in split(), which otherwise takes the capture for whole.
class PatrolEndToEndTest : public testsupport::StandinAppSandbox {
protected:
    // Runs after the test body, also when an ASSERT ended it early, so the failures are known by
    // then.
    ~PatrolEndToEndTest() override { printTranscriptOnFailure(); }

    void upload(const std::string& name, const common::Lines& lines) {
        common::WriteLines(JoinPath(uploadDir(), name), lines);
    }
    std::string capture(const std::string& name) const { return JoinPath(logDir(), name); }

    // How the captures of the connection ended, as the wait tells it.
    store::CaptureEnd connect(terminal::ConnectionEnd expected = terminal::ConnectionEnd::Normal) {
        platform::Process terminal = terminal::StartConnection(app);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(terminal.started());
        const terminal::ConnectionEnd end = terminal::WaitForConnection(app, terminal);
        EXPECT_EQ(end, expected);
        // The marker has to be gone after a failed connection as well as after a good one.
        EXPECT_FALSE(common::FileExists(capture("tov.txt")));
        // Any end but a normal one counts as cut, since the last message of a capture may then be
        // incomplete.
        return end == terminal::ConnectionEnd::Normal ? store::CaptureEnd::Whole : store::CaptureEnd::Cut;
    }

    void split(const std::string& name, store::CaptureEnd end = store::CaptureEnd::Whole) {
        EXPECT_TRUE(store::SplitCapturedLog(app, capture(name), end).value().foundHeader) << name;
    }

    // Every message the store holds for a forum, as text.
    std::string storedText(const std::string& logName) const {
        // The directory is read in no particular order, so the text is good for searching but not
        // for checking a sequence.
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(JoinPath(programDir(), logName))) {
            for (const std::string& line : common::ReadLines(entry.path().string())) text += line + "\n";
        }
        return text;
    }
};

TEST_F(PatrolEndToEndTest, TwoForumsAPostAndAMailComeHomeAndAreFiled) {
    // Each forum line pairs an ID with the file name its capture gets in the log directory, and
    // bye closes the list.
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "FCHAT,FCHAT.log", "bye"});
    // A response to base note 3 of FCHAT. The text is in res1.txt, which has to lie in the same
    // folder.
    upload("upload.txt", {"FCHAT,R,3,res1.txt"});
    upload("res1.txt", {"私はほうじ茶です。"});
    upload("sendmail.txt", {"QLB00003 ", "オフ会に参加します", "mail1.txt"});
    upload("mail1.txt", {"よろしくお願いします。"});

    connect();
    for (const char* name : {"FCOMM.log", "FCHAT.log", "ascmail.log"}) {
        EXPECT_TRUE(common::FileExists(capture(name))) << name;
    }
    EXPECT_FALSE(common::FileExists(JoinPath(uploadDir(), "upload.txt"))) << "the post was sent";
    EXPECT_FALSE(common::FileExists(JoinPath(uploadDir(), "sendmail.txt"))) << "the mail was sent";
    split("FCOMM.log");
    split("FCHAT.log");
    EXPECT_TRUE(store::IsRegistered(app, "FCOMM"));
    EXPECT_TRUE(store::IsRegistered(app, "FCHAT"));
    // The posted text must be missing now, or finding it after the second patrol would prove
    // nothing.
    std::string chat = storedText(store::LogName(app, "FCHAT"));
    EXPECT_EQ(chat.find("私はほうじ茶です。"), std::string::npos) << "posted after the forum was read";

    // The next patrol brings the posted response home.
    for (const char* name : {"FCOMM.log", "FCHAT.log", "ascmail.log", "ascinfo.log"}) common::RemoveFile(capture(name));
    upload("tovforum.txt", {"FCHAT,FCHAT.log", "bye"});
    connect();
    split("FCHAT.log");
    EXPECT_NE(storedText(store::LogName(app, "FCHAT")).find("私はほうじ茶です。"), std::string::npos);
}

TEST_F(PatrolEndToEndTest, AMessageCutByADroppedLineComesHomeWholeAtTheNextPatrol) {
    upload("tovforum.txt", {"FCHAT,FCHAT.log", "bye"});
    // The terminal inherits the variable when it is started, so it is set before connect(). It is
    // removed right after, or the second patrol would be cut as well.
    testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", "drop=14");
    const store::CaptureEnd end = connect(terminal::ConnectionEnd::EndedAbnormally);
    testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
    // ASSERT, because the lines below index the first message.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの警告");
    EXPECT_NE(host.messages()[0].text.find("回線が途中で切れた"), std::string::npos);
    // Passing on the cut end makes the splitter leave out the incomplete response; with the
    // default the capture would be taken for whole.
    split("FCHAT.log", end);
    const std::string logName = store::LogName(app, "FCHAT");
    EXPECT_EQ(storedText(logName).find("こちらは満開です。"), std::string::npos) << "the cut response";

    // Clears the cut capture away, so that the second split works on what the second connection
    // brought.
    common::RemoveFile(capture("FCHAT.log"));
    upload("tovforum.txt", {"FCHAT,FCHAT.log", "bye"});
    connect();
    split("FCHAT.log");
    EXPECT_NE(storedText(logName).find("こちらは満開です。"), std::string::npos) << "the whole copy is stored";
}

// Each way a connection fails is told as it is, not as a dropped line.
TEST_F(PatrolEndToEndTest, EachFailedConnectionIsToldByItsCause) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    const std::string variables = JoinPath(terminalDir(), "variable.txt");
    // The cases change the terminal's settings and variables on disk. Both are kept here and
    // written back after each case.
    const std::string ini = readFile(terminalIni()), ids = readFile(variables);
    // Each case brings about its failure through setUp, through a fault given to the terminal, or
    // both left idle but one. The expected text is a std::string because one of them contains the
    // log directory, known at run time.
    const struct {
        const char* name;
        std::function<void()> setUp;
        const char* faults;
        std::string told;
    } cases[] = {
        {"no answer",
         [&] {
             terminal::WriteHostSettings(app, {"0990000000", "", 19200});
         },
         "", "ASCII netに接続できませんでした(応答がないか、接続先が見つかりません)。"},
        {"a refused login", [&] { writeVariables("QLB99999"); }, "", "ASCII netがログインを受け付けませんでした。"},
        {"a full log folder", [] {}, "full=log",
         "秀termがファイルを書き込めなくなったので、接続を打ち切りました。ログのディレクトリー(" + logDir() + ")"},
        {"a dropped line", [] {}, "drop=3", "回線が途中で切れたようです!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        host.clearMessages();
        {
            // The inner block ends the override before the checks, so a fault cannot reach the
            // next case.
            EnvOverride faults("QUILLBAY_STANDIN_FAULTS", c.faults);
            connect(terminal::ConnectionEnd::EndedAbnormally);
        }
        ASSERT_EQ(host.messages().size(), 1u);
        // Compares the beginning alone, as the message may go on after the part that names the
        // cause.
        EXPECT_TRUE(host.messages()[0].text.starts_with(c.told)) << host.messages()[0].text;
        // Without this the wrong number or the refused ID would make the later cases fail for the
        // earlier cause.
        writeFile(terminalIni(), ini);
        writeFile(variables, ids);
        common::RemoveFile(capture("FCOMM.log"));
    }
}

// forums add: one connection fetches the indexes, as the forum registration window's does.
TEST_F(PatrolEndToEndTest, ForumsAddRegistersForumsOnlineAndNamesThoseThatAreNot) {
    app.open.connect = terminal::RunConnection;
    std::ostringstream out, err;
    // One forum the service does not have makes the status 1, though the other one is registered
    // all the same.
    EXPECT_EQ(patrol::RunForums(app, {"forums", "add", "FCOMM", "FNONE"}, out, err), 1) << err.str();
    EXPECT_EQ(
        out.str(),
        "FCOMM: 通信ソフトとモデムのフォーラム を登録しました。巡回の予定は quillbay schedule set FCOMM daily などで決めます。\n"
        "FNONE: ASCII netにこのフォーラムはありませんでした。\n");
    const std::vector<store::ForumRecord> forums = store::ReadForums(app);
    ASSERT_EQ(forums.size(), 1u);
    EXPECT_EQ(forums[0].id, "FCOMM");
    EXPECT_EQ(forums[0].schedule, "0") << "not patrolled until its schedule is set";
    // The instruction file and the fetched indexes served this one connection and must not be left
    // for a later patrol.
    EXPECT_FALSE(common::FileExists(JoinPath(uploadDir(), "tovinit.txt")));
    for (const char* index : {"#1.ini", "#2.ini"}) EXPECT_FALSE(common::FileExists(capture(index))) << "taken";
    // An ID with path parts is a wrong command line, status 2, unlike the well-formed but unknown
    // FNONE with 1.
    EXPECT_EQ(patrol::RunForums(app, {"forums", "add", "F/../X"}, out, err), 2);

    // Added again, a forum keeps its schedule, and the line says so.
    store::UpdateForum(app, {"FCOMM", forums[0].title, "1", "none", "1997-04-15"});
    out.str("");
    EXPECT_EQ(patrol::RunForums(app, {"forums", "add", "FCOMM"}, out, err), 0) << err.str();
    EXPECT_EQ(
        out.str(),
        "FCOMM: 通信ソフトとモデムのフォーラム は登録済みです。ベースノートの一覧を新しくしました(巡回の予定はそのままです)。\n");
    // A new registration starts at 0, so the 1 set just above shows that the old record was kept.
    EXPECT_EQ(store::ReadForums(app)[0].schedule, "1");
}

TEST_F(PatrolEndToEndTest, AMailCutByADroppedLineIsFiledOnceAndWholeAfterTheNextPatrol) {
    // The capture of the two new mails: the command, 8 lines a mail, the prompt.
    // Cut in the first body, in the second header, in the second body, before
    // the prompt and inside it.
    const char* faults[] = {"drop=7", "drop=11", "drop=15", "drop-in-char=15", "drop=17", "drop-in-line=17"};
    app::ConnectOpeners(app);
    for (const char* fault : faults) {
        SCOPED_TRACE(fault);
        std::filesystem::remove_all(serviceDir());  // a new demo state, both mails new
        // The monthly log and the record of arrivals go too, or mails filed in an earlier round
        // would be counted in this one.
        std::filesystem::remove_all(JoinPath(programDir(), "mail"));
        common::RemoveFile(JoinPath(programDir(), "newrept.dat"));
        testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", fault);
        // connect() is an argument, so the connection is over before PostProcess starts, and its
        // result tells that the capture was cut. The callback ignores the text it is given.
        patrol::PostProcess(app, connect(terminal::ConnectionEnd::EndedAbnormally), [](const std::string&) {});
        testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
        patrol::PostProcess(app, connect(), [](const std::string&) {});
        host.clearMessages();

        const auto mails = outbox::ReadMailList(app, JoinPath(programDir(), "mail/%97-04.log"));
        ASSERT_TRUE(mails);
        // Two and not three: the mail filed from the cut capture must not stand beside its whole
        // copy.
        ASSERT_EQ(mails->size(), 2u);
        EXPECT_EQ((*mails)[0].title, " モデムの件ありがとう");
        // The end of the body is what a cut would take away, so comparing the end shows that the
        // mail is whole.
        EXPECT_TRUE((*mails)[0].body.ends_with(
            "\r\n\r\nフォーラムでの助言、ありがとうございました。\r\nおかげで快適につながっています。"))
            << (*mails)[0].body;
        EXPECT_EQ((*mails)[1].title, " オフ会の件");
        EXPECT_TRUE((*mails)[1].body.ends_with(
            "\r\n\r\n今月末のオフ会、参加されますか。\r\n人数を数えているので、お返事をお願いします。"))
            << (*mails)[1].body;
        // Reads the same log through the mail export as well. Its subjects come without the
        // leading blank that the titles above keep.
        std::vector<std::string> exported;
        mailexport::ReadStoredMail(JoinPath(programDir(), "mail/%97-04.log"),
                                   [&](mailexport::StoredMail& mail) { exported.push_back(mail.subject); });
        EXPECT_EQ(exported, (std::vector<std::string>{"モデムの件ありがとう", "オフ会の件"}));
    }
}

TEST_F(PatrolEndToEndTest, ATerminalThatCrashesDoesNotLeaveTheWaitHanging) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"});
    testsupport::SetEnvironment("QUILLBAY_STANDIN_FAULTS", "crash");
    platform::Process terminal = terminal::StartConnection(app);
    ASSERT_TRUE(terminal.started());
    // No normal end is ever signalled here, so the wait has to notice by itself that the process
    // is gone.
    EXPECT_EQ(terminal::WaitForConnection(app, terminal), terminal::ConnectionEnd::EndedAbnormally);
    testsupport::UnsetEnvironment("QUILLBAY_STANDIN_FAULTS");
    EXPECT_FALSE(common::FileExists(capture("tov.txt"))) << "the marker the crash left is removed";
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの警告");
}

// A connection that is no patrol (a registration, a library run) ends a hung
// terminal as a patrol does, instead of waiting for ever.
TEST_F(PatrolEndToEndTest, AConnectionOfAnotherKindEndsAHungTerminal) {
    app::ConnectOpeners(app);
    // Stays in force to the end of the test, which makes just one connection.
    EnvOverride faults("QUILLBAY_STANDIN_FAULTS", "hang");
    terminal::WatchOptions watch;
    // A short limit keeps the test from waiting out the usual one.
    watch.stallTimeout = std::chrono::seconds(1);
    // The result is true even though the terminal was cut off; the message checked below is what
    // tells the user.
    EXPECT_TRUE(terminal::RunWatchedConnection(app, terminal::ConnectionStartFailure(), watch));
    EXPECT_FALSE(common::FileExists(capture("tov.txt"))) << "the hung terminal's marker is removed";
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages()[0].text, "秀termから応答がなくなったので、接続を打ち切りました。届いた分のログは取り込みます。");
}

TEST_F(PatrolEndToEndTest, AChangedPasswordIsTheOneTheServiceThenRequires) {
    connect();  // the first login records the member's password in the terminal's variables
    const std::string variables = JoinPath(terminalDir(), "variable.txt");
    // Kept so that a login with the old password can be tried after the change.
    const std::string oldVariables = readFile(variables);
    app.settings.password = "newpass9";
    app.open.connect = terminal::RunConnection;
    profile::TransferWindow window(app);
    // Registered before showModal, which opens the window under this name. The cast relies on that
    // window being the TransferWindow declared above.
    host.onWindow("envcomprof", [](ui::Window& w) {
        auto& transfer = static_cast<profile::TransferWindow&>(w);
        transfer.chkpassword.setChecked(true);
        transfer.SWACCESS.click();
    });
    host.showModal(window);
    EXPECT_FALSE(common::FileExists(JoinPath(uploadDir(), "password.txt")));
    EXPECT_EQ(app.settings.pastpassword, kToday);
    EXPECT_EQ(readFile(variables).find("newpass9"), std::string::npos) << "never in the clear";
    const std::string newVariables = readFile(variables);

    // Being refused with the old variables proves that the service took over the new password, and
    // not just the terminal.
    writeFile(variables, oldVariables);
    connect(terminal::ConnectionEnd::EndedAbnormally);  // the old password is refused
    writeFile(variables, newVariables);
    // The refused login left a message, which has to go before the check that the good login shows
    // none.
    host.clearMessages();
    connect();
    EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace app
