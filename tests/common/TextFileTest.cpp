/*
 * Checks the layer that reads and writes text files: UTF-8 lines in the program, CP932 bytes with
 * CR LF on disk. Rewriting goes through a companion file that takes the target's place once it is
 * complete, so many tests look not only at the target but also at what is left beside it. Failures
 * have to arrive as FileError with the right kind, path and reason. On Linux a second process is
 * forked to show that two rewrites sharing a companion wait for each other.
 */
#include "common/TextFile.h"

#include "common/Path.h"
#include "support/FileSizeLimit.h"
#include "support/Sandbox.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <thread>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace common {
namespace {

class TextFileTest : public testsupport::Sandbox {
protected:
    std::string file(const char* name) const { return root() + "/" + name; }
};

struct LineCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

TEST_F(TextFileTest, ReadsLinesAtLineEnds) {
    // LF ends a line, and a CR is dropped only directly before it. Bytes after the last LF form a
    // line only if there are some, so "a\r\nb\r\n" gives two lines, not three.
    const LineCase cases[] = {
        {"empty file", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"last line without line end", "a\r\nb", {"a", "b"}},
        {"lone lf", "a\nb\n", {"a", "b"}},
        {"lone cr stays in the line", "a\rb\r\n", {"a\rb"}},
        {"cr at the very end stays", "a\r", {"a\r"}},
        {"empty lines", "\r\n\r\n", {"", ""}},
        {"cp932 decoded", "\x93\xfa\x96\x7b\x8c\xea\r\n\xb1\xb2", {"日本語", "ｱｲ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file("in.txt"), c.bytes);
        EXPECT_EQ(ReadLines(file("in.txt")), c.lines);
    }
}

TEST_F(TextFileTest, WritesCp932WithCrLf) {
    // Each line gets its CR LF, the empty one and the last one included.
    WriteLines(file("out.txt"), {"日本語", "", "abc"});
    EXPECT_EQ(readFile(file("out.txt")), "\x93\xfa\x96\x7b\x8c\xea\r\n\r\nabc\r\n");

    WriteLines(file("out.txt"), {"x"});  // truncates
    EXPECT_EQ(readFile(file("out.txt")), "x\r\n");

    // No lines give an empty file, not a single line end.
    WriteLines(file("out.txt"), {});
    EXPECT_EQ(readFile(file("out.txt")), "");
}

TEST_F(TextFileTest, ReadThenWriteKeepsEveryByte) {
    // Line noise and a duplicate code (NEC-selected IBM extension) must survive.
    const std::string bytes = "\x80\xff\xa0 \x82\r\n\xed\x40\xfa\x55\r\n";
    writeFile(file("noise.txt"), bytes);
    WriteLines(file("copy.txt"), ReadLines(file("noise.txt")));
    // Bytes are compared, not lines: a decoder that lost something would give the same lines for
    // both files and hide the loss.
    EXPECT_EQ(readFile(file("copy.txt")), bytes);
}

TEST_F(TextFileTest, ReaderGivesTextOrRawBytes) {
    writeFile(file("in.txt"), "\x93\xfa\r\n\x96\x7b\r\nend");
    // Both ways of reading share one position, so a caller can switch between them from line to
    // line.
    LineReader reader(file("in.txt"));
    std::string line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "日");
    ASSERT_TRUE(reader.nextBytes(line));
    EXPECT_EQ(line, "\x96\x7b");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line, "end");
    EXPECT_FALSE(reader.next(line));
    // Once the end is reached, the other way of reading reports it too.
    EXPECT_FALSE(reader.nextBytes(line));
}

TEST_F(TextFileTest, BoundedReadingKeepsTheStartOfALineAndWhereAllOfItLies) {
    // Long enough to cross the reader's buffer several times, CR LF at a buffer's edge.
    const std::string longLine(200000, 'x');
    const std::string bytes = "ab\r\n" + longLine + "\r\n\r\nlast\r";
    writeFile(file("in.txt"), bytes);
    LineReader reader(file("in.txt"));
    // A span holds the byte offset of a line and its full length without the line end, however
    // little of it is kept. The long line starts at 4, after "ab\r\n". The empty line follows at 4
    // + 200000 + 2 = 200006 and the last one at 200008, where "last" is kept but the length of 5
    // counts the CR.
    const struct {
        std::string kept;
        LineSpan span;
    } expected[] = {
        {"ab", {0, 2}},
        {"xxxx", {4, longLine.size()}},
        {"", {4 + longLine.size() + 2, 0}},
        {"last", {4 + longLine.size() + 4, 5}},  // a lone CR at the end stays
    };
    std::string kept;
    LineSpan span;
    for (const auto& line : expected) {
        ASSERT_TRUE(reader.nextBounded(kept, 4, span));
        EXPECT_EQ(kept, line.kept);
        EXPECT_EQ(span.offset, line.span.offset);
        EXPECT_EQ(span.length, line.span.length);
    }
    EXPECT_FALSE(reader.nextBounded(kept, 4, span));

    std::string whole;
    // The span arrives in pieces, so the callback has to append, not assign.
    ReadSpan(file("in.txt"), expected[1].span, [&](std::string_view piece) { whole += piece; });
    EXPECT_EQ(whole, longLine);
}

TEST_F(TextFileTest, MissingFileIsNotFoundAndNamesThePath) {
    const std::string path = file("missing.txt");
    try {
        ReadLines(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
    EXPECT_FALSE(FileExists(path));
}

TEST_F(TextFileTest, OtherFailuresAreOther) {
    // Runs an action and returns the kind of its error. When nothing is thrown it returns
    // NotFound, which differs from the Other expected below, so the comparison fails as well.
    auto kindOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const FileError& e) {
            return e.kind();
        }
        ADD_FAILURE() << "no error";
        return FileError::Kind::NotFound;
    };
    EXPECT_EQ(kindOf([&] { LineReader reader(logDir()); }), FileError::Kind::Other);
    // A missing folder on writing is Other. NotFound is kept for a missing file that was to be
    // read or taken as a source.
    EXPECT_EQ(kindOf([&] { WriteLines(file("no-dir/out.txt"), {"a"}); }), FileError::Kind::Other);
    EXPECT_TRUE(DirectoryExists(logDir()));
    EXPECT_FALSE(FileExists(logDir()));
}

TEST_F(TextFileTest, FailuresNameTheFileAndTheSystemsReason) {
    // The whole message is compared: path, colon, reason. /dev/full can be opened but refuses
    // written data for lack of space. One short line is still buffered at that point, so the error
    // comes up on closing.
    const struct {
        const char* name;
        std::string path;
        std::function<void(const std::string&)> action;
        const char* reason;
    } cases[] = {
        {"a directory read", logDir(), [](const std::string& p) { ReadLines(p); }, "not a file"},
        {"a directory written", logDir(), [](const std::string& p) { WriteLines(p, {"a"}); },
         "cannot open for writing: is a directory"},
        {"a missing folder", file("no-dir/out.txt"), [](const std::string& p) { WriteLines(p, {"a"}); },
         "cannot open for writing: no such file or directory"},
        {"a full disk", "/dev/full", [](const std::string& p) { WriteLines(p, {"a"}); },
         "write error on close: no space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.action(c.path);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.path + ": " + c.reason);
        }
    }
}

TEST_F(TextFileTest, LastWriteTimeIsLocalTime) {
    const std::string path = file("日付.txt");
    WriteLines(path, {"x"});
    // tm counts years from 1900 and months from 0, so 97 and 3 mean April 1997. The -1 lets mktime
    // find out whether summer time applies.
    std::tm local{};
    local.tm_year = 97;
    local.tm_mon = 3;
    local.tm_mday = 15;
    local.tm_hour = 12;
    local.tm_min = 34;
    local.tm_sec = 56;
    local.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // File times run on a clock of their own, so the moment is converted first. It was built from
    // local time, so the same hour must come back in whatever time zone the test runs.
    std::filesystem::last_write_time(FsPath(path), std::chrono::file_clock::from_sys(moment));
    EXPECT_EQ(LastWriteTime(path), (DateTime{{1997, 4, 15}, 12, 34, 56}));
    EXPECT_EQ(LastWriteTime(file("missing.txt")), std::nullopt);
}

TEST_F(TextFileTest, ReadProblemNamesTheReason) {
    WriteLines(file("ok.txt"), {"a"});
    EXPECT_EQ(ReadProblem(file("ok.txt")), "");
    EXPECT_EQ(ReadProblem(file("missing.txt")), "no such file");
    EXPECT_EQ(ReadProblem(logDir()), "not a file");
    try {
        LineReader reader(logDir());
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), logDir() + ": not a file");
    }

    WriteLines(file("locked.txt"), {"a"});
    // This check stands last, so those above have already run when the account makes it skip.
    if (!makeUnreadable(file("locked.txt"))) GTEST_SKIP() << "this account reads files without read permission";
    EXPECT_EQ(ReadProblem(file("locked.txt")), "cannot read: " + testsupport::UnreadableReason());
}

TEST_F(TextFileTest, AppendStartsANewLineAfterAnUnendedLastLine) {
    AppendLines(file("a.txt"), {"one"});
    EXPECT_EQ(readFile(file("a.txt")), "one\r\n");

    writeFile(file("a.txt"), "one\r\ntwo");
    AppendLines(file("a.txt"), {"三"});
    // The unended "two" gets its line end first. Otherwise the new line would be joined to it.
    EXPECT_EQ(readFile(file("a.txt")), "one\r\ntwo\r\n\x8e\x4f\r\n");
}

TEST_F(TextFileTest, AppendFileLines) {
    const std::string source = file("src.txt"), target = file("dst.txt");

    AppendFileLines(source, target);  // no source: nothing, not even an empty target
    EXPECT_FALSE(FileExists(target));

    // The source's last line has no line end. The copy into a missing target keeps it that way,
    // while appending to an existing target goes line by line and ends it with CR LF.
    writeFile(source, "s1\r\ns2");
    AppendFileLines(source, target);  // no target: an exact copy
    EXPECT_EQ(readFile(target), "s1\r\ns2");

    writeFile(target, "t1\r\n");
    AppendFileLines(source, target);
    EXPECT_EQ(readFile(target), "t1\r\ns1\r\ns2\r\n");
    EXPECT_EQ(readFile(source), "s1\r\ns2");

    // Source and target must differ, since a file appended to itself could go on reading the lines
    // just added. The refusal has to come before anything is written.
    EXPECT_THROW(AppendFileLines(target, target), FileError);
    EXPECT_EQ(readFile(target), "t1\r\ns1\r\ns2\r\n");
}

TEST_F(TextFileTest, RewriteReplacesThroughCompanionAndKeepsOld) {
    const std::string target = file("data.dat");
    writeFile(target, "old\r\n");

    // The new lines go to data.new, the previous file is kept as data.old, and data.new then takes
    // the name data.dat.
    RewriteFile(
        target, [](LineWriter& w) { w.write("new"); }, ".new", ".old");
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_EQ(readFile(file("data.old")), "old\r\n");
    EXPECT_FALSE(FileExists(file("data.new")));

    // writeBytes puts the bytes down without encoding them but still adds the CR LF.
    RewriteFile(target, [](LineWriter& w) { w.writeBytes("\x82\xa0"); });
    EXPECT_EQ(readFile(target), "\x82\xa0\r\n");
    EXPECT_EQ(readFile(file("data.old")), "old\r\n");  // untouched without keepOldSuffix
}

TEST_F(TextFileTest, RewriteCreatesAMissingTarget) {
    const std::string target = file("fresh.dat");
    RewriteFile(
        target, [](LineWriter& w) { w.write("a"); }, ".new", ".old");
    EXPECT_EQ(readFile(target), "a\r\n");
    // With no previous file there is nothing to keep, so the suffix for the old one has no effect.
    EXPECT_FALSE(FileExists(file("fresh.old")));
}

TEST_F(TextFileTest, FailedRewriteLeavesTargetAsItWas) {
    const std::string target = file("data.dat");
    writeFile(target, "keep me\r\n");
    // The callback fails after a line was written, so a companion has been started and has to be
    // cleared away. The callback's own exception must reach the caller as it is.
    auto failing = [](LineWriter& w) {
        w.write("half");
        throw std::runtime_error("stopped");
    };
    EXPECT_THROW(RewriteFile(target, failing, ".new", ".old"), std::runtime_error);
    EXPECT_EQ(readFile(target), "keep me\r\n");
    EXPECT_FALSE(FileExists(file("data.new")));
    // The previous file is set aside only once the new one is complete, so a failure leaves no
    // ".old" either.
    EXPECT_FALSE(FileExists(file("data.old")));
}

// A disk that fills during the write: the error names the file, the target
// keeps its old bytes and no half-written companion is left.
TEST_F(TextFileTest, AWriteThatFillsTheDiskLeavesTheTargetAsItWas) {
    if (!testsupport::FileSizeLimit::Available()) GTEST_SKIP() << testsupport::FileSizeLimit::kNone;
    // The 64 KiB are far above the limit of 4096 bytes set below, so the write fails part of the
    // way through.
    const std::string big(64 * 1024, 'x'), source = file("big.log"), target = file("data.dat");
    writeFile(source, big);
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"copy", [&] { CopyFile(source, target); }},
        {"rewrite", [&] { RewriteLines(target, {big}, ".new", ".old"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(target, "old\r\n");
        try {
            // The limit is set after the source and target are written and ends with the try
            // block, so the test's own file work is not held back by it.
            testsupport::FileSizeLimit full(4096);
            c.write();
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            // The part "data." fits the target as well as its companion, so the message may name
            // either.
            EXPECT_NE(std::string(e.what()).find("data."), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(target), "old\r\n");
        // The first name is the companion of the copy, the second that of the rewrite.
        for (const char* left : {"data.dat.tmp", "data.new"}) EXPECT_FALSE(FileExists(file(left))) << left;
    }
}

#ifdef __linux__
// True when a program waits for a lock on the file with inode `inode`
// (/proc/locks lists a waiter with "->").
bool SomeoneWaitsForTheLockOn(ino_t inode) {
    std::ifstream locks("/proc/locks");
    // The inode stands between a colon and a blank in /proc/locks. Including both keeps a number
    // such as 45 from being found inside 1345.
    const std::string id = ":" + std::to_string(inode) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(id) != std::string::npos) return true;
    return false;
}

// Two programs rewriting files that share a companion ("forum.sch" and
// "forum.dat" both write "forum.new") take turns: neither writes into the
// other's companion, so each file gets its own lines.
TEST_F(TextFileTest, TwoProgramsRewritingThroughOneCompanionTakeTurns) {
    const std::string sch = file("forum.sch"), dat = file("forum.dat"), companion = file("forum.new");
    writeFile(dat, "old\r\n");
    // Through the first pipe the child reports that it is inside its rewrite, and through the
    // second the parent lets it go on.
    int inside[2], go[2];
    ASSERT_EQ(::pipe(inside), 0);
    ASSERT_EQ(::pipe(go), 0);
    // The fork comes before the thread is started, because a child keeps only the thread that
    // forked, and a lock held by another would stay locked in it.
    const pid_t child = ::fork();
    if (child == 0) {
        // The other program: half-way through its companion, it waits for the go.
        RewriteFile(sch, [&](LineWriter& out) {
            out.write("sch 1");
            char byte = 'x';
            // The child leaves with _exit, so it does not go on into the test framework. Status 3
            // marks a failed pipe and is caught by the check of the exit status.
            if (::write(inside[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) ::_exit(3);
            out.write("sch 2");
        });
        ::_exit(0);
    }
    char byte = 0;
    // This blocks until the child has opened the companion and is in the middle of its rewrite.
    ASSERT_EQ(::read(inside[0], &byte, 1), 1);
    struct stat held {};
    // The inode is taken while the child holds the companion. It is what identifies a waiter in
    // the list of locks.
    ASSERT_EQ(::stat(companion.c_str(), &held), 0);
    std::atomic<bool> done = false;
    std::thread rewrite([&] {
        // This rewrite goes through forum.new too and has to wait for the child, so it runs in a
        // thread while the main one watches for the wait.
        RewriteLines(dat, {"dat"});
        done = true;
    });
    // The go once this rewrite is finished or waits for the other's turn to end.
    while (!done && !SomeoneWaitsForTheLockOn(held.st_ino)) std::this_thread::yield();
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    rewrite.join();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's rewrite failed";
    EXPECT_EQ(readFile(dat), "dat\r\n");
    // Both of the child's lines must be there, though the other rewrite was started between them.
    EXPECT_EQ(readFile(sch), "sch 1\r\nsch 2\r\n");
    EXPECT_FALSE(FileExists(companion));
    for (int fd : {inside[0], inside[1], go[0], go[1]}) ::close(fd);
}
#endif

TEST(CompanionPath, ReplacesTheExtension) {
    EXPECT_EQ(CompanionPath("/d/forum.dat", ".new"), "/d/forum.new");
    EXPECT_EQ(CompanionPath("/d/hideterm.ini", ".old"), "/d/hideterm.old");
    // Only a dot in the last part of the path counts. The one in the folder a.b is left alone, and
    // a name without an extension gets the suffix added.
    EXPECT_EQ(CompanionPath("/d/a.b/noext", ".new"), "/d/a.b/noext.new");
}

TEST_F(TextFileTest, ReplaceCopyRemove) {
    const std::string a = file("a"), b = file("b");
    writeFile(a, "A");
    writeFile(b, "B");
    CopyFile(a, b);
    EXPECT_EQ(readFile(b), "A");

    writeFile(a, "A2");
    // Replacing moves the file: b takes the new bytes and a is gone, whereas the copy above left a
    // in place.
    ReplaceFile(a, b);
    EXPECT_EQ(readFile(b), "A2");
    EXPECT_FALSE(FileExists(a));

    RemoveFile(b);
    EXPECT_FALSE(FileExists(b));
    // Removing a file that is already gone is not an error.
    EXPECT_NO_THROW(RemoveFile(b));

    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type. Neither a nor b exists by now, and the error has to name the missing
    // source.
    for (auto action : {+[](const std::string&s, const std::string&t) { CopyFile(s, t); },
                        +[](const std::string&s, const std::string&t) { ReplaceFile(s, t); }}) {
        try {
            action(a, b);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
            EXPECT_EQ(e.path(), a);
        }
    }
}

}  // namespace
}  // namespace common
