/*
 * Covers the settings file through its whole life: loading, repairing bad values, upgrading from
 * an older version, and saving with a backup. Most tests start from the lines of currentFile,
 * change one or two of them with Replace, write them as the ini file, and then call LoadSettings,
 * SaveSettings or both. The outcome is read from the settings, from the files on disk and from the
 * messages the host collected. Questions are answered in advance through host.answer, and windows
 * a load would open are replaced by hooks in app.open. The last test checks the form of address
 * built from a handle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/AddressLine.h"
#include "common/ProtectedText.h"
#include "settings/SettingsFile.h"
#include "support/Bytes.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"
#include "support/System.h"

namespace settings {
namespace {

using common::Lines;

// Whole files compare as one text, so a failure shows a line diff.
std::string Joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class SettingsFileTest : public testsupport::Sandbox {
protected:
    SettingsFileTest() : app(host, systemDir()) {}

    // A settings file as this version writes it, for the sandbox's folders.
    Lines currentFile() {
        // A separate App supplies the values, so the app under test keeps its own settings until
        // it loads the file. Nothing is written to disk here.
        App writer(host, systemDir());
        Settings& s = writer.settings;
        useSandboxFolders(s);
        s.userid = "QLB12345";
        s.password = "ab12CD34";
        s.hndl = "たろう";
        ResetLogEnvironmentDefaults(s);
        // Each line of a footer becomes its own footerbase= line in the file, so this value gives
        // two.
        s.footerbase = "--\r\n山田太郎\r\n";
        s.fonttype = "IPAGothic";
        s.centerscreen = false;
        s.itop = 1200;
        s.ileft = 300;
        // A save records the current system directory here. With any other value the file would
        // not come back unchanged.
        s.pastwindows = systemDir();
        return FormatSettings(writer);
    }

    void writeIni(const Lines& lines) { common::WriteLines(app.iniPath(), lines); }
    Lines iniLines() { return common::ReadLines(app.iniPath()); }
    std::string iniText() { return Joined(iniLines()); }
    // Gives the terminal program's settings a download folder. The path ends in a slash, which the
    // loaded setting is expected to lack.
    void writeTerminalIni() {
        common::WriteLines(common::JoinPath(systemDir(), "hideterm.ini"),
                           {"[Environment]", "ExeDir=" + terminalDir(), "DownloadPath=" + downloadDir() + "/"});
    }

    ui::ScriptedHost host;
    App app;
};

// Swaps out each whole line that begins with key. Callers include the equals sign, and the match
// is tied to the start of the line, so "rescount=" leaves "lowspeedrescount=" alone. When no line
// matches, the lines come back as they were.
Lines Replace(Lines lines, const std::string& key, const std::string& line) {
    for (auto& l : lines) {
        if (l.rfind(key, 0) == 0) l = line;
    }
    return lines;
}

TEST_F(SettingsFileTest, CurrentFileLoadsSilentlyAndIsWrittenBackUnchanged) {
    Lines file = currentFile();
    Lines withNoise = file;
    // An empty footer line and another system directory are the only things a save changes.
    withNoise.insert(withNoise.begin() + 45, "footerbase=");
    withNoise = Replace(withNoise, "pastwindows=", "pastwindows=/somewhere/else");
    writeIni(withNoise);

    LoadSettings(app);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(app.settings.password, "ab12CD34");
    // Loading keeps the empty footer line; only the save drops it.
    EXPECT_EQ(app.settings.footerbase, "--\r\n\r\n山田太郎\r\n");
    SaveSettings(app);
    EXPECT_EQ(iniText(), Joined(file));
    // The backup holds the file as it stood before the save, noise included, not a newly formatted
    // version.
    EXPECT_EQ(Joined(common::ReadLines(app.oldPath())), Joined(withNoise))
        << "the previous file is kept as quillbay.old";
}

// Every flag, choice and number in each of its forms reads back to the same bytes.
TEST_F(SettingsFileTest, TypedValuesAreWrittenBackAsTheyWereRead) {
    // Each list is applied to a fresh current file, not on top of the one before. The comparison
    // is byte for byte, so "itop= 0" has to keep its space and "itop=0" must not gain one.
    const std::vector<std::vector<std::string>> variants = {
        {"logmemorycheck=1", "line1check=0", "line3check=0", "header=0", "tovbusterkun=0", "footer=1", "tovadvok=0",
         "deleteflg=1", "junkaionce=1", "junkaiedit=1", "editseikei=1", "logmoveflg=1", "logmovecmp=1",
         "centerscreen=on", "fontsize=13.8", "itop=0", "ileft=-45"},
        {"logmoveflg=2", "logmovecmp=2", "fontsize=8", "itop= 0", "ileft= 0"},
        {"logmoveflg=3", "logmovecmp=0", "fontsize=14.4", "centerscreen=off"},
    };
    for (const auto& lines : variants) {
        Lines file = currentFile();
        // The key is everything up to and including the equals sign: "fontsize=13.8" replaces the
        // line that begins with "fontsize=".
        for (const std::string& line : lines) file = Replace(file, line.substr(0, line.find('=') + 1), line);
        writeIni(file);
        // A new App for each variant keeps values of the previous one from hiding a key that was
        // not read.
        App fresh(host, systemDir());
        LoadSettings(fresh);
        SaveSettings(fresh);
        EXPECT_EQ(iniText(), Joined(file)) << lines.front();
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(SettingsFileTest, OlderVersionIsUpgradedOnceKeepingEveryValue) {
    Lines file = currentFile();
    writeIni(Replace(file, "tovver=", "tovver=Quillbay ver0.95"));
    host.answer(ui::Answer::No);  // do not copy the installation files
    std::vector<bool> communicationWindows;
    std::vector<std::string> repairs;
    // The hooks stand in for the real windows and record their arguments, so the checks below see
    // both how often and with what they were called.
    app.open.communicationSettings = [&](App&, bool cancellable) { communicationWindows.push_back(cancellable); };
    app.open.repairOldData = [&](App&, const std::string& older) { repairs.push_back(older); };

    LoadSettings(app);
    EXPECT_EQ(communicationWindows, std::vector<bool>{false}) << "opened once, not cancellable";
    EXPECT_EQ(repairs, std::vector<std::string>{"Quillbay ver0.95"}) << "the old data is repaired once";
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの警告");
    EXPECT_EQ(host.messages()[1].text, "インストール用ファイルをコピーしていいですか?");
    EXPECT_EQ(app.olderVersion, "Quillbay ver0.95");
    // A footer is gathered from several lines, so reading the file again without clearing it first
    // would double the text.
    EXPECT_EQ(app.settings.footerbase, "--\r\n山田太郎\r\n") << "footers are not read twice";
    EXPECT_EQ(iniText(), Joined(file)) << "rewritten with the current version, every value kept";
}

TEST_F(SettingsFileTest, UpgradeRunsOnceEvenWhenItsRewriteFails) {
    writeIni(Replace(currentFile(), "tovver=", "tovver=Quillbay ver0.95"));
    // A folder occupies the name quillbay.new, which makes the rewrite during the upgrade fail.
    std::filesystem::create_directory(common::JoinPath(systemDir(), "quillbay.new"));
    app.open.communicationSettings = [](App&, bool) {};
    app.open.repairOldData = [](App&, const std::string&) {};
    // Answers are used up in the order they are queued, so these two must follow the order in
    // which the questions appear.
    host.answer(ui::Answer::No);  // go on after the failed rewrite
    host.answer(ui::Answer::No);  // do not copy the installation files
    LoadSettings(app);
    std::vector<std::string> titles;
    for (const auto& m : host.messages()) titles.push_back(m.title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"TOVからの警告", "TOVからの緊急通告", "TOVからの推奨", "TOVから親切な質問"}));
    EXPECT_EQ(app.olderVersion, "Quillbay ver0.95");

    host.clearMessages();
    LoadSettings(app);  // loaded again in the same run
    EXPECT_TRUE(host.messages().empty()) << "not again in the same run";
}

// One line to put into the file and what must hold after loading it. The text in what is printed
// on failure, since a predicate cannot describe itself.
struct RepairCase {
    const char* line;
    std::function<bool(const Settings&)> holds;
    const char* what;
};

TEST_F(SettingsFileTest, ValuesAreRepairedAndKeysMatchOnlyTheirOwnLines) {
    // Limits are tested from both sides: limitline 19 turns into 40 while 20 stays, and logmaxline
    // 99 turns into 20000 while 100 stays. Flags and choices outside their range fall back to off
    // or None instead of to the nearest valid value.
    const RepairCase cases[] = {
        {"limitline=19", [](const Settings& s) { return s.limitline == 40; }, "limitline below 20"},
        {"limitline=20", [](const Settings& s) { return s.limitline == 20; }, "limitline 20 stays"},
        {"highspeedrescount=9", [](const Settings& s) { return s.highspeedrescount == 32767; }, "highspeed below 10"},
        {"fontsize=", [](const Settings& s) { return s.fontsize == 14.4; }, "empty fontsize"},
        {"logmaxline=", [](const Settings& s) { return s.logmaxline == 20000; }, "empty logmaxline"},
        {"logmaxline=99", [](const Settings& s) { return s.logmaxline == 20000; }, "logmaxline below 100"},
        {"logmaxline=100", [](const Settings& s) { return s.logmaxline == 100; }, "logmaxline 100 stays"},
        {"lowspeedrescount=5", [](const Settings& s) { return s.lowspeedrescount == 512 && s.rescount == 1; },
         "lowspeedrescount never sets rescount"},
        {"pastpassword=1997-01-02",
         [](const Settings& s) { return s.pastpassword == "1997-01-02" && s.password == "ab12CD34"; },
         "pastpassword never touches password"},
        {"basecount= 12x", [](const Settings& s) { return s.basecount == 12; }, "numbers by their leading digits"},
        // Values out of their range mean what every reader of them took them for.
        {"header=2", [](const Settings& s) { return !s.header; }, "a flag is on at 1 only"},
        {"line2check=-1", [](const Settings& s) { return !s.linecheckon[1] && s.linecheckon[0]; }, "line flag"},
        {"logmoveflg=4", [](const Settings& s) { return s.logmoveflg == PastLogHandling::None; }, "handling 4"},
        {"logmoveflg=-1", [](const Settings& s) { return s.logmoveflg == PastLogHandling::None; }, "handling -1"},
        {"logmovecmp=3", [](const Settings& s) { return s.logmovecmp == PastLogPacking::None; }, "packing 3"},
        {"centerscreen=ON", [](const Settings& s) { return !s.centerscreen; }, "centred only at on"},
        {"centerscreen=", [](const Settings& s) { return !s.centerscreen; }, "empty centerscreen"},
        {"fontsize=abc", [](const Settings& s) { return s.fontsize == 0; }, "no size: the system's own"},
        {"fontsize= 10.5pt", [](const Settings& s) { return s.fontsize == 10.5; }, "size by its leading number"},
        {"itop=", [](const Settings& s) { return !s.itop && s.ileft == 300; }, "empty itop: no place"},
        {"ileft=-1500", [](const Settings& s) { return s.ileft == -1500; }, "a place left of the screen"},
    };
    for (const auto& c : cases) {
        std::string key = std::string(c.line).substr(0, std::string(c.line).find('=') + 1);
        Lines file = Replace(currentFile(), key, c.line);
        // Puts a known 1 into rescount. If the reader matched keys anywhere in a line,
        // "lowspeedrescount=5" would overwrite it with 5; instead lowspeedrescount is repaired to
        // 512 and rescount stays 1.
        if (key == "lowspeedrescount=") file = Replace(file, "rescount=", "rescount=1");
        writeIni(file);
        App fresh(host, systemDir());
        LoadSettings(fresh);
        EXPECT_TRUE(c.holds(fresh.settings)) << c.what;
    }
    // The host is shared by all cases, so this one check shows that every repair happened without
    // a message.
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(SettingsFileTest, KeysTheFileLacksTakeTheirRepairValues) {
    Lines file;
    for (const std::string& line : currentFile()) {
        // Three of the dropped keys have a repair value and tovadvok has none, so both outcomes
        // are covered by one load.
        if (line.rfind("fontsize=", 0) != 0 && line.rfind("highspeedrescount=", 0) != 0 &&
            line.rfind("limitline=", 0) != 0 && line.rfind("tovadvok=", 0) != 0)
            file.push_back(line);
    }
    writeIni(file);
    LoadSettings(app);
    EXPECT_EQ(app.settings.fontsize, 14.4);
    EXPECT_EQ(app.settings.highspeedrescount, 32767);
    EXPECT_EQ(app.settings.limitline, 40);
    EXPECT_EQ(app.settings.tovadvok, 0) << "a key without a repair value is empty";
    EXPECT_EQ(app.settings.hndl, "たろう") << "the keys present are read";
}

TEST_F(SettingsFileTest, EmptyFooterLinesAreDropped) {
    // No file is loaded before this save, so the folders are set by hand.
    app.settings.tovdir = programDir();
    app.settings.downloaddir = downloadDir();
    app.settings.footerres = "一行目\r\n\r\n三行目\r\n";
    // Some ini file has to exist, or the save would warn that it is missing. Its content is
    // replaced, so one dummy line is enough.
    writeIni({"dummy"});
    SaveSettings(app);
    Lines lines = iniLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "footerres=一行目"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "footerres=三行目"), 1);
    // Two lines in total, together with the two exact matches above, leave no room for an empty
    // footerres= line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("footerres=", 0) == 0; }), 2);

    App fresh(host, systemDir());
    LoadSettings(fresh);
    EXPECT_EQ(fresh.settings.footerres, "一行目\r\n三行目\r\n");
}

TEST_F(SettingsFileTest, MissingDownloadDirectoryIsTakenFromTheTerminalAndSaved) {
    writeTerminalIni();
    writeIni(Replace(currentFile(), "downloaddir=", "downloaddir=/no/such/folder"));
    LoadSettings(app);
    EXPECT_EQ(app.settings.downloaddir, downloadDir());
    EXPECT_TRUE(host.messages().empty());
    // No SaveSettings is called here: the load itself must have written the corrected folder back.
    Lines saved = iniLines();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "downloaddir=" + downloadDir()), saved.end());
}

TEST_F(SettingsFileTest, UnreadableTerminalSettingsReportTheDownloadDirectory) {
    // An empty folder sends the load to the terminal's settings, and this test does not write that
    // file. The message therefore names hideterm.ini, and the directory settings are opened once.
    writeIni(Replace(currentFile(), "downloaddir=", "downloaddir="));
    int opened = 0;
    app.open.directorySettings = [&](App&) { ++opened; };
    LoadSettings(app);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "ﾀﾞｳﾝﾛｰﾄﾞﾃﾞｨﾚｸﾄﾘが正しくありません。\r\n" +
                                           common::JoinPath(systemDir(), "hideterm.ini") + ": no such file");
    EXPECT_EQ(opened, 1);
}

TEST_F(SettingsFileTest, LoadCreatesTheDataFolders) {
    writeIni(currentFile());
    LoadSettings(app);
    for (const char* folder : {"tovlib", "mail", "sysinfo", "comment", "profile"}) {
        EXPECT_TRUE(common::DirectoryExists(common::JoinPath(programDir(), folder))) << folder;
    }
    EXPECT_TRUE(common::FileExists(common::JoinPath(programDir(), "forum.chg")));
}

TEST_F(SettingsFileTest, OlderProgramStopsBeforeTouchingTheSettingsOfANewerOne) {
    Lines file = currentFile();
    writeIni(file);
    LoadSettings(app);
    // The version check of a save looks at quillbay.old, so the newer version is planted there and
    // not in the ini file. The load above comes first because the path of the backup depends on
    // the program directory it reads.
    common::WriteLines(app.oldPath(), Replace(file, "tovver=", "tovver=Quillbay ver2.00"));
    // A changed value makes an unwanted write visible: if the save got as far as the ini file, the
    // comparison below would fail.
    app.settings.hndl = "changed";
    EXPECT_THROW(SaveSettings(app), ui::ProgramEnd);
    EXPECT_EQ(host.messages().back().title, "TOVの悲鳴");
    EXPECT_EQ(iniText(), Joined(file));
}

TEST_F(SettingsFileTest, MissingSettingsFileIsCreatedAnewWithAWarning) {
    app.settings.tovdir = programDir();
    SaveSettings(app);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVの当惑");
    EXPECT_TRUE(common::FileExists(app.iniPath()));
}

TEST_F(SettingsFileTest, FailedBackupAsksWhetherToStop) {
    writeIni(currentFile());
    LoadSettings(app);
    // oldPath follows tovdir, so pointing it at a folder that does not exist makes the backup step
    // fail while the ini file can still be written.
    app.settings.tovdir = common::JoinPath(root(), "gone");  // the backup cannot be written there
    // No means go on: the save continues with the ini file. The Yes further down ends the program
    // by throwing ProgramEnd.
    host.answer(ui::Answer::No);
    SaveSettings(app);
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find("\r\n" + app.oldPath() + ": "), std::string::npos)
        << "the file is named below the question";
    EXPECT_EQ(host.messages()[1].title, "TOVからの推奨");
    EXPECT_NE(iniText().find("tovdir=" + app.settings.tovdir), std::string::npos) << "the next step still ran";

    host.answer(ui::Answer::Yes);
    EXPECT_THROW(SaveSettings(app), ui::ProgramEnd);
}

TEST_F(SettingsFileTest, UnreadableBackupIsReportedBySaveAndTheSaveGoesOn) {
    // An unreadable file is replaced without reading it; on Windows one is unreadable
    // because another program holds it open, and then it cannot be replaced either.
    if (!testsupport::HasPermissionBits()) GTEST_SKIP() << "on Windows a file held open cannot be replaced";
    writeIni(currentFile());
    LoadSettings(app);
    // This first save creates quillbay.old, which the next step needs in order to take away its
    // permissions.
    SaveSettings(app);
    if (!makeUnreadable(app.oldPath())) GTEST_SKIP() << "this user reads files without permission";
    app.settings.hndl = "changed";
    host.clearMessages();
    host.answer(ui::Answer::No);  // the version check cannot read quillbay.old
    SaveSettings(app);
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find(app.oldPath() + ": cannot read: " + testsupport::UnreadableReason()), std::string::npos);
    EXPECT_EQ(host.messages()[1].title, "TOVからの推奨");
    // The backup is copied beside it and renamed over it, which needs no permission on the file itself.
    EXPECT_NE(readFile(app.oldPath()).find("tovver="), std::string::npos) << "a readable backup took its place";
    EXPECT_NE(iniText().find("hndl=changed"), std::string::npos) << "the settings are still written";

    // The save above put a readable backup in place, so it has to be made unreadable again before
    // the Yes answer can be tried.
    ASSERT_TRUE(makeUnreadable(app.oldPath()));
    host.answer(ui::Answer::Yes);
    EXPECT_THROW(SaveSettings(app), ui::ProgramEnd);
}

TEST_F(SettingsFileTest, WithoutAProgramDirectoryNothingIsWrittenIntoTheCurrentFolder) {
    namespace fs = std::filesystem;
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the checks, or later tests would run inside the scratch folder.
    fs::path here = fs::current_path();
    fs::path scratch = fs::path(root()) / "current";
    fs::create_directory(scratch);
    fs::current_path(scratch);
    // With an empty program directory, paths joined to it could turn into relative ones and end up
    // in the current folder. The empty scratch folder would reveal any such file.
    writeIni(Replace(currentFile(), "tovdir=", "tovdir="));
    LoadSettings(app);
    SaveSettings(app);
    fs::current_path(here);
    EXPECT_TRUE(fs::is_empty(scratch)) << "no data folders and no quillbay.old in the current folder";
}

TEST_F(SettingsFileTest, SettingsFilesAreReadableByTheirOwnerOnly) {
    if (!testsupport::HasPermissionBits()) GTEST_SKIP() << testsupport::kNoPermissionBits;
    namespace fs = std::filesystem;
    writeIni(currentFile());
    LoadSettings(app);
    SaveSettings(app);
    for (const std::string& path : {app.iniPath(), app.oldPath()}) {
        auto perms = fs::status(path).permissions();
        // Masks out the owner's bits, so the check demands only that group and others have no
        // rights at all.
        EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << path;
    }
}

TEST_F(SettingsFileTest, TamperedPasswordEndsTheProgram) {
    Lines file = currentFile();
    std::string stored;
    for (auto& l : file) {
        // 9 is the length of "password=", so stored holds just the protected text.
        if (l.rfind("password=", 0) == 0) stored = l.substr(9);
    }
    ASSERT_EQ(stored.find("ab12CD34"), std::string::npos) << "never in the clear";
    std::string tampered = stored;
    // Picks A or B depending on what is there, so the character is certain to change while the
    // length stays the same.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
    writeIni(Replace(file, "password=", "password=" + tampered));
    // A protected text that fails its check ends the load with ProgramEnd instead of giving an
    // empty or wrong password. The one message shown includes the support id.
    EXPECT_THROW(LoadSettings(app), ui::ProgramEnd);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVの大混乱");
    EXPECT_NE(host.messages()[0].text.find(app.settings.supportid), std::string::npos);
}

// With the flag at 1, ひろくん already carries an honorific and gets only the comma. たくん has one too
// but is too short to pass the guard, so さん is added as it is for Taro.
TEST(AddressLine, HonorificGuard) {
    struct Case {
        const char* handle;
        long long kun;
        const char* expected;
    } cases[] = {
        {"やまだくん", 1, "やまだくん、"},
        {"ひろくん", 1, "ひろくん、"},
        {"たくん", 1, "たくんさん、"},  // exactly three characters
        {"やまだくん", 0, "やまだくんさん、"},
        {"はなこちゃん", 1, "はなこちゃん、"},
        {"Taro", 1, "Taroさん、"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.tovbusterkun = c.kun;
        EXPECT_EQ(AddressLine(s, c.handle), c.expected) << c.handle;
    }
}

}  // namespace
}  // namespace settings
