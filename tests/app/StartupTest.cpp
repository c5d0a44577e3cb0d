/*
 * Runs the start-up sequence against a sandboxed installation and checks the messages, the windows
 * opened and whether the program ends. A test damages one part of the installation or its
 * settings, queues an answer where a question is expected, runs start() or StartUp, and reads the
 * outcome from the shared host and app. The derived fixtures add the damage that several cases
 * share. Answers have to be queued before the call that asks, and messages pile up until a test
 * clears them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/SettingsFile.h"
#include "support/System.h"

namespace app {
namespace {

using common::JoinPath;

class StartupTest : public testsupport::AppSandbox {
protected:
    // ConnectOpeners goes first so that the two counting functions replace what it puts in those
    // slots. PrepareSettings precedes CheckEnvironment, which checks the settings prepared there.
    // A ProgramEnd thrown by a step passes straight to the test.
    void start() {
        ConnectOpeners(app);
        app.open.directorySettings = [this](settings::App&) { ++directoryWindows; };
        app.open.registerHost = [this](settings::App&) { ++registrations; };
        PrepareSettings(app);
        CheckEnvironment(app);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages()) out.push_back(m.title);
        return out;
    }
    int directoryWindows = 0;
    int registrations = 0;
};

TEST_F(StartupTest, CompleteInstallationStartsWithoutAMessage) {
    start();
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(host.helpFile(), JoinPath(programDir(), "quillbay.hlp"));
    EXPECT_EQ(directoryWindows, 0);
}

TEST_F(StartupTest, ProbeFindsTheArchiverAndLeavesNoArchive) {
    // The probe packs the probe file when it is there; either way it cleans up.
    for (bool probeFilePresent : {false, true}) {
        std::string probeFile = JoinPath(programDir(), std::string(platform::kArchiverProbeSourceName));
        if (probeFilePresent) writeFile(probeFile, "probe");
        // Reset on each pass, or the second could succeed on the result of the first.
        app.archiverAvailable = false;
        start();
        EXPECT_TRUE(app.archiverAvailable);
        EXPECT_FALSE(common::FileExists(JoinPath(programDir(), "dum.lzh")));
    }
}

// The helpers are public because the test's table takes their addresses as
// &StartupEndingTest::name. The class that TEST_F derives could not name protected members that
// way.
class StartupEndingTest : public StartupTest {
public:
    void removeHelp() { common::RemoveFile(JoinPath(programDir(), "quillbay.hlp")); }
    // The sandbox's own user is QLB12345, so this ID makes the terminal's variables disagree with
    // the settings.
    void otherUser() { writeVariables("QLB99999"); }
    void noSystemDirectory() { app.systemDir.clear(); }
};

TEST_F(StartupEndingTest, EndingConditions) {
    const std::pair<void (StartupEndingTest::*)(), const char*> cases[] = {
        {&StartupEndingTest::noSystemDirectory, "Windows ﾃﾞｨﾚｸﾄﾘが発見出来ません。"},
        {&StartupEndingTest::removeHelp, "Quillbayのﾍﾙﾌﾟﾌｧｲﾙが発見出来ません。"},
        {&StartupEndingTest::otherUser,
         "秀termとQuillbayの環境情報が不一致です。秀termの「ｽｸﾘﾌﾟﾄ-変数一覧」画面を開いて、ASCII net関係の全ての変数を削除してください。"},
    };
    for (const auto& [breakIt, message] : cases) {
        // Saved before the damage because noSystemDirectory clears the value in memory, where no
        // file could restore it.
        std::string systemDir = app.systemDir;
        (this->*breakIt)();
        host.clearMessages();
        EXPECT_THROW(start(), ui::ProgramEnd) << message;
        // Stops here on an empty list, since back() on it would be undefined behaviour. Only the
        // last message is compared, so others may come before it.
        ASSERT_FALSE(host.messages().empty());
        EXPECT_EQ(host.messages().back().text, message);
        // Put the installation back for the next case.
        app.systemDir = systemDir;
        // Both files are rewritten whichever case ran, so the next one meets its own damage alone.
        writeFile(JoinPath(programDir(), "quillbay.hlp"), "@topic 3000 説明\r\n");
        writeVariables("QLB12345");
    }
}

TEST_F(StartupTest, UnreadableVariablesDoNotEndTheProgram) {
    // A missing file is not a mismatch: unlike the other-user case, it must give neither a message
    // nor a ProgramEnd, which would escape start() and fail the test.
    common::RemoveFile(JoinPath(terminalDir(), "variable.txt"));
    start();
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(StartupTest, WrongDirectoriesOpenTheDirectorySettings) {
    common::RemoveFile(JoinPath(programDir(), std::string(platform::kProgramFileName)));
    start();
    EXPECT_EQ(titles(), std::vector<std::string>{"TOVの悲鳴"});
    EXPECT_EQ(directoryWindows, 1);
}

// Run from the folder an empty directory would stand for, so that a lookup joined to it would succeed.
class EmptyDirectoryTest : public StartupTest {
protected:
    // The settings are saved first so that the file holds a line for the key, then that line is
    // emptied and start() reads the file again. Changing the value in app alone would not test how
    // an empty entry is read.
    void startIn(const std::string& folder, const char* key) {
        settings::SaveSettings(app);
        common::Lines lines = common::ReadLines(app.iniPath());
        for (std::string& line : lines) {
            // rfind from position 0 can match only at the start of the line. The key includes its
            // equals sign, so "tovdir=/some/folder" becomes "tovdir=", an entry with an empty
            // value.
            if (line.rfind(key, 0) == 0) line = key;
        }
        common::WriteLines(app.iniPath(), lines);
        std::filesystem::current_path(folder);
        start();
    }
    // The current folder belongs to the whole process, so it has to be put back for later tests.
    // TearDown also runs when the test body has failed.
    void TearDown() override { std::filesystem::current_path(m_here); }

private:
    // Initialised while the fixture is constructed, before startIn can change the folder.
    std::filesystem::path m_here = std::filesystem::current_path();
};

TEST_F(EmptyDirectoryTest, AnEmptyProgramDirectoryIsMissing) {
    EXPECT_THROW(startIn(programDir(), "tovdir="), ui::ProgramEnd);
    EXPECT_EQ(host.messages().back().text, "Quillbayのﾍﾙﾌﾟﾌｧｲﾙが発見出来ません。")
        << "the help file is not looked for in the current folder";
}

TEST_F(EmptyDirectoryTest, AnEmptyTerminalDirectoryIsMissing) {
    startIn(terminalDir(), "hidetermdir=");
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages()[0].title, "TOVの悲鳴");
    EXPECT_EQ(directoryWindows, 2) << "the directory check, then the agreement with the terminal";
}

TEST_F(StartupTest, MissingDownloadDirectoryIsTakenOverSilently) {
    // Saved empty so that start() meets the gap in the file too; it must fill in the directory
    // without asking.
    app.settings.downloaddir.clear();
    settings::SaveSettings(app);
    start();
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(app.settings.downloaddir, downloadDir());
}

TEST_F(StartupTest, MissingHostEntryIsOfferedForRegistration) {
    // An empty settings file holds no host entry, which is what triggers the question.
    writeTerminalIni("");
    host.answer(ui::Answer::Yes);
    start();
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(host.messages().at(0).text,
              "秀termのホスト一覧に「TOVASCII」が登録されていないようです。\r秀termにホスト登録していいですか?");

    host.clearMessages();
    host.answer(ui::Answer::No);
    // Settings are already loaded, so the check alone is repeated. With the messages cleared,
    // titles() lists just this round: the question, then the instruction that follows a No.
    CheckEnvironment(app);
    EXPECT_EQ(titles(), (std::vector<std::string>{"TOVからの通告", "TOVからの作業指示"})) << "declining goes on";
}

TEST_F(StartupTest, AnUnreadableTerminalSettingsFileIsReportedNotTakenForAMissingHost) {
    common::RemoveFile(terminalIni());
    // A directory under the file's name exists but cannot be read as a file, which separates a
    // read error from a file that merely lacks the host.
    std::filesystem::create_directory(common::FsPath(terminalIni()));
    ConnectOpeners(app);
    app.open.registerHost = [this](settings::App&) { ++registrations; };
    host.answer(ui::Answer::No);  // go on
    // Calls StartUp in place of the two steps in start(). The registration counter stays at 0
    // because an unreadable file says nothing about whether the host is registered.
    StartUp(app);
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find("\r\n" + terminalIni() + ": not a file"), std::string::npos)
        << host.messages()[0].text;
    EXPECT_EQ(host.messages()[1].title, "TOVからの推奨");
    EXPECT_EQ(registrations, 0);
}

TEST_F(StartupTest, TerminalDirectoriesMustAgree) {
    // Without ExeDir= alone there is nothing to complain about.
    const std::string scriptPath = "\r\nScriptPath=" + terminalDir();
    writeFile(terminalIni(), "LogPath=" + logDir() + "\r\nUploadPath=" + uploadDir() +
                                 "\r\nDownloadPath=" + downloadDir() + scriptPath + "\r\n[TOVASCII]\r\n");
    start();
    EXPECT_TRUE(host.messages().empty());

    // The same file as before except for LogPath. That one difference must give one message and
    // one opening of the directory settings; the first round left both lists of results empty.
    writeFile(terminalIni(), "LogPath=/elsewhere\r\nUploadPath=" + uploadDir() + "\r\nDownloadPath=" + downloadDir() +
                                 scriptPath + "\r\n[TOVASCII]\r\n");
    CheckEnvironment(app);
    EXPECT_EQ(titles(), std::vector<std::string>{"TOVからの勧告"});
    EXPECT_EQ(directoryWindows, 1);
}

// A settings file that cannot be read or written: start-up asks, and goes on or ends.
class UnusableSettingsFileTest : public StartupTest {
protected:
    void SetUp() override { app.installSource = programDir(); }
    // Runs start-up twice on the same unusable file: No must let it go on, Yes must end it. The
    // cause is the text expected right after the path and a colon in the first message.
    void expectReportedThenEnded(const std::string& cause) {
        ConnectOpeners(app);
        host.answer(ui::Answer::No);
        StartUp(app);
        ASSERT_GE(host.messages().size(), 2u);
        EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
        EXPECT_NE(host.messages()[0].text.find("\r\n" + app.iniPath() + ": " + cause), std::string::npos)
            << host.messages()[0].text;

        host.clearMessages();
        host.answer(ui::Answer::Yes);
        // A try block is used because EXPECT_THROW would not give access to the exit code. Any
        // other exception type escapes and fails the test.
        try {
            StartUp(app);
            FAIL() << "Yes ends the program";
        } catch (const ui::ProgramEnd& end) {
            EXPECT_EQ(end.exitCode, 1);
        }
    }
};

TEST_F(UnusableSettingsFileTest, ADirectoryInItsPlace) {
    common::RemoveFile(app.iniPath());
    // With the file gone, start-up turns to the backup, and the directory now standing at the
    // target makes that copy fail. Hence the expected cause names the copy and not a read.
    std::filesystem::create_directory(app.iniPath());
    expectReportedThenEnded("cannot copy " + app.oldPath() + " to it");  // restoring the backup
}

TEST_F(UnusableSettingsFileTest, NoPermissionToReadIt) {
    if (!makeUnreadable(app.iniPath())) GTEST_SKIP() << "this user reads files without permission";
    expectReportedThenEnded("cannot read: " + testsupport::UnreadableReason());
}

TEST_F(StartupTest, FirstStartInstallsFromTheTerminalSettings) {
    common::RemoveFile(app.iniPath());
    // The backup has to go as well; if it stayed, it would be restored, as the reinstalling test
    // below shows, and nothing would be installed afresh.
    common::RemoveFile(app.oldPath());
    // A new App carries over no settings from the fixture's, but shares its host, so the queued
    // answer and the messages still apply.
    settings::App fresh(host, systemDir());
    fresh.installSource = programDir();
    ConnectOpeners(fresh);
    host.answer(ui::Answer::Cancel);  // the program directory is the release folder: nothing to copy
    PrepareSettings(fresh);
    EXPECT_EQ(fresh.settings.tovdir, programDir());
    EXPECT_EQ(fresh.settings.userid, "QLB12345");
    EXPECT_EQ(fresh.settings.uploaddir, uploadDir()) << "the trailing separator is stripped";
    EXPECT_EQ(fresh.settings.logmaxline, 20000);
    EXPECT_TRUE(common::FileExists(fresh.iniPath()));
}

TEST_F(StartupTest, ReinstallingRestoresTheBackupBesideTheProgram) {
    app.settings.hndl = "はなこ";
    // A save keeps the previous file as the backup. The first one puts the new name only in the
    // settings file; it takes the second to move that version into quillbay.old.
    settings::SaveSettings(app);
    settings::SaveSettings(app);  // quillbay.old now holds the settings above
    common::RemoveFile(app.iniPath());
    settings::App fresh(host, systemDir());
    fresh.installSource = programDir();
    ConnectOpeners(fresh);
    PrepareSettings(fresh);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(fresh.settings.hndl, "はなこ");
    EXPECT_EQ(fresh.settings.tovdir, programDir());
}

}  // namespace
}  // namespace app
