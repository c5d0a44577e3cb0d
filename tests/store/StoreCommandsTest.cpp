/*
 * Runs the split and register-log commands as the command line would, with the command's name as
 * first argument, and checks the exit status, the two output streams, the store files and the
 * messages shown to the user. Captures go into the log directory and results are read from the
 * program directory. Status 0 means that every file was taken, 1 that at least one was not, and 2
 * that no file was named. The last test replaces the scripted host with console hosts, to see how
 * a question is answered without a user.
 */
#include "store/StoreCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/TextFile.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"
#include "ui/ConsoleHost.h"

namespace store {
namespace {

using testsupport::Header;
using Lines = std::vector<std::string>;

class StoreCommandsTest : public testsupport::StoreSandbox {
protected:
    // Writes a capture with a single base note, as response 0 asks Header for one. Note 1 dated
    // 04/14/97 is stored as %0019704.log, the name the tests look for.
    void writeCapture(const std::string& name, const std::string& forum) {
        Lines lines = Header(forum, "題", 1, 0, "04/14/97");
        lines.push_back("本文");
        lines.push_back("end");
        writeLines(log(name), lines);
    }

    // Puts an expected store file together from its parts, mostly {""} for the empty line before a
    // message and then the message itself.
    static Lines Join(std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Both streams collect over all the runs of one test. A test that runs a command twice must
    // compare the text before the second run, or expect both outputs.
    std::ostringstream out, err;
};

TEST_F(StoreCommandsTest, SplitSucceedsWhenEveryCaptureHadAHeader) {
    writeCapture("a.log", "AAA");
    writeCapture("b.log", "BBB");
    EXPECT_EQ(RunSplit(app, {"split", log("a.log"), log("b.log")}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(common::FileExists(data("AAA/%0019704.log")));
    EXPECT_TRUE(common::FileExists(data("BBB/%0019704.log")));
    EXPECT_TRUE(common::FileExists(log("a.log"))) << "the capture stays";
    EXPECT_EQ(out.str(),
              "AAA: 1 base notes and 0 responses stored, 0 messages skipped as stored before\n"
              "BBB: 1 base notes and 0 responses stored, 0 messages skipped as stored before\n");
}

TEST_F(StoreCommandsTest, SplitFailsOnAFileItCannotReadOrACaptureWithoutHeaders) {
    writeLines(log("noise.log"), {"NO CARRIER"});
    writeCapture("a.log", "AAA");
    // Three of the four arguments fail, each in its own way, and the good capture stands last, so
    // it is reached only if no failure ends the run. The error lines follow the order of the
    // arguments.
    EXPECT_EQ(RunSplit(app, {"split", log("none.log"), logDir(), log("noise.log"), log("a.log")}, out, err), 1);
    EXPECT_EQ(err.str(), log("none.log") + ": no such file\n" + logDir() + ": not a file\n" + log("noise.log") +
                             ": no note header\n");
    EXPECT_TRUE(common::FileExists(data("AAA/%0019704.log"))) << "the other files are split all the same";
    EXPECT_EQ(out.str(), "AAA: 1 base notes and 0 responses stored, 0 messages skipped as stored before\n");
    // Without a file the status is 2, which sets wrong usage apart from a file that failed.
    EXPECT_EQ(RunSplit(app, {"split"}, out, err), 2);
}

TEST_F(StoreCommandsTest, SplitIncompleteLeavesACutMessageForTheNextPatrol) {
    // ServiceMessage gives this message its true byte count: three characters of two bytes and a
    // line end make 8.
    const Lines first = testsupport::ServiceMessage(Header("AAA", "題", 1, 1, "04/14/97"), {"一つ目"});
    Lines cut = first;
    // The second header keeps the fixed count of 100 bytes from Header, while only one line of 10
    // bytes follows the empty line: the message breaks off before its announced end.
    for (const std::string& line : Header("AAA", "題", 1, 2, "04/14/97")) cut.push_back(line);
    cut.push_back("");
    cut.push_back("途中まで");
    writeLines(log("a.log"), cut);
    // With --incomplete the cut message is no failure, so the status is still 0.
    EXPECT_EQ(RunSplit(app, {"split", "--incomplete", log("a.log")}, out, err), 0);
    EXPECT_EQ(lines(data("AAA/%0019704.log")), Join({{""}, first})) << "the cut message is not stored";
    // The last response on record stays 1. Had the cut response 2 been recorded, it would count as
    // read although its text was never stored whole.
    EXPECT_EQ(lines(data("AAA/nnncheck.dat")), Lines{R"(" 1"," 1","04/14/97")"}) << "nor recorded as read";
    EXPECT_EQ(out.str(), "AAA: 0 base notes and 1 responses stored, 0 messages skipped as stored before\n");
}

TEST_F(StoreCommandsTest, SplitOfOneForumsCaptureTakesOtherForumsHeadersForText) {
    // Two complete headers of other forums become part of a message's body. A forum's ID also
    // names its folder, as in AAA/%0019704.log, so these IDs would lead out of the program
    // directory if they were taken for forums.
    Lines forged = Header("../../../PWNED", "偽", 1, 3, "04/14/97", "QLB09999", "他人");
    const Lines absolute = Header("/tmp/abs", "偽", 1, 4, "04/14/97", "QLB09999", "他人");
    forged.insert(forged.end(), absolute.begin(), absolute.end());
    forged.push_back("偽の本文");
    // The byte count is taken over the whole body, so it covers the forged headers as well as the
    // line after them.
    const Lines post = testsupport::ServiceMessage(Header("AAA", "題", 1, 1, "04/14/97"), forged);
    writeLines(log("a.log"), Join({post, {"MENU>> "}}));
    EXPECT_EQ(RunSplit(app, {"split", "--forum", "AAA", log("a.log")}, out, err), 0) << err.str();
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("AAA","題","always","none","none")"});
    EXPECT_EQ(lines(data("userid.dat")), Lines{R"("QLB00001","山田","none")"}) << "no forged author";
    // The prompt that follows the post in the capture is not part of the stored message.
    EXPECT_EQ(lines(data("AAA/%0019704.log")), Join({{""}, post})) << "the post with its text whole";
    // The full list shows that no folder but AAA and no second forum file arose from the forged
    // headers.
    EXPECT_EQ(storeFiles(), (Lines{"AAA.dat", "AAA/%0019704.log", "AAA/nnncheck.dat", "forum.dat", "userid.dat"}));
}

TEST_F(StoreCommandsTest, SplitThatCannotWriteNamesTheFileAndNothingElse) {
    writeCapture("a.log", "AAA");
    // A folder under the name of forum.dat makes writing that file fail for every user, root
    // included, which permission bits would not do.
    std::filesystem::create_directory(data("forum.dat"));
    host.answer(ui::Answer::No);
    EXPECT_EQ(RunSplit(app, {"split", log("a.log")}, out, err), 1);
    EXPECT_EQ(err.str(), "") << "a capture with a header is not said to lack one";
    // ASSERT ends the test here when there is no message, since the next lines read the first
    // element.
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_NE(host.messages()[0].text.find(data("forum.dat")), std::string::npos) << host.messages()[0].text;
}

TEST_F(StoreCommandsTest, RegisterLogRegistersEachFile) {
    writeCapture("old.txt", "OLD");
    EXPECT_EQ(RunRegisterLog(app, {"register-log", log("old.txt")}, out, err), 0);
    // The comparison takes in the whole list, so the report of completion must be the only
    // message.
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"フォーラム登録情報の作成が完了しました。", "TOVからの報告",
                                                          ui::Icon::Information}}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("OLD","題","always","none","none")"});
    EXPECT_EQ(out.str(), "OLD: 1 base notes and 0 responses stored, 0 messages skipped as stored before\n");
    EXPECT_EQ(RunRegisterLog(app, {"register-log"}, out, err), 2);
}

// Nothing registered is no success: no report of completion, and status 1.
TEST_F(StoreCommandsTest, RegisterLogFailsWhenAFileRegistersNothing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The binary case gives its length because the string would otherwise end at the first zero
    // byte, after one character. The 12 bytes include the zero that closes the literal.
    const Case cases[] = {
        {"empty.log", ""},
        {"binary.lzh", std::string("\x1a\x00-lh5-\xff\xfe\x00\x81", 12)},
        {"ascmail.log", "From: QLB00002\r\nSubject: 今晩は\r\n\r\n本文\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(log(c.name), c.bytes);
        // Fresh streams for each case keep the text of one file out of the comparison for the
        // next.
        std::ostringstream cout, cerr;
        EXPECT_EQ(RunRegisterLog(app, {"register-log", log(c.name)}, cout, cerr), 1);
        EXPECT_EQ(cerr.str(), log(c.name) + ": no note header, nothing registered\n");
        EXPECT_EQ(cout.str(), "");
    }
    std::ostringstream cout, cerr;
    EXPECT_EQ(RunRegisterLog(app, {"register-log", log("none.log"), logDir()}, cout, cerr), 1);
    EXPECT_EQ(cerr.str(), log("none.log") + ": no such file\n" + logDir() + ": not a file\n");
    // The host is shared by all the runs above, so one check covers the three cases and the
    // missing files.
    EXPECT_TRUE(host.messages().empty()) << "no report of completion";
}

TEST_F(StoreCommandsTest, QuestionsTakeTheAnswerOfTheCommandLine) {
    std::ostringstream console;
    ui::ConsoleHost unanswered(ui::ConsoleHost::Reply::None, console);
    context::App consoleApp(unanswered, systemDir());
    // The fixture set the folders and keywords on its own App only; a further App needs them
    // copied. The limit is changed after the copy, and yesApp below takes it over from consoleApp.
    consoleApp.settings = app.settings;
    consoleApp.settings.logmaxline = 1;
    Lines lines = Header("FPC", "題", 1, 1, "04/14/97");
    // With the header the capture has 204 lines, enough to raise the question at a logmaxline of
    // 1.
    lines.insert(lines.end(), 200, "行");
    writeLines(log("long.log"), lines);
    // With no reply to give, the console host ends the program by an exception, which passes
    // through RunSplit to the caller. The question has been printed by then.
    EXPECT_THROW(RunSplit(consoleApp, {"split", log("long.log")}, out, err), ui::ProgramEnd);
    EXPECT_NE(console.str().find("TOVの警告: 一部のコメントで"), std::string::npos);

    ui::ConsoleHost yes(ui::ConsoleHost::Reply::Yes, console);
    context::App yesApp(yes, systemDir());
    yesApp.settings = consoleApp.settings;
    // The same capture goes through once the answer is yes, even after the run that was broken
    // off.
    EXPECT_EQ(RunSplit(yesApp, {"split", log("long.log")}, out, err), 0);
}

}  // namespace
}  // namespace store
