/*
 * Checks the look-ups and start-up checks that read the terminal's hideterm.ini and variable.txt.
 * The tests keep three states apart: a file that is missing, one that is there but cannot be read,
 * and one whose content decides. Each test writes or blocks the files in its own sandbox, calls
 * the function, and then looks at the result, the exception or the messages the scripted host
 * recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "terminal/TerminalSettings.h"
#include "ui/ScriptedHost.h"
#include "support/System.h"

namespace terminal {
namespace {

class TerminalSettingsTest : public testsupport::Sandbox {
protected:
    // variable.txt is looked for in hidetermdir, hideterm.ini in the system folder, so the two
    // files lie in different sandbox folders.
    TerminalSettingsTest() : app(host, systemDir()) { app.settings.hidetermdir = terminalDir(); }
    std::string iniPath() const { return common::JoinPath(systemDir(), "hideterm.ini"); }
    ui::ScriptedHost host;
    settings::App app;
};

TEST_F(TerminalSettingsTest, KeysAreFoundWithoutRegardToCase) {
    writeFile(iniPath(), "[Environment]\r\nexedir=C:\\HIDETERM\r\nLogPath=C:\\HIDETERM\\LOG\r\n[tovascii]\r\n");
    const TerminalFolders folders = TerminalIni::Read(app).folders();
    EXPECT_EQ(folders.exeDir, "C:\\HIDETERM");
    EXPECT_EQ(folders.logPath, "C:\\HIDETERM\\LOG");
    EXPECT_EQ(folders.uploadPath, std::nullopt);
    EXPECT_TRUE(HostEntryPresent(app)) << "the host section counts in any letter case";

    // The key is passed with its equals sign, and the value comes back without the line end. Both
    // a missing file and a missing key give nullopt.
    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), std::nullopt) << "no variable.txt";
    writeFile(common::JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=QLB12345\r\n");
    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), "QLB12345");
    EXPECT_EQ(ReadScriptVariable(app, "ASCIIPASS="), std::nullopt) << "no such key";
}

TEST_F(TerminalSettingsTest, AnUnreadableVariableFileIsReportedNotTakenForMissing) {
    // A folder under the file's name exists but cannot be read as a file, whatever rights the user
    // running the tests has.
    std::filesystem::create_directories(common::JoinPath(terminalDir(), "variable.txt"));
    EXPECT_THROW(ReadScriptVariable(app, "ASCIINETID="), common::FileError);

    app.settings.userid = "QLB12345";
    // Queued before the call, because the scripted host throws on a question that has no answer
    // waiting.
    host.answer(ui::Answer::No);  // the report's question: go on
    EXPECT_NO_THROW(CheckUserId(app)) << "the start-up goes on";
    ASSERT_EQ(host.messages().size(), 2u) << "the report and its advice";
    EXPECT_NE(host.messages()[0].text.find("variable.txt"), std::string::npos) << "the report names the file";
}

TEST_F(TerminalSettingsTest, AnotherUserIdInTheTerminalEndsTheProgram) {
    app.settings.userid = "QLB12345";
    CheckUserId(app);
    EXPECT_TRUE(host.messages().empty()) << "no variable.txt: nothing to compare";
    writeFile(common::JoinPath(terminalDir(), "variable.txt"), "asciinetid=qlb12345\r\n");
    CheckUserId(app);
    EXPECT_TRUE(host.messages().empty()) << "the same ID in any letter case";
    // Only this third state differs: a missing file and the same ID in lower case left the message
    // list empty, so the one message below comes from this call.
    writeFile(common::JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=QLB99999\r\n");
    EXPECT_THROW(CheckUserId(app), ui::ProgramEnd);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVの混乱");
}

TEST_F(TerminalSettingsTest, AMissingFileHasNoHostEntry) {
    EXPECT_FALSE(HostEntryPresent(app));
    EXPECT_FALSE(PatrolScriptInstalled(app));
    EXPECT_THROW(TerminalIni::Read(app), common::FileError);
}

// An unreadable file is no missing host entry: the check asks nothing and
// passes on the file and the reason.
TEST_F(TerminalSettingsTest, AnUnreadableFileIsReportedAsUnreadable) {
    // Both ways of being unreadable must give the same kind of error with the path in front of the
    // reason, and must ask nothing.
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

    // The folder has to go first, or the file of the same name could not be written.
    std::filesystem::remove(common::FsPath(iniPath()));
    // The host section is present, so the lack of read permission is the one thing that can make
    // the check fail.
    writeFile(iniPath(), "[TOVASCII]\r\nScriptPath=" + terminalDir() + "\r\n");
    // An administrator may read the file in spite of its permissions; the folder case above has
    // been checked by then.
    if (!makeUnreadable(iniPath())) GTEST_SKIP() << "this user reads files without permission";
    expectUnreadable("cannot read: " + testsupport::UnreadableReason());
}

}  // namespace
}  // namespace terminal
