/*
 * Runs the search command in process against a small sandbox store and checks exit status,
 * standard output and standard error. A table covers the outcomes: 0 for hits, 1 for none, 2 for a
 * bad command line; a last test shows that a read error also ends in 2. Output must match to the
 * byte, while an error only needs some text.
 */
#include "search/SearchCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "search/SearchSandbox.h"

namespace search {
namespace {

class SearchCommandTest : public testsupport::SearchSandbox {
protected:
    // Puts the command name in front as args[0] and empties both streams, so a call leaves only
    // its own output to compare.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "search");
        out.str("");
        err.str("");
        return RunSearch(app, args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(SearchCommandTest, PrintsOneLinePerHitAndExitsAsGrep) {
    // In {"--", "--"} the first ends the options and the second is the text sought, hence status 1
    // and not 2.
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
        EXPECT_EQ(err.str().empty(), c.status != 2) << shown << err.str();
    }
}

TEST_F(SearchCommandTest, AFileErrorNamesThePath) {
    // With a file inside it, forum.dat becomes a folder, so reading it as a file fails whatever
    // the user's permissions.
    std::filesystem::remove(data("forum.dat"));
    writeLines(data("forum.dat/x"), {"a folder where the registry belongs"});
    EXPECT_EQ(run({"モデム"}), 2);
    EXPECT_NE(err.str().find(data("forum.dat")), std::string::npos) << err.str();
}

}  // namespace
}  // namespace search
