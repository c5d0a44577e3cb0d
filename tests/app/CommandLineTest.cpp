#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/AppSandbox.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Archiver.h"
#include "settings/SettingsFile.h"
#include "ui/ConsoleHost.h"

namespace app {
namespace {

TEST(CommandLine, OptionsBeforeTheCommandAndEverythingAfterIt) {
    CommandLine line = ParseCommandLine({"--windows-dir", "/w", "--yes", "split", "--no", "a.log"});
    EXPECT_EQ(line.windowsDir, "/w");
    EXPECT_EQ(line.reply, ui::ConsoleHost::Reply::Yes);
    EXPECT_EQ(line.command, (std::vector<std::string>{"split", "--no", "a.log"}));
    EXPECT_TRUE(line.error.empty());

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
    settings::SaveSettings(app);
    settings::App fresh(host, systemDir());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(fresh, {"settings"}, out, err), 0);
    std::string text = out.str();
    EXPECT_EQ(text.rfind("tovver=Quillbay ver1.00\n", 0), 0u);
    EXPECT_NE(text.find("\npassword=********\n"), std::string::npos);
    EXPECT_EQ(text.find("ab12CD34"), std::string::npos);
    EXPECT_NE(text.find("\nuserid=qlb12345\n"), std::string::npos);

    EXPECT_EQ(RunCommand(fresh, {"nonsense"}, out, err), kUsageExit);
}

class ConsoleCommandTest : public testsupport::AppSandbox {};

// Without a registered forum the patrol would open the forum registration: the command line names its commands.
TEST_F(ConsoleCommandTest, APatrolWithoutForumsNamesTheCommandsThatRegisterThem) {
    std::ostringstream console, out, err;
    ui::ConsoleHost consoleHost(ui::ConsoleHost::Reply::None, console);
    settings::App fresh(consoleHost, systemDir());
    ConnectOpeners(fresh);
    EXPECT_EQ(RunCommand(fresh, {"patrol"}, out, err), 1) << err.str();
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
    settings::SaveSettings(app);
    std::string log = common::JoinPath(programDir(), "F1/%0019603.log");
    writeFile(log, "old note");

    settings::App fresh(host, systemDir());
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(fresh, {"archive"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "1 past logs handled, 0 left in place\n");
    EXPECT_EQ(err.str(),
              "過去のログを探しています(F1)\n過去のログを発言日の名前で圧縮して移動しています(F1/%0019603.log)\n");
    EXPECT_FALSE(common::FileExists(log));
    EXPECT_EQ(platform::ExtractMember(common::JoinPath(target, "F1/C9603.lzh"), "%0019603.log"), "old note");

    settings::App again(host, systemDir());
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
    common::WriteLines(
        log, {"", " Note 3 通信ソフト (FCOMM)", "[ BASENOTE ]", "Title:文字",
              "Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (" + std::string(takako) + ")", "",
              "\U000FEEE0橋さんへ", "髙橋さんより", "理由\U000F879A", "雑音\U0010FF80です", ""});
    const std::string bytes = readFile(log);
    ASSERT_NE(bytes.find("\xEE\xE0\x8B\xB4"), std::string::npos);
    ASSERT_NE(bytes.find("\xFB\xFC\x8B\xB4"), std::string::npos);
    ASSERT_NE(bytes.find("\x97\x9D\x97\x52\x87\x9A"), std::string::npos);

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
    EXPECT_EQ(out.str().find_first_of("\xF3\xF4"), std::string::npos) << "no escape is printed";
    EXPECT_EQ(readFile(log), bytes);
}

}  // namespace
}  // namespace app
