#include <gtest/gtest.h>

#include <filesystem>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "terminal/TerminalSettings.h"
#include "ui/ScriptedHost.h"

namespace terminal {
namespace {

class TerminalSettingsTest : public testsupport::Sandbox {
protected:
    TerminalSettingsTest() : app(host, systemDir()) { app.settings.hidetermdir = terminalDir(); }
    std::string iniPath() const { return common::JoinPath(systemDir(), "hideterm.ini"); }
    ui::ScriptedHost host;
    settings::App app;
};

TEST_F(TerminalSettingsTest, KeysAreFoundWithoutRegardToCaseAndSetTheErrorFlag) {
    writeFile(iniPath(), "[Environment]\r\nexedir=C:\\HIDETERM\r\nLogPath=C:\\HIDETERM\\LOG\r\n[tovascii]\r\n");
    const TerminalFolders folders = TerminalIni::Read(app).folders();
    EXPECT_EQ(folders.exeDir, "C:\\HIDETERM");
    EXPECT_EQ(folders.logPath, "C:\\HIDETERM\\LOG");
    EXPECT_EQ(folders.uploadPath, std::nullopt);
    EXPECT_TRUE(HostEntryPresent(app)) << "the host section counts in any letter case";

    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), "");
    EXPECT_EQ(app.errorFlag, 1) << "no variable.txt";
    writeFile(common::JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=QLB12345\r\n");
    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), "QLB12345");
    EXPECT_EQ(app.errorFlag, 0);
}

TEST_F(TerminalSettingsTest, AMissingFileHasNoHostEntry) {
    EXPECT_FALSE(HostEntryPresent(app));
    EXPECT_FALSE(PatrolScriptInstalled(app));
    EXPECT_THROW(TerminalIni::Read(app), common::FileError);
}

// An unreadable file is no missing host entry: the check asks nothing and
// passes on the file and the reason.
TEST_F(TerminalSettingsTest, AnUnreadableFileIsReportedAsUnreadable) {
    const auto expectUnreadable = [&](const std::string& reason) {
        try {
            CheckHostEntry(app);
            ADD_FAILURE() << "no error for " << reason;
        } catch (const common::FileError& error) {
            EXPECT_EQ(error.kind(), common::FileError::Kind::Other);
            EXPECT_EQ(error.path(), iniPath());
            EXPECT_EQ(std::string(error.what()), iniPath() + ": " + reason);
        }
        EXPECT_TRUE(host.messages().empty()) << "no question about registering the host";
    };
    std::filesystem::create_directory(common::FsPath(iniPath()));
    expectUnreadable("not a file");

    std::filesystem::remove(common::FsPath(iniPath()));
    writeFile(iniPath(), "[TOVASCII]\r\nScriptPath=" + terminalDir() + "\r\n");
    if (!makeUnreadable(iniPath())) GTEST_SKIP() << "this user reads files without permission";
    expectUnreadable("cannot read: permission denied");
}

}  // namespace
}  // namespace terminal
