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
    app.settings.logmoveflg = 1;
    app.settings.logmovecmp = 2;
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

}  // namespace
}  // namespace app
