/*
 * Tests the monthly clearing of old forum logs: when a run is due, how far back the cutoff month
 * lies, and what ArchivePastLogs then does with files on disk. The first two parts are plain
 * functions of settings and dates. The rest uses a fixture with logs on both sides of the cutoff,
 * changes the handling and packing settings, calls run() and compares the program folder, the
 * target folder, the archives, the status lines and the messages.
 */
#include "patrol/PastLogArchiving.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/Archiver.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace patrol {
namespace {

namespace fs = std::filesystem;
using common::Date;
using common::JoinPath;
using Handling = settings::PastLogHandling;
using Packing = settings::PastLogPacking;

// Being due depends on the calendar month and not on the days passed: after a run on 20 May, 31
// May is too early and 1 June is not. An empty date means no run has been recorded, so one is due.
// With Handling::None nothing is due even months later.
TEST(PastLogArchivingDue, MonthAfterTheLastRun) {
    struct Case {
        const char* last;
        Handling flag;
        Date today;
        bool due;
    } cases[] = {
        {"", Handling::Move, {1997, 4, 15}, true},
        {"1997-05-20", Handling::Move, {1997, 5, 31}, false},
        {"1997-05-20", Handling::Move, {1997, 6, 1}, true},
        {"1997-05-20", Handling::Copy, {1997, 7, 9}, true},
        {"1997-12-03", Handling::Delete, {1997, 12, 31}, false},
        {"1997-12-03", Handling::Delete, {1998, 1, 1}, true},
        {"1997-03-01", Handling::None, {1997, 9, 1}, false},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.pastlogmove = c.last;
        s.logmoveflg = c.flag;
        EXPECT_EQ(PastLogArchivingDue(s, c.today), c.due) << c.last << " " << common::DateText(c.today);
    }
}

// The age is taken off in months and the result is written as year * 100 + month. One year and
// five months before April 1997 is 17 months back, November 1995, or 199511. Logs of the cutoff
// month itself are still handled.
TEST(PastLogArchivingCutoff, AgeBeforeToday) {
    struct Case {
        Date today;
        long long years, months;
        int cutoff;
    } cases[] = {
        {{1997, 4, 15}, 0, 0, 199704},  // at once: the current month is included
        {{1997, 1, 10}, 0, 1, 199612},  // a month in January reaches into December
        {{1997, 4, 15}, 1, 5, 199511},
        {{1997, 3, 1}, 3, 11, 199304},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutoffMonth(c.today, c.years, c.months), c.cutoff) << common::DateText(c.today);
}

// The sandbox date is 15 April 1997, so an age of one month puts the cutoff at 199703. The last
// four digits of a log name are its year and month.
class PastLogArchivingTest : public testsupport::Sandbox {
protected:
    PastLogArchivingTest() : app(host, systemDir()), target(JoinPath(root(), "old logs")) {
        useSandboxFolders(app.settings);
        app.archiverAvailable = true;
        app.settings.logmovedir = target;
        app.settings.logmovemonth = 1;  // cutoff March 1997
        fs::create_directories(target);
        // Three of these are old enough: 9703 and 9512 in F1 and 9702 in F2. F1/%0019704.log is
        // too new, and F1.log and nnncheck.dat are not named like past logs. The files in mail,
        // SysInfo, profile, comment and tovlib are dated 9501 and stay because of their folder,
        // not their age.
        for (const char* file : {"F1/%0019703.log", "F1/%1239512.log", "F1/%0019704.log", "F1/F1.log",
                                 "F1/nnncheck.dat", "F2/%0029702.log", "mail/%0019501.log", "SysInfo/%0019501.log",
                                 "profile/%0019501.log", "comment/%0019501.log", "tovlib/%0019501.log"})
            writeFile(tov(file), std::string("bytes of ") + file);
        context::SaveSettings(app);
        host.clearMessages();
    }

    std::string tov(const std::string& name) const { return JoinPath(programDir(), name); }
    std::string old(const std::string& name) const { return JoinPath(target, name); }

    ArchivingReport run() {
        // Status lines pile up in the fixture across calls, so a test that compares them should
        // call run() once.
        return ArchivePastLogs(app, [this](const std::string& line) { status.push_back(line); });
    }

    // Paths are relative with forward slashes, and sorted because directory iteration has no fixed
    // order.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder)))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    // The names stay in archive order, so the expected lists must follow the order in which logs
    // were packed.
    static std::vector<std::string> Members(const std::string& archive) {
        std::vector<std::string> names;
        for (const auto& m : platform::ListArchive(archive)) names.push_back(m.name);
        return names;
    }

    // host is declared before app because members are built in that order and app is constructed
    // with it.
    ui::ScriptedHost host;
    context::App app;
    std::string target;
    std::vector<std::string> status;
};

// What must remain in the program folder in every mode. The list includes quillbay.old, which is
// there besides the logs the fixture writes.
const std::vector<std::string> kUntouched = {
    "F1/%0019704.log",      "F1/F1.log",         "F1/nnncheck.dat",      "SysInfo/%0019501.log",
    "comment/%0019501.log", "mail/%0019501.log", "profile/%0019501.log", "quillbay.old",
    "tovlib/%0019501.log"};

struct ModeCase {
    const char* label;
    Handling flag;
    Packing packing;
    const char* action;  // the status text before "(folder/file)"
    std::vector<std::string> targetFiles;
    // Archives to open, with their expected members. A case may list some of them, since
    // targetFiles already checks that the full set exists.
    std::vector<std::pair<std::string, std::vector<std::string>>> archives;
};

class PastLogArchivingModes : public PastLogArchivingTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PastLogArchivingModes, HandlesTheOldLogsOfEveryForumFolder) {
    const ModeCase& c = GetParam();
    app.settings.logmoveflg = c.flag;
    app.settings.logmovecmp = c.packing;
    ArchivingReport report = run();
    EXPECT_TRUE(report.ran);
    // The count is of logs, not archives: it stays 3 when the two from F1 share one archive.
    EXPECT_EQ(report.handled, 3);
    // No message is expected, and reporting each one shows its text instead of a bare count.
    for (const auto& m : host.messages()) ADD_FAILURE() << m.title << ": " << m.text;

    std::vector<std::string> kept = kUntouched;
    // Copying leaves the three old logs in place, whereas moving and deleting take them away.
    if (c.flag == Handling::Copy) kept.insert(kept.end(), {"F1/%0019703.log", "F1/%1239512.log", "F2/%0029702.log"});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Files(programDir()), kept);
    EXPECT_EQ(Files(target), c.targetFiles);
    for (const auto& [archive, members] : c.archives) {
        EXPECT_EQ(Members(old(archive)), members) << archive;
        // The first three characters of the archive path are its folder, such as "F1/". Added to
        // the member name they give the path the log was written with, so F1/C9703.lzh must hold
        // "bytes of F1/%0019703.log". Longer forum names would break this.
        for (const std::string& m : members)
            EXPECT_EQ(platform::ExtractMember(old(archive), m), "bytes of " + archive.substr(0, 3) + m);
    }
    std::string action = c.action;
    // Both forum folders are searched before the first log is handled, so the two search lines
    // come first.
    EXPECT_EQ(status, (std::vector<std::string>{"過去のログを探しています(F1)", "過去のログを探しています(F2)",
                                                action + "F1/%0019703.log)", action + "F1/%1239512.log)",
                                                action + "F2/%0029702.log)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PastLogArchivingModes,
    ::testing::Values(
        ModeCase{"move",
                 Handling::Move,
                 Packing::None,
                 "過去のログを移動しています(",
                 {"F1/%0019703.log", "F1/%1239512.log", "F2/%0029702.log"},
                 {}},
        ModeCase{"move packed by creation date",
                 Handling::Move,
                 Packing::CreationDate,
                 "過去のログを作成日の名前で圧縮して移動しています(",
                 {"F1/D199704.lzh", "F2/D199704.lzh"},
                 {{"F1/D199704.lzh", {"%0019703.log", "%1239512.log"}}, {"F2/D199704.lzh", {"%0029702.log"}}}},
        ModeCase{"move packed by comment date",
                 Handling::Move,
                 Packing::CommentDate,
                 "過去のログを発言日の名前で圧縮して移動しています(",
                 {"F1/C9512.lzh", "F1/C9703.lzh", "F2/C9702.lzh"},
                 {{"F1/C9703.lzh", {"%0019703.log"}}, {"F1/C9512.lzh", {"%1239512.log"}}}},
        ModeCase{"delete", Handling::Delete, Packing::CreationDate, "過去のログを削除しています(", {}, {}},
        ModeCase{"copy",
                 Handling::Copy,
                 Packing::None,
                 "過去のログを複写しています(",
                 {"F1/%0019703.log", "F1/%1239512.log", "F2/%0029702.log"},
                 {}},
        ModeCase{"copy packed by creation date",
                 Handling::Copy,
                 Packing::CreationDate,
                 "過去のログを作成日の名前で圧縮して複写しています(",
                 {"F1/D199704.lzh", "F2/D199704.lzh"},
                 {{"F1/D199704.lzh", {"%0019703.log", "%1239512.log"}}}},
        ModeCase{"copy packed by comment date",
                 Handling::Copy,
                 Packing::CommentDate,
                 "過去のログを発言日の名前で圧縮して複写しています(",
                 {"F1/C9512.lzh", "F1/C9703.lzh", "F2/C9702.lzh"},
                 {{"F2/C9702.lzh", {"%0029702.log"}}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PastLogArchivingTest, RecordsTheDayOfTheRunInTheSettingsFile) {
    app.settings.logmoveflg = Handling::Delete;
    EXPECT_TRUE(run().ran);
    EXPECT_EQ(app.settings.pastlogmove, "1997-04-15");
    EXPECT_NE(readFile(app.iniPath()).find("pastlogmove=1997-04-15\r\n"), std::string::npos);
    // Not again this month.
    writeFile(tov("F1/%0019703.log"), "new");
    EXPECT_FALSE(run().ran);
    EXPECT_TRUE(common::FileExists(tov("F1/%0019703.log")));
}

TEST_F(PastLogArchivingTest, AtOnceIncludesTheCurrentMonth) {
    app.settings.logmoveflg = Handling::Delete;
    // An age of zero moves the cutoff to 199704, which adds F1/%0019704.log to the usual three.
    app.settings.logmovemonth = 0;
    EXPECT_EQ(run().handled, 4);
    EXPECT_FALSE(common::FileExists(tov("F1/%0019704.log")));
}

TEST_F(PastLogArchivingTest, TwoDigitYearsOfTheNextCentury) {
    // With the clock in February 2001 the cutoff is January 2001. The year 99 must be read as 1999
    // and 01 as 2001: compared as bare digits, 9912 would look newer than 0101 and stay behind.
    // The log of 0102 is the current month and is left alone.
    app.clock = common::Clock::Fixed({{2001, 2, 10}});
    for (const char* file : {"F3/%0019912.log", "F3/%0010101.log", "F3/%0010102.log"}) writeFile(tov(file), "x");
    app.settings.logmoveflg = Handling::Move;
    app.settings.logmovecmp = Packing::CommentDate;
    run();
    EXPECT_EQ(Files(old("F3")), (std::vector<std::string>{"C0101.lzh", "C9912.lzh"}));
    EXPECT_TRUE(common::FileExists(tov("F3/%0010102.log")));
}

TEST_F(PastLogArchivingTest, CopiesAgainAtTheNextMonthlyRun) {
    app.settings.logmoveflg = Handling::Copy;
    app.settings.logmovecmp = Packing::CreationDate;
    // One year is added to the fixture's one month, so the cutoff is March 1996 and %1239512.log
    // alone is old enough.
    app.settings.logmoveyear = 1;  // nothing this year; 1995 only
    run();
    // The new month makes the next run due and also names a new archive. D199704.lzh therefore
    // stays beside D199705.lzh, which holds the grown log.
    app.clock = common::Clock::Fixed({{1997, 5, 1}});
    writeFile(tov("F1/%1239512.log"), "grown");
    run();
    EXPECT_EQ(Members(old("F1/D199704.lzh")), std::vector<std::string>{"%1239512.log"});
    EXPECT_EQ(Members(old("F1/D199705.lzh")), std::vector<std::string>{"%1239512.log"});
    EXPECT_EQ(platform::ExtractMember(old("F1/D199705.lzh"), "%1239512.log"), "grown");
}

TEST_F(PastLogArchivingTest, AMissingTargetFolderIsReportedAndTheRunWaits) {
    app.settings.logmoveflg = Handling::Move;
    // This folder is not created, and the run must not make it. Because pastlogmove stays empty,
    // the next attempt is still due.
    app.settings.logmovedir = JoinPath(root(), "nowhere");
    EXPECT_FALSE(run().ran);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "移動・複写先のﾃﾞｨﾚｸﾄﾘ名が不適切です。");
    EXPECT_EQ(app.settings.pastlogmove, "");
    EXPECT_TRUE(common::FileExists(tov("F1/%0019703.log")));
}

TEST_F(PastLogArchivingTest, ALogWhoseArchiveFailsStaysWhereItIs) {
    struct Case {
        const char* label;
        bool archiver;
        const char* expected;  // in the failure line
    } cases[] = {{"no archiver", false, "Not exist lha.dll !!"},
                 {"damaged archive", true, "書庫が壊れているので、変えずに残しました"}};
    for (const Case& c : cases) {
        host.clearMessages();
        // Clearing the date keeps the second case due, whatever the first one recorded.
        app.settings.pastlogmove = "";
        app.archiverAvailable = c.archiver;
        app.settings.logmoveflg = Handling::Move;
        app.settings.logmovecmp = Packing::CommentDate;
        // The damaged archive sits where comment-date packing wants to put %1239512.log, so adding
        // to it has to fail without changing a byte.
        writeFile(old("F1/C9512.lzh"), "not an archive");
        ArchivingReport report = run();
        // Without an archiver all three logs fail and stay, ready for the second case. With one,
        // the other two logs go into new archives and just the log meant for C9512.lzh fails.
        ASSERT_EQ(report.failures.size(), c.archiver ? 1u : 3u) << c.label;
        EXPECT_NE(report.failures[0].find(c.expected), std::string::npos) << report.failures[0];
        EXPECT_TRUE(common::FileExists(tov("F1/%1239512.log"))) << c.label;
        EXPECT_EQ(readFile(old("F1/C9512.lzh")), "not an archive") << c.label;
        // Failures are gathered into one message, even when three logs are affected.
        ASSERT_EQ(host.messages().size(), 1u) << c.label;
        EXPECT_EQ(host.messages()[0].title, "TOVの警告");
        EXPECT_NE(host.messages()[0].text.find("%1239512.log"), std::string::npos);
    }
}

TEST_F(PastLogArchivingTest, AForumFolderThatCannotBeMadeInTheTargetIsToldInJapanese) {
    app.settings.logmoveflg = Handling::Move;
    // A plain file named F1 blocks the folder of that name. The failure is reported once for the
    // folder, although two logs in it were to be moved.
    writeFile(old("F1"), "a file where the folder goes");
    const ArchivingReport report = run();
    ASSERT_EQ(report.failures.size(), 1u);
    // The check stops after the Japanese text, leaving open whatever detail follows it.
    EXPECT_TRUE(report.failures[0].starts_with(old("F1") + ": フォルダーを作れません: ")) << report.failures[0];
    EXPECT_TRUE(common::FileExists(tov("F1/%1239512.log")));
}

TEST_F(PastLogArchivingTest, ATargetFolderInsideTheProgramFolderIsNoForum) {
    // The target now lies among the forum folders and holds a log old enough to be moved. It must
    // be passed over as a source, or its content would be moved into archive/archive, while F1 is
    // still moved into it as usual.
    app.settings.logmovedir = tov("archive");
    fs::create_directories(app.settings.logmovedir);
    writeFile(tov("archive/%0019501.log"), "x");
    app.settings.logmoveflg = Handling::Move;
    run();
    EXPECT_TRUE(common::FileExists(tov("archive/%0019501.log")));
    EXPECT_FALSE(fs::exists(tov("archive/archive")));
    EXPECT_TRUE(common::FileExists(tov("archive/F1/%1239512.log")));
}

}  // namespace
}  // namespace patrol
