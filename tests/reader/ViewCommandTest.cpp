/*
 * Runs the view command on written logs and checks its exit status and what it prints:
 * tab-separated B records for base notes and R records for responses, with indented text lines on
 * request.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "reader/ReaderSandbox.h"
#include "reader/ViewCommand.h"

namespace reader {
namespace {

using testsupport::LogMessage;

class ViewCommandTest : public testsupport::ReaderSandbox {
protected:
    int run(std::vector<std::string> args) {
        // The command's own name comes first in the list, ahead of the log and the forum.
        args.insert(args.begin(), "view");
        // Emptied so that each run's output is checked alone.
        out.str("");
        err.str("");
        return RunView(app, args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(ViewCommandTest, PrintsTheViewWithAndWithoutTheTexts) {
    const std::string log = writeLog({
        {.baseNote = 12, .response = 0, .title = "題(1)", .body = {"本文です"}},
        {.baseNote = 12, .response = 3, .author = "QLB00003", .handle = "は(な)こ", .body = {"返事", "二行"}},
        {.baseNote = 7, .response = 1, .title = "Re:七", .body = {"七"}},
    });
    EXPECT_EQ(run({log, "FCOMM"}), 0);
    // Base notes keep the log's order, 12 before 7. The last field of a B record counts the
    // responses present: 1 for note 12, although its only response is number 3.
    EXPECT_EQ(out.str(),
              "B\t12\t題(1)\tQLB00001\t山田\t1\n"
              "R\t12\t3\tQLB00003\tは(な)こ\t04/10/97\t62\t返事二行\n"
              "B\t7\tRe:七\tQLB00001\t山田\t1\n"
              "R\t7\t1\tQLB00001\t山田\t04/10/97\t62\t七\n");
    EXPECT_EQ(run({log, "FCOMM", "--text"}), 0);
    // Each text line follows its record after a tab. Note 7 has no message of its own, so only the
    // empty first line is printed.
    EXPECT_EQ(out.str(),
              "B\t12\t題(1)\tQLB00001\t山田\t1\n\t\n\t本文です\n"
              "R\t12\t3\tQLB00003\tは(な)こ\t04/10/97\t62\t返事二行\n\t\n\t返事\n\t二行\n"
              "B\t7\tRe:七\tQLB00001\t山田\t1\n\t\n"
              "R\t7\t1\tQLB00001\t山田\t04/10/97\t62\t七\n\t\n\t七\n");
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(ViewCommandTest, FailsWithoutMessagesOfTheForumOrALog) {
    // Status 1 means nothing could be shown, 2 that the arguments were wrong.
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"OTHER"}, 1},
        {{"FCOMM", "--txt"}, 2},
        {{}, 2},
    };
    const std::string log = writeLog({{.baseNote = 1}});
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        if (!args.empty()) args.insert(args.begin(), log);
        EXPECT_EQ(run(args), c.status);
        EXPECT_EQ(out.str(), "");
    }
    // Of the three runs, only the one for OTHER got as far as a message; wrong arguments put up
    // none.
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの報告");
    EXPECT_EQ(run({data("missing.log"), "FCOMM"}), 1);
    EXPECT_NE(err.str().find("missing.log: no such file"), std::string::npos);
}

}  // namespace
}  // namespace reader
