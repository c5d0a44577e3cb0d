/*
 * Checks that a journaled run of file changes is either kept whole or undone whole. A fixture lays
 * down three files, a snapshot maps each path under the folder to its bytes, and a run then
 * changes files through the ordinary functions, which are not handed the journal. The run ends
 * uncommitted, committed, or killed in a forked child, and the folder is compared with the
 * expected snapshot. The journal lies in that same folder, so a leftover journal or saved copy
 * fails the comparison too.
 */
#include "common/FileJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "common/TextFile.h"
#include "support/Sandbox.h"
#include "support/System.h"

namespace common {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;  // relative path -> bytes ("/" for a folder)

// The files are written in the constructor, not in SetUp, so a derived fixture that overrides
// SetUp still starts with them.
class FileJournalTest : public testsupport::Sandbox {
protected:
    FileJournalTest() {
        writeFile(file("appended.log"), "old\r\n");
        writeFile(file("list.dat"), "\"a\"\r\n");
        writeFile(file("gone.dat"), "gone\r\n");
    }

    std::string file(const std::string& name) const { return programDir() + "/" + name; }
    std::string journal() const { return file("split.jnl"); }

    // Folders are entered as "/" so that an empty folder left behind, or one that got lost, also
    // shows up as a difference.
    Tree tree() const {
        Tree all;
        for (const auto& entry : fs::recursive_directory_iterator(programDir())) {
            const std::string name = fs::relative(entry.path(), programDir()).generic_string();
            all[name] = entry.is_directory() ? "/" : readFile(entry.path().string());
        }
        return all;
    }

    // One run's changes of every kind.
    void change() {
        // appended.log is appended to and later rewritten, while list.dat is rewritten and later
        // appended to. Undoing therefore has to cope with two kinds of change to one file, in both
        // orders.
        AppendLines(file("appended.log"), {"new"});
        RewriteLines(file("list.dat"), {"\"b\""});
        RemoveFile(file("gone.dat"));
        CreateFolder(file("FPC"));
        // This file lies in a folder created by the same run, so a rollback has to remove the file
        // as well as the folder.
        AppendLines(file("FPC/%0019704.log"), {"message"});
        AppendLines(file("list.dat"), {"\"c\""});
        RewriteLines(file("appended.log"), {"rewritten after an append"});
    }
};

TEST_F(FileJournalTest, ARunThatIsNotCommittedLeavesEverythingAsBefore) {
    const Tree before = tree();
    {
        // The inner scope ends the run without commit(), so its destructor has to roll back before
        // the trees are compared.
        FileJournal run(journal());
        change();
        EXPECT_NE(tree(), before);
    }
    EXPECT_EQ(tree(), before);
}

// Files noted by their owner, once or twice, then appended to, rewritten and created.
TEST_F(FileJournalTest, FilesTheirOwnerNotesRollBackThoughTheJournalKeepsNoRecordOfThem) {
    const Tree before = tree();
    const auto append = [](const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::app) << bytes;  // past the journal, as the owner writes
    };
    {
        FileJournal run(journal());
        // The number is the file's size before the append: "old\r\n" has 5 bytes, and "first\r\n"
        // adds 7, which gives the 12 of the second note.
        run.beforeOwnAppend(file("appended.log"), 5);
        append(file("appended.log"), "first\r\n");
        run.beforeOwnAppend(file("appended.log"), 12);
        append(file("appended.log"), "second\r\n");
        // The rollback has to go back past this rewrite to the 5 bytes first noted, not to the 20
        // bytes the file holds here.
        RewriteLines(file("appended.log"), {"rewritten"});
        // -1 says that the file does not exist yet. It is noted the same way again after its
        // removal, and no created.log may remain at the end.
        run.beforeOwnAppend(file("created.log"), -1);
        append(file("created.log"), "new\r\n");
        RemoveFile(file("created.log"));
        run.beforeOwnAppend(file("created.log"), -1);
        append(file("created.log"), "again\r\n");
    }
    EXPECT_EQ(tree(), before);
}

// A file on another file system than the journal (the terminal's folders on
// another drive) is restored too, though its saved copy cannot be renamed back.
TEST_F(FileJournalTest, AFileOnAnotherFileSystemIsRolledBack) {
    struct stat here {
    }, there{};
    // Equal device numbers mean one file system, where the test would not reach the case it is
    // for.
    if (::stat(programDir().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    // The process ID keeps two test programs running at once out of each other's folder.
    const std::string folder = "/dev/shm/quillbay-journal-test-" + std::to_string(::getpid());
    fs::create_directories(folder);
    const std::string elsewhere = folder + "/upload.txt";
    writeFile(elsewhere, "FPC,R,12,res1.txt\r\n");
    {
        FileJournal run(journal());
        RewriteLines(elsewhere, {"FPC,R,12,res2.txt"});
        RemoveFile(file("gone.dat"));
    }
    const std::string restored = readFile(elsewhere);
    // The folder lies outside programDir(), so the test removes it itself. The restored bytes were
    // read beforehand for that reason.
    fs::remove_all(folder);
    EXPECT_EQ(restored, "FPC,R,12,res1.txt\r\n");
    EXPECT_TRUE(FileExists(file("gone.dat"))) << "the other files are rolled back too";
    EXPECT_FALSE(fs::exists(journal()));
}

TEST_F(FileJournalTest, ACommittedRunKeepsItsChangesAndNothingElse) {
    {
        FileJournal run(journal());
        change();
        run.commit();
    }
    // The whole tree is compared, so this also shows that gone.dat stays removed and that no
    // journal or saved copy is left.
    EXPECT_EQ(tree(), (Tree{{"FPC", "/"},
                            {"FPC/%0019704.log", "message\r\n"},
                            {"appended.log", "rewritten after an append\r\n"},
                            {"list.dat", "\"b\"\r\n\"c\"\r\n"}}));
    EXPECT_EQ(FileJournal::Active(), nullptr);
}

TEST_F(FileJournalTest, ARunWithoutChangesWritesNoJournal) {
    FileJournal run(journal());
    // The run is still open during these checks, so the missing file means that no journal is
    // written before the first change, not that one was cleaned up afterwards.
    EXPECT_EQ(FileJournal::Active(), &run);
    EXPECT_EQ(ReadLines(file("list.dat")), Lines{"\"a\""});
    EXPECT_FALSE(fs::exists(journal()));
}

// What a kill leaves: a child makes the changes and ends without a word,
// leaving the journal and its copies as they stood.
class KilledRunTest : public FileJournalTest {
protected:
    // A skip in SetUp keeps the test body from running, so the tests need no check of their own
    // before forking.
    void SetUp() override {
        if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    }
    // EndChild is called while the child's run is still in scope, because leaving the scope would
    // roll the changes back. The ASSERT at the end leaves only this helper, not the test that
    // called it.
    void killedRun() {
        const long child = testsupport::Fork();
        if (child == 0) {
            FileJournal run(journal());
            change();
            testsupport::EndChild(0);
        }
        testsupport::WaitChild(child);
        ASSERT_TRUE(fs::exists(journal()));
    }
    void appendToJournal(const std::string& bytes) { writeFile(journal(), readFile(journal()) + bytes); }
};

TEST_F(KilledRunTest, TheNextRunRollsBackWhatWasNotCommitted) {
    const Tree before = tree();
    killedRun();
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::RolledBack);
    EXPECT_EQ(tree(), before) << "journal and copies removed too";
    // The first recovery used up the journal, so a second call finds nothing to do.
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::Nothing);
}

TEST_F(KilledRunTest, AJournalOpenedAfterAKillRollsBackFirst) {
    const Tree before = tree();
    killedRun();
    // The constructor does the recovery. The new run has changed nothing yet and so has no journal
    // of its own to upset the comparison.
    FileJournal run(journal());
    EXPECT_EQ(tree(), before);
}

TEST_F(KilledRunTest, ACommittedJournalIsFinished) {
    killedRun();
    // With this line added, the journal reads like that of a run killed after its commit was
    // recorded but before its copies were cleared away.
    appendToJournal("commit\n");
    const Tree changed = [&] {
        Tree all = tree();
        // Names starting with "split." are the journal and its copies, and they are taken out of
        // the expected tree. erase() returns the next entry, so the iterator moves on only when
        // nothing was erased.
        for (auto it = all.begin(); it != all.end();) it = it->first.rfind("split.", 0) == 0 ? all.erase(it) : ++it;
        return all;
    }();
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::Finished);
    EXPECT_EQ(tree(), changed) << "the changes stay, the journal and its copies go";
}

TEST_F(KilledRunTest, ATornJournalIsReadUpToItsLastWholeLine) {
    const Tree before = tree();
    killedRun();
    // Without a line end the record does not count, so the lines before it are still undone.
    appendToJournal("append 3 " + file("list.d"));  // the kill came while this line was written
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::RolledBack);
    EXPECT_EQ(tree(), before);

    // Even a first line cut short counts as a journal: the result is RolledBack rather than
    // Nothing, and the file is removed.
    writeFile(journal(), "quillbay-jou");  // killed before the first change
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::RolledBack);
    EXPECT_EQ(tree(), before);
}

TEST_F(KilledRunTest, ARunStillGoingIsNeitherRolledBackNorJoined) {
    // The child sends one byte when its changes are done. The parent waits for it, so its snapshot
    // and its attempts come while the run is open but no longer writing.
    int ready[2];
    ASSERT_TRUE(testsupport::MakePipe(ready));
    const long child = testsupport::Fork();
    if (child == 0) {
        FileJournal run(journal());
        change();
        testsupport::WriteByte(ready[1], 1);
        testsupport::ParkChild();
    }
    char done = 0;
    ASSERT_TRUE(testsupport::ReadByte(ready[0], done));
    const Tree during = tree();
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::InUse);
    try {
        FileJournal second(journal());
        ADD_FAILURE() << "joined the run";
    } catch (const FileError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            journal() +
                ": 別のQuillbayがこのフォルダーのファイルを書き換えているところです。終わってから、もう一度行ってください。");
    }
    // Neither the refused recovery nor the refused second run may touch the files or the journal
    // of the run still going.
    EXPECT_EQ(tree(), during);
    testsupport::KillChild(child);
    EXPECT_EQ(FileJournal::Recover(journal()), FileJournal::Recovery::RolledBack) << "once the run is gone";
    testsupport::CloseFd(ready[0]);
    testsupport::CloseFd(ready[1]);
}

}  // namespace
}  // namespace common
