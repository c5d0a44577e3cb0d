/*
 * Runs commands inside the test process against a sandbox installation and checks their exit
 * codes, their output and the files they leave. One test only parses arguments; the others call
 * RunCommand with string streams in place of standard output and standard error. Where the
 * settings must come from the saved file, a test saves them and runs the command on a new App over
 * the same system directory. The last two tests write a log or a capture and follow its messages
 * through several commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/AppSandbox.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/Archiver.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"
#include "ui/ConsoleHost.h"

namespace app {
namespace {

// Options count only up to the first word that is not one. Here that word is split, so the --no
// after it stays an argument of the command and does not clash with --yes.
TEST(CommandLine, OptionsBeforeTheCommandAndEverythingAfterIt) {
    CommandLine line = ParseCommandLine({"--windows-dir", "/w", "--yes", "split", "--no", "a.log"});
    EXPECT_EQ(line.windowsDir, "/w");
    EXPECT_EQ(line.reply, ui::ConsoleHost::Reply::Yes);
    EXPECT_EQ(line.command, (std::vector<std::string>{"split", "--no", "a.log"}));
    EXPECT_TRUE(line.error.empty());

    // An option without its value, an unknown option and two opposite replies are errors, the
    // replies in either order and with or without a command. The same reply given twice is
    // accepted.
    EXPECT_FALSE(ParseCommandLine({"--windows-dir"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--colour"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--yes", "--no", "split", "a.log"}).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--no", "--yes"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({"--yes", "--yes", "split"}).error.empty());
    EXPECT_TRUE(ParseCommandLine({}).command.empty()) << "no command: the desktop program";
}

class SettingsCommandTest : public testsupport::AppSandbox {};

TEST_F(SettingsCommandTest, PrintsTheSettingsAsSavedWithThePasswordHidden) {
    app.settings.password = "ab12CD34";
    context::SaveSettings(app);
    // A second App has none of the first one's settings in memory, so what it prints was read back
    // from disk.
    context::App fresh(host, systemDir());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(fresh, {"settings"}, out, err), 0);
    std::string text = out.str();
    // rfind from position 0 can match only at the very start, so this checks what the text begins
    // with.
    EXPECT_EQ(text.rfind("tovver=Quillbay ver1.00\n", 0), 0u);
    EXPECT_NE(text.find("\npassword=********\n"), std::string::npos);
    // The password must not turn up anywhere in the output, not just be missing from its own line.
    EXPECT_EQ(text.find("ab12CD34"), std::string::npos);
    EXPECT_NE(text.find("\nuserid=qlb12345\n"), std::string::npos);

    EXPECT_EQ(RunCommand(fresh, {"nonsense"}, out, err), kUsageExit);
}

class ConsoleCommandTest : public testsupport::AppSandbox {};

// Without a registered forum the patrol would open the forum registration: the command line names its commands.
TEST_F(ConsoleCommandTest, APatrolWithoutForumsNamesTheCommandsThatRegisterThem) {
    // The console host writes its messages to a stream of its own, so the test can tell them from
    // what the command prints to out.
    std::ostringstream console, out, err;
    ui::ConsoleHost consoleHost(ui::ConsoleHost::Reply::None, console);
    context::App fresh(consoleHost, systemDir());
    ConnectOpeners(fresh);
    EXPECT_EQ(RunCommand(fresh, {"patrol"}, out, err), 1) << err.str();
    // Two lines are expected: the message that no forum is registered, then the notice that the
    // registration window does not open on the command line, with the commands that register a
    // forum and set its schedule.
    EXPECT_EQ(
        console.str(),
        "TOVからの親切: フォーラム情報がまだ登録されていません。「設定－フォーラム登録」でフォーラム登録を行ってください。\n"
        "「フォーラムの登録」の画面(forumtoroku)はコマンドラインでは開きません。登録されたフォーラムはそのままです。コマンドラインでは quillbay forums add FORUM-ID... でフォーラムを登録し、quillbay schedule set FORUM-ID daily などで巡回の予定を決めます。\n");
    EXPECT_EQ(out.str(), "");
}

class ArchiveCommandTest : public testsupport::AppSandbox {};

TEST_F(ArchiveCommandTest, PacksOldLogsOnceAMonth) {
    std::string target = common::JoinPath(root(), "old");
    std::filesystem::create_directories(target);
    app.settings.logmoveflg = settings::PastLogHandling::Move;
    app.settings.logmovecmp = settings::PastLogPacking::CommentDate;
    app.settings.logmovedir = target;
    context::SaveSettings(app);
    // The last four digits of the name are year and month: 9603 is March 1996, and the log goes
    // into the archive C9603.lzh.
    std::string log = common::JoinPath(programDir(), "F1/%0019603.log");
    writeFile(log, "old note");

    context::App fresh(host, systemDir());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(fresh, {"archive"}, out, err), 0) << err.str();
    // The count goes to out and the progress lines go to err, so a script can read the result
    // alone.
    EXPECT_EQ(out.str(), "1 past logs handled, 0 left in place\n");
    EXPECT_EQ(err.str(),
              "過去のログを探しています(F1)\n過去のログを発言日の名前で圧縮して移動しています(F1/%0019603.log)\n");
    // Moving is complete only when the log is gone from the forum's folder and its text can be
    // read from the archive under the old file name.
    EXPECT_FALSE(common::FileExists(log));
    EXPECT_EQ(platform::ExtractMember(common::JoinPath(target, "F1/C9603.lzh"), "%0019603.log"), "old note");

    // With a new App, the date of the last run can only be known because the first run stored it
    // outside the App object.
    context::App again(host, systemDir());
    std::ostringstream out2, err2;
    EXPECT_EQ(RunCommand(again, {"archive"}, out2, err2), 0);
    EXPECT_EQ(out2.str(), "not due: the last run was on 1997-04-15\n");
}

class ShownTextCommandTest : public testsupport::AppSandbox {};

// 髙 written as 0xEEE0 and as 0xFBFC, ∵ as 0x879A, and a byte that is no
// CP932: the command line prints the characters, finds each in every code it
// was written with, and leaves the store's bytes as they were.
TEST_F(ShownTextCommandTest, SearchAndViewPrintTheCharactersAsWritten) {
    common::WriteLines(common::JoinPath(programDir(), "forum.dat"), {R"("FCOMM","通信ソフト","always","none","none")"});
    const std::string log = common::JoinPath(programDir(), "FCOMM/%0039704.log");
    std::filesystem::create_directories(common::JoinPath(programDir(), "FCOMM"));
    // The escapes of the duplicate codes and of the byte become those bytes in the file.
    const char* const takako = "\U000FEEE0子";
    // An escape is a fixed base plus the code: 0xEEE0 becomes U+FEEE0 and 0x879A becomes U+F879A,
    // both over 0xF0000, while the single byte 0x80 becomes U+10FF80, over 0x10FF00. The 髙 typed
    // plainly in the second body line is the one stored as 0xFBFC.
    common::WriteLines(
        log, {"", " Note 3 通信ソフト (FCOMM)", "[ BASENOTE ]", "Title:文字",
              "Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (" + std::string(takako) + ")", "",
              "\U000FEEE0橋さんへ", "髙橋さんより", "理由\U000F879A", "雑音\U0010FF80です", ""});
    const std::string bytes = readFile(log);
    // The file must really hold both codes of 髙, each followed by 橋 (8B B4), and 理由 followed by 87
    // 9A. Otherwise the searches below would prove nothing, so these checks end the test.
    ASSERT_NE(bytes.find("\xEE\xE0\x8B\xB4"), std::string::npos);
    ASSERT_NE(bytes.find("\xFB\xFC\x8B\xB4"), std::string::npos);
    ASSERT_NE(bytes.find("\x97\x9D\x97\x52\x87\x9A"), std::string::npos);

    // The columns are forum, note, response, author's ID, author's name and date, then the line
    // found. A base note has response 0, and 04/10/97 is printed as 1997-04-10.
    const std::string hit = "FCOMM\t3\t0\tQLB00005\t髙子\t1997-04-10\t";
    const struct {
        const char* text;
        std::string out;
    } cases[] = {
        {"髙橋", hit + "髙橋さんへ\n" + hit + "髙橋さんより\n"},
        {"∵", hit + "理由∵\n"},
        {"雑音", hit + "雑音\uFFFDです\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunCommand(app, {"search", c.text, "--forum", "FCOMM"}, out, err), 0) << c.text << err.str();
        EXPECT_EQ(out.str(), c.out) << c.text;
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(app, {"view", log, "FCOMM", "--text"}, out, err), 0) << err.str();
    for (const char* shown : {"\tQLB00005\t髙子\t", "\t髙橋さんへ\n\t髙橋さんより\n\t理由∵\n\t雑音\uFFFDです\n"})
        EXPECT_NE(out.str().find(shown), std::string::npos) << shown << " in " << out.str();
    // In UTF-8 the escapes start with F3 (U+FEEE0) or F4 (U+10FF80), and no character expected
    // here contains either byte, so finding one means an escape was printed.
    EXPECT_EQ(out.str().find_first_of("\xF3\xF4"), std::string::npos) << "no escape is printed";
    EXPECT_EQ(readFile(log), bytes);
}

class QuotedHeaderCommandTest : public testsupport::AppSandbox {};

// A post that quotes a header of its own forum, signed by another member:
// the split files one message, by its author, with the quote in its text,
// and the export, the search and the log view read the stored file the same.
TEST_F(QuotedHeaderCommandTest, AHeaderInsideTheBodyItsHeaderAnnouncesIsTextEverywhere) {
    using testsupport::Header;
    // The quoted header announces response 9 by QLB00002. Neither real message has that number or
    // that author, so either one showing up as a message's own means the quote was split off.
    const std::vector<std::string> quote = Header("FCHAT", "雑談", 1, 9, "04/14/97", "QLB00002", "たろう", "集まり");
    std::vector<std::string> body{"こう書かれていました:"};
    body.insert(body.end(), quote.begin(), quote.end());
    body.insert(body.end(), {"", "偽の返事です", "以上。"});
    std::vector<std::string> capture{"MENU>> read FCHAT"};
    for (const auto& message :
         {testsupport::ServiceMessage(Header("FCHAT", "雑談", 1, 0, "04/14/97", "QLB00001", "山田", "集まり"), body),
          testsupport::ServiceMessage(Header("FCHAT", "雑談", 1, 1, "04/14/97", "QLB00003", "花子", "集まり"),
                                      {"本物の返事です"})})
        capture.insert(capture.end(), message.begin(), message.end());
    capture.push_back("MENU>> ");
    const std::string log = common::JoinPath(root(), "FCHAT.log");
    common::WriteLines(log, capture);

    std::ostringstream out, err;
    ASSERT_EQ(RunCommand(app, {"split", "--forum", "FCHAT", log}, out, err), 0) << err.str();
    // A quote taken for a message would show up here as a further response.
    EXPECT_EQ(out.str(), "FCHAT: 1 base notes and 1 responses stored, 0 messages skipped as stored before\n");
    const std::string stored = common::JoinPath(programDir(), "FCHAT/%0019704.log");
    const std::vector<std::string> lines = common::ReadLines(stored);
    // The quote's lines must stand in the stored file as one unbroken run, in their order.
    EXPECT_NE(std::search(lines.begin(), lines.end(), quote.begin(), quote.end()), lines.end()) << "the quote, whole";
    // The member list has the two real authors only. QLB00002 wrote nothing in this capture and
    // must not be entered.
    EXPECT_EQ(common::ReadLines(common::JoinPath(programDir(), "userid.dat")),
              (common::Lines{R"("QLB00001","山田","none")", R"("QLB00003","花子","none")"}));

    const struct {
        const char* text;
        std::string hits;
    } searches[] = {
        {"偽の返事", "FCHAT\t1\t0\tQLB00001\t山田\t1997-04-14\t偽の返事です\n"},
        {"本物", "FCHAT\t1\t1\tQLB00003\t花子\t1997-04-14\t本物の返事です\n"},
    };
    for (const auto& c : searches) {
        std::ostringstream found, failed;
        EXPECT_EQ(RunCommand(app, {"search", c.text, "--forum", "FCHAT"}, found, failed), 0) << failed.str();
        EXPECT_EQ(found.str(), c.hits) << c.text;
    }

    const std::string mbox = common::JoinPath(root(), "chat.mbox");
    std::ostringstream exported, exportErr;
    ASSERT_EQ(RunCommand(app, {"export", "mbox", mbox, "--forum", "FCHAT"}, exported, exportErr), 0) << exportErr.str();
    const std::string mails = readFile(mbox);
    std::size_t messages = 0;
    // Counts the lines that start with "From ", which separate the mails of an mbox. A mail header
    // "From:" does not match because of its colon, and the test for 0 comes first so that mails[at
    // - 1] is not read before the start.
    for (std::size_t at = 0; (at = mails.find("From ", at)) != std::string::npos; ++at)
        messages += at == 0 || mails[at - 1] == '\n';
    EXPECT_EQ(messages, 2u) << mails;
    EXPECT_NE(mails.find(" Note 1 雑談 (FCHAT)\n[ RESPONSE: 9 of 9 ]\n"), std::string::npos) << "the quote, in the text";

    std::ostringstream shown, viewErr;
    ASSERT_EQ(RunCommand(app, {"view", stored, "FCHAT", "--text"}, shown, viewErr), 0) << viewErr.str();
    // The tabs on both sides pick out the author column, so the ID inside the quoted text does not
    // count.
    EXPECT_EQ(shown.str().find("\tQLB00002\t"), std::string::npos) << shown.str();
    EXPECT_NE(shown.str().find("R\t1\t1\tQLB00003\t花子\t"), std::string::npos) << shown.str();
    EXPECT_NE(shown.str().find("\t偽の返事です\n"), std::string::npos) << shown.str();
}

}  // namespace
}  // namespace app
