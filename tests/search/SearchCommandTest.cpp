/*
 * Runs the search command in-process on a sandbox store and compares exit status, standard output
 * and error text with what is expected. Each test may first add to or damage the store's files,
 * then calls the fixture's run, which leaves the output of that one run in two string streams for
 * the checks that follow.
 */
#include "search/SearchCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/Cp932.h"
#include "common/ShownOutput.h"
#include "search/SearchSandbox.h"

namespace search {
namespace {

class SearchCommandTest : public testsupport::SearchSandbox {
protected:
    // Takes the arguments by value because the program name goes in front of them, as in argv.
    // Both streams are emptied first, so a test can call this repeatedly and read only the latest
    // output, but must check it before the next call.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "search");
        out.str("");
        err.str("");
        // As the command line prints it: each character as it is shown.
        common::ShownOutput shown(out);
        return RunSearch(app, args, shown, err);
    }
    std::ostringstream out, err;
};

// Status 0 means hits, 1 a valid search without any, 2 arguments that cannot be used. In the "--",
// "--" case the second one is the text to search for, hence 1 and not 2.
TEST_F(SearchCommandTest, PrintsOneLinePerHitAndExitsAsGrep) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
    } cases[] = {
        {{"\\"}, 0, "FBOOK\t1\t0\tQLB00002\tたろう\t1997-03-20\t[注] と \\ の記号\n"},
        {{"ATZ", "--since", "1997-04-02"},
         0,
         "FCOMM\t3\t1\tQLB00001\tさくら\t1997-04-12\tモデムは ATZ で初期化します。\n"},
        {{"--loose", "atz", "--forum", "sysinfo"}, 0, "sysinfo\t0\t0\t\t\t1997-04-01\tＡＴＺ で初期化してください。\n"},
        {{"モデム", "--author", "QLB00003", "--until", "1997-04-14"},
         0,
         "mail\t0\t0\tQLB00003\tみどり\t1997-04-14\tSubject: モデムの件\n"
         "mail\t0\t0\tQLB00003\tみどり\t1997-04-14\t新しいモデムはどうですか。\n"},
        {{"--", "--"}, 1, ""},
        {{"ない言葉"}, 1, ""},
        {{"モデム", "--forum", "FNONE"}, 1, ""},
        {{}, 2, ""},
        {{""}, 2, ""},
        {{"a", "b"}, 2, ""},
        {{"a", "--author"}, 2, ""},
        {{"a", "--since", "97/04/01"}, 2, ""},
        {{"a", "--until", "1997-02-30"}, 2, ""},
        {{"a", "--regex"}, 2, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        EXPECT_EQ(run(c.args), c.status) << shown;
        EXPECT_EQ(out.str(), c.out) << shown;
        // Error text must appear exactly when the status is 2: a search without hits stays silent.
        EXPECT_EQ(err.str().empty(), c.status != 2) << shown << err.str();
    }
}

// 0xEEE0 (the NEC-selected IBM code of 髙, as machines of the time wrote it)
// is not 0xFBFC, the code the search text is encoded to: the search matches
// characters, not codes, and prints the character.
TEST_F(SearchCommandTest, FindsACharacterWhateverCodeItWasWrittenWith) {
    std::string log = "\r\n";
    for (const std::string& line :
         testsupport::Header("FCOMM", "通信ソフト", 4, 0, "04/13/97", "QLB00004", "けんじ", "挨拶"))
        log += common::EncodeCp932(line) + "\r\n";
    // 髙 as 0xEEE0 and as 0xFBFC, 纊 as 0xED40 (its IBM code is 0xFA5C); 橋 is 0x8BB4.
    using common::EncodeCp932;
    // The names are spelled as bytes because EncodeCp932 gives one code per character and could
    // not produce both forms of 髙.
    log += "\r\n\xEE\xE0\x8B\xB4" + EncodeCp932("さんへ") + "\r\n\xFB\xFC\x8B\xB4" + EncodeCp932("です") +
           "\r\n\xED\x40\x8B\xB4\r\n";
    writeFile(data("FCOMM/%0049704.log"), log);
    writeFile(data("mail/%97-05.log"),
              EncodeCp932("Mail 1/1 From: QLB00004\r\nFrom: QLB00004 (けんじ)  To: QLB12345 (ひろし)\r\n"
                          "Date: 05/01/97 10:00\r\nSubject: 挨拶\r\n\r\n") +
                  "\xEE\xE0\x8B\xB4" + EncodeCp932("さんより\r\n\r\n"));
    EXPECT_EQ(run({"髙橋"}), 0);
    EXPECT_EQ(out.str(),
              "FCOMM\t4\t0\tQLB00004\tけんじ\t1997-04-13\t髙橋さんへ\n"
              "FCOMM\t4\t0\tQLB00004\tけんじ\t1997-04-13\t髙橋です\n"
              "mail\t0\t0\tQLB00004\tけんじ\t1997-05-01\t髙橋さんより\n");
    EXPECT_EQ(run({"\xE7\xBA\x8A橋"}), 0) << "0xED40, a code of the NEC-selected IBM extensions only";
    EXPECT_EQ(out.str(), "FCOMM\t4\t0\tQLB00004\tけんじ\t1997-04-13\t\xE7\xBA\x8A橋\n");
}

TEST_F(SearchCommandTest, AFileErrorNamesThePath) {
    // The file has to go first, since a folder cannot take the name of an existing file. The path
    // then exists but cannot be read as the registry.
    std::filesystem::remove(data("forum.dat"));
    writeLines(data("forum.dat/x"), {"a folder where the registry belongs"});
    EXPECT_EQ(run({"モデム"}), 2);
    EXPECT_NE(err.str().find(data("forum.dat")), std::string::npos) << err.str();
}

}  // namespace
}  // namespace search
