/*
 * Exercises the registration of a whole capture file: a first pass that enters forums, base notes
 * and authors in the tables, then a split that files the messages as past logs. The fixture writes
 * the capture, runs both steps through RegisterLogFile and collects its callbacks in events, so a
 * test can tell how far a run got. The tests cover odd header lines, quoted headers, damaged
 * tables, keywords too loose to find a forum, and a process killed between the two steps.
 */
#include "store/LogRegistration.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/LogSplitter.h"
#include "store/StoreSandbox.h"
#include "support/System.h"

namespace store {
namespace {

using testsupport::Header;
using Lines = std::vector<std::string>;

class LogRegistrationTest : public testsupport::StoreSandbox {
protected:
    bool registerLog(const Lines& body) {
        // The added line takes the place of the terminal's last line, which is not stored; without
        // it the last line of the final message would be lost.
        Lines file = body;
        file.push_back("end of log");
        writeLines(log("old.txt"), file);
        LogRegistrationProgress progress;
        progress.onForum = [this](const std::string& id) { events.push_back("forum " + id); };
        progress.onNoteSplit = [this] { events.push_back("split"); };
        return RegisterLogFile(app, log("old.txt"), progress).done;
    }
    static Lines Message(Lines header, const std::string& text) {
        header.push_back(text);
        return header;
    }

    Lines events;
};

TEST_F(LogRegistrationTest, RegistersAndSplitsByTheKeywords) {
    Lines body = Message(Header("FPC", "通信", 3, 0, "04/14/97"), "本文");
    // Headers the fixed patterns would not take: line 4 in another order.
    body[3] = "Bytes: 10 Date :         04/14/97 Author:QLB00009 (別人)";
    Lines more = Message(Header("MAC", "林檎", 4, 2, "04/10/97"), "返事");
    body.insert(body.end(), more.begin(), more.end());
    EXPECT_TRUE(registerLog(body));
    EXPECT_EQ(events, (Lines{"forum FPC", "forum MAC", "split"}));
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("FPC","通信","always","none","none")", R"("MAC","林檎","always","none","none")"}));
    EXPECT_EQ(lines(data("userid.dat")), (Lines{R"("QLB00009","別人","none")", R"("QLB00001","山田","none")"}));
    EXPECT_TRUE(common::FileExists(data("FPC/%0039704.log")));
    EXPECT_TRUE(common::FileExists(data("MAC/%0049704.log")));
}

// Headers quoted inside the body that its header announces, of its own
// forum and of another, are text of the post: no forum, base note or author.
TEST_F(LogRegistrationTest, HeadersQuotedInABodyAreItsText) {
    // Were these taken for headers, the first would add base note 8 to FPC and the second a forum
    // NEWF, with an author each. ServiceMessage sets the byte count in the header to match the
    // body, and that count is what marks the quotes as text.
    const Lines own = Header("FPC", "通信", 8, 9, "04/14/97", "QLB00002", "たろう");
    const Lines other = Header("NEWF", "新顔", 1, 0, "04/14/97", "QLB00003", "花子");
    std::vector<std::string> body{"引用:"};
    for (const Lines* quote : {&own, &other}) {
        body.insert(body.end(), quote->begin(), quote->end());
        body.insert(body.end(), {"", "偽"});
    }
    const Lines post = testsupport::ServiceMessage(Header("FPC", "通信", 3, 0, "04/14/97"), body);
    const Lines answer = testsupport::ServiceMessage(Header("FPC", "通信", 3, 1, "04/14/97", "QLB00004", "次郎"), {"返事"});
    Lines log = post;
    log.insert(log.end(), answer.begin(), answer.end());
    EXPECT_TRUE(registerLog(log));
    EXPECT_EQ(events, (Lines{"forum FPC", "split"}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("FPC","通信","always","none","none")"});
    EXPECT_EQ(lines(data("FPC.dat")).size(), 2u) << "base note 3 alone";
    EXPECT_EQ(lines(data("userid.dat")), (Lines{R"("QLB00001","山田","none")", R"("QLB00004","次郎","none")"}));
    Lines stored{""};
    stored.insert(stored.end(), post.begin(), post.end());
    stored.push_back("");
    stored.insert(stored.end(), answer.begin(), answer.end());
    EXPECT_EQ(lines(data("FPC/%0039704.log")), stored);
}

TEST_F(LogRegistrationTest, DamagedTablesAreReadAsFarAsTheyGoAndLeftAlone) {
    // Each table ends in a record whose quote is never closed. The records before it still count,
    // which keeps FPC from being added again, and the new author goes behind the damaged line
    // instead of replacing it. No repair and no message take place on this path.
    writeLines(data("forum.dat"), {R"("FPC","通信","always","none","none")", R"("cut)"});
    writeLines(data("userid.dat"), {R"("QLB00001","山田","send")", R"("damaged)"});
    EXPECT_TRUE(registerLog(Message(Header("FPC", "通信", 3, 0, "04/14/97", "QLB00002", "鈴木"), "本文")));
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(lines(data("forum.dat")), (Lines{R"("FPC","通信","always","none","none")", R"("cut)"}))
        << "the known forum is not registered a second time";
    EXPECT_EQ(lines(data("userid.dat")),
              (Lines{R"("QLB00001","山田","send")", R"("damaged)", R"("QLB00002","鈴木","none")"}));
}

TEST_F(LogRegistrationTest, LooseKeywordsStopThePass) {
    app.settings.linecheck[0] = {"", "", "", ""};
    Lines body = Message(Header("FPC", "通信", 3, 0, "04/14/97"), "本文");
    body[0] = " Note 3 括弧のないフォーラム";
    EXPECT_FALSE(registerLog(body));
    EXPECT_EQ(
        host.messages(),
        (std::vector<ui::Message>{
            {"ログの分割に使用するキーワードが曖昧過ぎて、フォーラムの判別に不適格です。初期設定に戻して、再実行してください。",
             "TOVからのお願い", ui::Icon::Exclamation}}));
    EXPECT_EQ(events, Lines{}) << "no split after the pass stopped";
}

TEST_F(LogRegistrationTest, LooseKeywordsKeepWhatThePassHadHandled) {
    Lines body = Message(Header("FPC", "通信", 3, 0, "04/14/97", "QLB00002", "鈴木"), "本文");
    Lines loose = Message(Header("FPC", "通信", 6, 0, "04/14/97"), "本文");
    // The parentheses stand the wrong way round, so no id can be read between them. Note 3 came
    // earlier in the file, and its base note and author stay in the tables though the run as a
    // whole returns false.
    loose[0] = " Note 6 曖昧 ) x (";
    body.insert(body.end(), loose.begin(), loose.end());
    EXPECT_FALSE(registerLog(body));
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(lines(data("FPC.dat")), (Lines{R"("通信","basemakeok")", R"("3"," 題名","none","QLB00002")"}));
    EXPECT_EQ(lines(data("userid.dat")), Lines{R"("QLB00002","鈴木","none")"});
}

TEST_F(LogRegistrationTest, ARunKilledBetweenThePassAndTheSplitIsUndoneByTheNextStart) {
    writeLines(data("forum.dat"), {R"("FPC","通信","always","none","none")"});
    const Lines before = lines(data("forum.dat"));
    writeLines(log("old.txt"), Message(Header("MAC", "林檎", 4, 2, "04/10/97"), "返事"));
    if (!testsupport::CanFork()) GTEST_SKIP() << testsupport::kNoFork;
    const long pid = testsupport::Fork();
    if (pid == 0) {
        LogRegistrationProgress progress;
        // The child ends here with status 9. Had the run gone on to its end, the status would be
        // 0, and the check in the parent would fail.
        progress.onNoteSplit = [] { testsupport::EndChild(9); };  // as SIGKILL: nothing after this instant runs
        RegisterLogFile(app, log("old.txt"), progress);
        testsupport::EndChild(0);
    }
    ASSERT_EQ(testsupport::WaitChild(pid), 9);
    ASSERT_TRUE(common::FileExists(data("MAC.dat"))) << "the pass had registered it";

    RecoverInterruptedSplit(app);
    EXPECT_EQ(lines(data("forum.dat")), before);
    // Neither file was there before the run, so undoing it means removing them, not emptying them.
    for (const char* name : {"MAC.dat", "userid.dat"}) EXPECT_FALSE(common::FileExists(data(name))) << name;
    EXPECT_TRUE(RegisterLogFile(app, log("old.txt"), {}).done) << "and can be run again";
    EXPECT_TRUE(common::FileExists(data("MAC/%0049704.log")));
}

}  // namespace
}  // namespace store
