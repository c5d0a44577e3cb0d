// `library get` against a terminal that fetches the files it is told to.
#include <gtest/gtest.h>

#include <sstream>

#include "app/LibraryCommandLine.h"
#include "library/LibrarySandbox.h"
#include "support/System.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

class LibraryGetTest : public library::LibrarySandbox {
protected:
    // Runs `library get PCSOFT` for the given names and returns its exit status, which is 1 as
    // soon as one file fails or is unknown. Both streams are emptied first, so that a test
    // compares the text of the latest call alone.
    int get(const Lines& files) {
        out.str("");
        err.str("");
        Lines args{"library", "get", "PCSOFT"};
        args.insert(args.end(), files.begin(), files.end());
        return RunLibrary(app, args, out, err);
    }
    // What the fetching terminal noted of its request: the library first, then a five-digit number
    // for each file it was asked for, so F3.TXT shows as 00003.
    Lines seen() const { return common::ReadLines(common::JoinPath(root(), "seen")); }
    std::ostringstream out, err;
};

TEST_F(LibraryGetTest, AFileTheMemberHasIsAlreadyThereWithoutAConnection) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeLibrary(3);  // no terminal: a connection could not start
    writeFile(downloaded("F2.TXT"), "the member's own");
    EXPECT_EQ(get({"f2.txt"}), 0) << err.str();
    EXPECT_EQ(out.str(), "F2.TXT\talready there\n");
    EXPECT_EQ(readFile(downloaded("F2.TXT")), "the member's own");
    EXPECT_TRUE(host.messages().empty());

    writeFetchingTerminal({"F1.TXT"});
    // One failure is enough for status 1, although F1.TXT arrives and F2.TXT was there before.
    EXPECT_EQ(get({"F1.TXT", "F2.TXT", "F3.TXT"}), 1);
    EXPECT_EQ(seen(), (Lines{"PCSOFT", "00001", "00003"})) << "only the missing files are asked for";
    EXPECT_EQ(out.str(), "F1.TXT\tfetched\nF2.TXT\talready there\nF3.TXT\tfailed\n");
}

TEST_F(LibraryGetTest, UnknownNamesAreNamedAndTheKnownFetched) {
    if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << testsupport::kNoShell;
    writeLibrary(600);
    writeFetchingTerminal({"F1.TXT", "F511.TXT"});
    // The known list ends after 511 of the 600 files, so F511.TXT is the last that can be asked
    // for and F600.TXT is treated like a name that does not exist.
    EXPECT_EQ(get({"NOSUCH.TXT", "F1.TXT", "F600.TXT", "F511.TXT"}), 1);
    EXPECT_EQ(seen(), (Lines{"PCSOFT", "00001", "00511"}));
    EXPECT_EQ(out.str(), "F1.TXT\tfetched\nF511.TXT\tfetched\n");
    EXPECT_EQ(err.str(),
              "NOSUCH.TXT: PCSOFTの一覧の最初の511件にないファイルです。\n"
              "F600.TXT: PCSOFTの一覧の最初の511件にないファイルです。\n");
    EXPECT_EQ(
        host.messages(),
        (std::vector<ui::Message>{
            {"ファイル数がやけに多いので、途中でいやになりました。最後まで見たければ、ちゃんと検索条件を指定してください。",
             "TOVからの文句", ui::Icon::Exclamation}}));

    // A list of two files is not cut off, so the refusal no longer speaks of the first 511.
    writeLibrary(2);
    EXPECT_EQ(get({"NOSUCH.TXT"}), 1) << "nothing known: no connection";
    EXPECT_EQ(err.str(), "NOSUCH.TXT: PCSOFTの一覧にないファイルです。\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(LibraryGetTest, ANameThatIsNoLibraryIsRefusedBeforeAnyConnection) {
    // Status 2 sets a refused library name apart from the 1 of a file that could not be had.
    for (const std::string name : {"../PCSOFT", "PC/SOFT", ".."}) {
        err.str("");
        EXPECT_EQ(RunLibrary(app, {"library", "get", name, "F1.TXT"}, out, err), 2) << name;
        EXPECT_EQ(err.str(), name + ": ライブラリー名ではありません(ファイル名にできない名前です)。\n");
    }
    EXPECT_TRUE(host.messages().empty());
}

}  // namespace
}  // namespace app
