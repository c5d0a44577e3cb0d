#include <gtest/gtest.h>

#include <sstream>

#include "app/AppSandbox.h"
#include "app/CommandLine.h"
#include "app/Commands.h"
#include "settings/SettingsFile.h"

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

}  // namespace
}  // namespace app
