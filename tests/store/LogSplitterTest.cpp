/*
 * Checks how a capture is cut into messages and filed: a message goes to the past log of its
 * forum, note and month, while the forum registry, base-note lists, author table and read state
 * are kept in step. A typical test builds messages from headers and text, writes them as a capture
 * with split, and compares the files left in the sandbox with Blocks, which lays messages out as
 * the store does. Several tests feed captures one after another into the same store, where the
 * order matters because messages already stored are skipped. A derived fixture with a very small
 * buffer limit covers long messages.
 */
#include "store/LogSplitter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "store/LineWindow.h"
#include "store/NoteSplit.h"
#include "store/RegistrationPass.h"
#include "store/StoreSandbox.h"
#include "support/Bytes.h"

namespace store {
namespace {

using testsupport::Header;
using Lines = std::vector<std::string>;

const std::string kFixtures = std::string(QUILLBAY_TEST_DATA) + "/store/split";

class LogSplitterTest : public testsupport::StoreSandbox {
protected:
    // A capture of the given lines, then a terminal line that is never stored.
    std::optional<CaptureSplit> split(const Lines& body, const std::string& name = "FPC.log") {
        // Without the extra line the last line of body would be the one left out, and the
        // comparison with Blocks would fail.
        Lines capture = body;
        capture.push_back("Logged off");
        writeLines(log(name), capture);
        return SplitCapturedLog(app, log(name));
    }
    static Lines Message(const Lines& header, const Lines& text) {
        Lines lines = header;
        lines.insert(lines.end(), text.begin(), text.end());
        return lines;
    }
    static Lines Join(std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // The file as its blocks: each a line end, then the message's lines.
    static Lines Blocks(std::initializer_list<Lines> messages) {
        Lines all;
        for (const Lines& message : messages) {
            all.push_back("");
            all.insert(all.end(), message.begin(), message.end());
        }
        return all;
    }
};

TEST_F(LogSplitterTest, TheResultCountsWhatWasStoredAndSkippedPerForum) {
    // FPC returns after MAC and must add to its first entry, not open a second. The counts are
    // base notes, responses and skipped messages: FPC has base note 1 and responses 1 and 2, hence
    // 1, 2, 0.
    writeLines(log("FPC.log"), Join({Message(Header("FPC", "通信", 1, 0, "04/14/97"), {"本文"}),
                                     Message(Header("FPC", "通信", 1, 1, "04/14/97"), {"返事"}),
                                     Message(Header("MAC", "林檎", 2, 0, "04/14/97"), {"本文"}),
                                     Message(Header("FPC", "通信", 1, 2, "04/14/97"), {"返事"}),
                                     {"Logged off"}}));
    const std::optional<SplitResult> first = SplitCapturedLog(app, log("FPC.log"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->forums, (std::vector<ForumSplitCount>{{"FPC", 1, 2, 0}, {"MAC", 1, 0, 0}}));
    EXPECT_FALSE(first->stopped);

    const std::optional<SplitResult> again = SplitCapturedLog(app, log("FPC.log"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->forums, (std::vector<ForumSplitCount>{{"FPC", 0, 0, 3}, {"MAC", 0, 0, 1}}))
        << "neither base notes nor responses stored before are stored again";

    std::vector<ForumSplitCount> total = first->forums;
    AddCounts(total, again->forums);
    EXPECT_EQ(total, (std::vector<ForumSplitCount>{{"FPC", 1, 2, 3}, {"MAC", 1, 0, 1}}));
}

TEST_F(LogSplitterTest, ACaptureLeavesTheStoreByteForByte) {
    common::CopyFile(kFixtures + "/capture.log", log("FPC.log"));
    EXPECT_TRUE(SplitCapturedLog(app, log("FPC.log")).value().foundHeader);
    EXPECT_TRUE(host.messages().empty());
    EXPECT_TRUE(common::FileExists(log("FPC.log"))) << "the capture stays where it is";

    std::vector<std::string> expected;
    const std::filesystem::path root(kFixtures + "/expected");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        expected.push_back(name);
        EXPECT_TRUE(testsupport::SameBytes(readFile(data(name)), readFile(entry.path().string()))) << name;
    }
    // A directory walk has no fixed order. Comparing the whole list also catches files the split
    // wrote beyond the expected ones, which the loop above cannot see.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(storeFiles(), expected);
}

TEST_F(LogSplitterTest, ResponsesReadAgainAreNotStoredTwice) {
    const Lines base = Message(Header("FPC", "通信", 12, 0, "04/14/97"), {"本文"});
    const Lines first = Message(Header("FPC", "通信", 12, 1, "04/14/97"), {"一"});
    const Lines second = Message(Header("FPC", "通信", 12, 2, "04/15/97"), {"二"});
    split(Join({base, first}));
    split(Join({base, first, second}), "FPC2.log");
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({base, first, second})) << "the base note and response 1 once";

    // Response 1 lies below the stored response 2, but its date, 04/16, is later than the 04/15 of
    // that response, so it counts as new.
    const Lines firstLater = Message(Header("FPC", "通信", 12, 1, "04/16/97"), {"一 改"});
    split(firstLater, "FPC3.log");
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({base, first, second, firstLater}))
        << "the same response number with a later date is stored again";
}

TEST_F(LogSplitterTest, ABaseNoteIsStoredOnceInTheFileOfTheMonthItWasRead) {
    // The header is dated March, yet the file name ends in 9704: the month comes from the clock of
    // the run, not from the message.
    const Lines base = Message(Header("FPC", "通信", 12, 0, "03/30/97"), {"本文"});
    Lines retitled = base;
    retitled[2] = "Title: 新しい題";
    split(Join({base, base}));
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({base})) << "met twice in one capture";
    split(Join({base, retitled}), "FPC2.log");
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({base, retitled})) << "another header is another message";

    // The May file already holds text when the clock moves to May 1997. The base note is missing
    // from that file, so it is appended there although the April file has it.
    writeLines(data("FPC/%0129705.log"), {"", "前の月の別の発言"});
    app.clock = common::Clock::Fixed({{1997, 5, 2}});
    split(base, "FPC3.log");
    EXPECT_EQ(lines(data("FPC/%0129705.log")), Join({{"", "前の月の別の発言"}, Blocks({base})}))
        << "a month's file of its own begins with the base note again";
}

// A capture of base note 5 and two responses, as the service prints it, cut
// by a dropped line at every kind of place; the next patrol reads all three again.
TEST_F(LogSplitterTest, ACutMessageIsNeverStoredTornNorTwice) {
    using testsupport::ServiceMessage;
    const Lines base = ServiceMessage(Header("FPC", "通信", 5, 0, "04/14/97"), {"本文", "", "二段落目"});
    const Lines first = ServiceMessage(Header("FPC", "通信", 5, 1, "04/14/97", "QLB00002", "鈴木"), {"一つ目"});
    Lines lastHeader = Header("FPC", "通信", 5, 2, "04/14/97");
    // The handle まさ(仮)31 has parentheses of its own. A cut after the inner one leaves a line that
    // looks like a finished header with a shorter handle.
    lastHeader[3] = "Bytes:   100  Date : Mon Apr 04/14/97 12:00  Author:QLB00003 (まさ(仮)31)";
    const Lines last = ServiceMessage(lastHeader, {"三つ目の一行目", "三つ目の二行目"});
    // The file is written three times to measure it. The first two sizes are the byte lengths up
    // to the second and up to the third message, in the encoding and line ends of the file, which
    // the lengths reported by the split must match.
    writeLines(log("whole.log"), Join({{"MENU>> read FPC"}, base, first}));
    const std::size_t beforeLast = readFile(log("whole.log")).size();
    writeLines(log("whole.log"), Join({{"MENU>> read FPC"}, base, first, last}));
    const std::size_t withLast = readFile(log("whole.log")).size();
    writeLines(log("whole.log"), Join({{"MENU>> read FPC"}, base, first, last, {"MENU>> "}}));
    const std::string whole = readFile(log("whole.log"));

    // The last message counts as whole once its closing empty line has come, even if the prompt
    // after it is torn. With the body complete but that line absent, it is still left out.
    const struct {
        const char* what;
        const char* cutAfter;  // its last occurrence in the capture
        bool lastStored;
        bool tornEnd;  // something after the last message that came whole
    } cases[] = {
        {"inside a line of the body", "三つ目の一", false, true},
        {"between lines of the body", "三つ目の一行目\r\n", false, true},
        {"before the closing empty line", "三つ目の二行目\r\n", false, true},
        {"after the closing empty line", "三つ目の二行目\r\n\r\n", true, false},
        {"inside header line 1", " Note 5 通", false, true},
        {"after header line 2", "[ RESPONSE: 2 of 2 ]\r\n", false, true},
        {"inside header line 4, after a parenthesis of the handle", "(まさ(仮)", false, true},
        {"after the whole header", "(まさ(仮)31)\r\n", false, true},
        {"inside the closing prompt", "MENU>", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store; otherwise the messages stored by the case before
        // would be skipped and the check would prove nothing.
        std::filesystem::remove_all(programDir());
        std::filesystem::create_directories(programDir());
        const std::string cut = common::EncodeCp932(c.cutAfter);
        // The last occurrence is wanted, since " Note 5 通" stands in all three headers and "MENU>"
        // at both ends. Encoding the text first keeps the search and the length in file bytes.
        writeFile(log("cut.log"), whole.substr(0, whole.rfind(cut) + cut.size()));
        const std::optional<CaptureSplit> result = SplitCapturedLog(app, log("cut.log"), CaptureEnd::Cut);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->foundHeader);
        // There are three outcomes. With nothing torn there is no value; a torn prompt gives the
        // length through the third message; a torn third message gives the length through the
        // second.
        EXPECT_EQ(result->wholeLength,
                  c.tornEnd ? std::optional<std::uint64_t>(c.lastStored ? withLast : beforeLast) : std::nullopt)
            << "the capture's part that came whole";
        EXPECT_EQ(lines(data("FPC/%0059704.log")), c.lastStored ? Blocks({base, first, last}) : Blocks({base, first}))
            << "the messages before the cut exactly as sent";
        // The record holds the note, the last response stored and its date. If it said 2 while
        // response 2 was missing, the next reading would skip that response.
        EXPECT_EQ(lines(data("FPC/nnncheck.dat")),
                  Lines{c.lastStored ? R"(" 5"," 2","04/14/97")" : R"(" 5"," 1","04/14/97")"});
        // The text searched for ends in a closing quote right behind the inner parentheses, which
        // is how a handle cut at that place would be written.
        for (const std::string& user : lines(data("userid.dat")))
            EXPECT_EQ(user.find("まさ(仮\""), std::string::npos) << "no handle cut short: " << user;

        SplitCapturedLog(app, log("whole.log"));
        EXPECT_EQ(lines(data("FPC/%0059704.log")), Blocks({base, first, last})) << "each message once, whole";
        EXPECT_EQ(lines(data("FPC/nnncheck.dat")), Lines{R"(" 5"," 2","04/14/97")"});
    }
}

// A capture named twice in one run holds two readings, prompts between them.
TEST_F(LogSplitterTest, AMessageThatCameWholeEndsWithItsClosingLine) {
    using testsupport::ServiceMessage;
    const Lines one = ServiceMessage(Header("FPC", "通信", 5, 1, "04/14/97"), {"一つ目", ""});
    const Lines two = ServiceMessage(Header("FPC", "通信", 6, 1, "04/14/97"), {"二つ目"});
    Lines noisy = ServiceMessage(Header("FPC", "通信", 7, 1, "04/14/97"), {"三つ目"});
    noisy[5] += "x";  // no longer its byte count: stored up to the next header, as it came
    split(Join({{"MENU>> read FPC"}, one, {"MENU>> ", "MENU>> read -s 6 -e 7 -n FPC"}, two, noisy, {"MENU>> "}}));
    EXPECT_EQ(lines(data("FPC/%0059704.log")), Blocks({one}));
    EXPECT_EQ(lines(data("FPC/%0069704.log")), Blocks({two}));
    // The count of this message no longer fits, so it runs on to the end of the capture and takes
    // the prompt with it. "Logged off", added by split, is the last line and stays out. The
    // prompts behind the first message were not stored, because its end was known.
    EXPECT_EQ(lines(data("FPC/%0079704.log")), Blocks({Join({noisy, {"MENU>> "}})}));
}

TEST_F(LogSplitterTest, AHeaderQuotedInAPostDoesNotMoveTheReadState) {
    const struct {
        const char* forum;
        const char* line2;
        const char* date;
    } fakes[] = {
        {"CHATA", "[ RESPONSE: 9999 of 12 ]", "12/31/29"},
        {"CHATB", "[ RESPONSE: 9999 of 12 ]", "04/10/97"},  // numbered above its count
        {"CHATC", "[ RESPONSE: 3 of 12 ]", "04/16/97"},     // dated after today
    };
    for (const auto& fake : fakes) {
        Lines quoted = Header(fake.forum, "雑談", 5, 1, fake.date);
        quoted[1] = fake.line2;
        // Message leaves the byte count in the header as it was, so here the count does not shield
        // the quote and the splitter has to judge the header by its own values.
        const Lines post = Message(Header("FCOMM", "通信", 1, 0, "04/14/97"), Join({{"引用します"}, quoted, {"偽"}}));
        split(post, std::string(fake.forum) + "-post.log");
        const Lines real = Message(Header(fake.forum, "雑談", 5, 1, "04/10/97"), {"本物"});
        // Had the quote set the read state of note 5 to response 9999, or to a later date,
        // response 1 of 04/10 would look read already and be skipped.
        split(real, std::string(fake.forum) + ".log");
        const std::string stored = data(std::string(fake.forum) + "/%0059704.log");
        ASSERT_TRUE(common::FileExists(stored)) << fake.forum << ": the real response is stored";
        EXPECT_EQ(lines(stored).back(), "本物") << fake.forum;
    }
}

// A header inside the body that its header's byte count announces is text
// of that message: it neither registers nor files a message of its own.
TEST_F(LogSplitterTest, AHeaderOfItsOwnForumQuotedInABodyIsTextOfThatMessage) {
    using testsupport::ServiceMessage;
    const Lines quote = Header("FPC", "通信", 3, 9, "04/14/97", "QLB00002", "たろう");
    const Lines post = ServiceMessage(Header("FPC", "通信", 1, 0, "04/14/97"), Join({{"引用:"}, quote, {"", "偽"}}));
    const Lines answer = ServiceMessage(Header("FPC", "通信", 1, 1, "04/14/97", "QLB00003", "花子"), {"本物"});
    writeLines(log("FPC.log"), Join({{"MENU>> read FPC"}, post, answer, {"MENU>> "}}));
    const std::string whole = readFile(log("FPC.log"));

    // Cut inside the post, after the quote: the post never came whole, and
    // neither the quote nor the post is filed.
    writeFile(log("cut.log"), whole.substr(0, whole.find(common::EncodeCp932("偽\r\n")) + 4));
    const std::optional<SplitResult> cut = SplitCapturedLog(app, log("cut.log"), CaptureEnd::Cut);
    ASSERT_TRUE(cut);
    // The 17 bytes of the prompt line are all that came whole. The forum is still listed, with
    // zero counts, and the post's author is in the table, while the quoted たろう is not.
    EXPECT_EQ(cut->wholeLength, std::string_view("MENU>> read FPC\r\n").size());
    EXPECT_EQ(cut->forums, (std::vector<ForumSplitCount>{{"FPC", 0, 0, 0}}));
    EXPECT_EQ(lines(data("userid.dat")), Lines{R"("QLB00001","山田","none")"});

    ASSERT_TRUE(SplitCapturedLog(app, log("FPC.log")));
    EXPECT_EQ(lines(data("FPC/%0019704.log")), Blocks({post, answer}));
    EXPECT_FALSE(common::FileExists(data("FPC/%0039704.log")));
    EXPECT_EQ(lines(data("FPC.dat")).size(), 2u) << "base note 1 alone";
    EXPECT_EQ(lines(data("userid.dat")), (Lines{R"("QLB00001","山田","none")", R"("QLB00003","花子","none")"}));
}

// Line noise that makes a body disagree with its byte count loses no header:
// a count is trusted only where the empty line that closes the message begins
// exactly where it says, and a message or the prompt follows.
TEST_F(LogSplitterTest, ABodyThatDisagreesWithItsByteCountLosesNoHeader) {
    using testsupport::ServiceMessage;
    const Lines body{"一行目", "二行目", "", "四行目"};
    const Lines next = ServiceMessage(Header("FPC", "通信", 1, 1, "04/14/97", "QLB00003", "花子"), {"返事", "", "以上"});
    const Lines last = ServiceMessage(Header("FPC", "通信", 1, 2, "04/14/97", "QLB00004", "次郎"), {"もう一つ"});
    const Lines header = Header("FPC", "通信", 1, 0, "04/14/97");
    // The base note as it came, from its header's byte count and its body.
    const auto post = [&](const Lines& counted, const Lines& came) {
        Lines message = ServiceMessage(header, counted);
        message.erase(message.begin() + 5, message.end());
        return Join({message, came});
    };
    // The last case has a count that covers the body, its closing line and the first six lines of
    // next. It ends at the empty line inside the body of next, but 以上 follows there, neither a
    // header nor the prompt, so the count must be rejected or response 1 would be swallowed.
    const struct {
        const char* noise;
        Lines post;
    } cases[] = {
        {"two lines joined", post(body, {"一行目二行目", "", "四行目", ""})},
        {"a line lost", post(body, {"一行目", "", "四行目", ""})},
        {"bytes added", post(body, {"一行目xyz", "二行目", "", "四行目", ""})},
        {"the closing line joined to the next header", post(body, body)},
        {"a count that ends on an empty line of the next body",
         post(Join({body, {""}, Lines(next.begin(), next.begin() + 6)}), Join({body, {""}}))},
    };
    for (const auto& c : cases) {
        const std::string name = std::string("noise-") + std::to_string(&c - cases) + ".log";
        writeLines(log(name), Join({{"MENU>> read FPC"}, c.post, next, last, {"MENU>> "}}));
        // This takes the past logs and the read state away. If they stayed, the second case would
        // find its three messages already stored and count 0, 0, 3.
        std::filesystem::remove_all(data("FPC"));
        const std::optional<SplitResult> result = SplitCapturedLog(app, log(name));
        ASSERT_TRUE(result) << c.noise;
        EXPECT_EQ(result->forums, (std::vector<ForumSplitCount>{{"FPC", 1, 2, 0}})) << c.noise;
    }
    EXPECT_EQ(lines(data("userid.dat")).size(), 3u);
}

TEST_F(LogSplitterTest, ASplitThatFailsHalfWayLeavesTheStoreAsBefore) {
    const Lines first = Message(Header("FPC", "通信", 12, 1, "04/14/97"), {"一"});
    split(first);
    const Lines files = storeFiles();
    const std::string list = readFile(data("FPC.dat")), checks = readFile(data("FPC/nnncheck.dat"));
    // A folder where the second base note's past log would go: its append fails.
    std::filesystem::create_directories(data("FPC/%0139704.log"));
    // This one goes to a file that can be written, the next to the blocked one. The failure thus
    // comes with half the work done, and the checks below are about taking that half back.
    const Lines second = Message(Header("FPC", "通信", 12, 2, "04/14/97", "QLB00002", "鈴木"), {"二"});
    const Lines third = Message(Header("FPC", "通信", 13, 1, "04/14/97", "QLB00003", "佐藤"), {"三"});
    host.answer(ui::Answer::No);  // carry on
    EXPECT_FALSE(split(Join({second, third}), "FPC2.log").has_value()) << "nothing after the file error";
    ASSERT_EQ(host.messages().size(), 2u) << "the fatal-error question and its advice";
    std::filesystem::remove(data("FPC/%0139704.log"));
    EXPECT_EQ(storeFiles(), files);
    EXPECT_EQ(readFile(data("FPC.dat")), list) << "no base note 13";
    EXPECT_EQ(readFile(data("FPC/nnncheck.dat")), checks);
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({first})) << "response 2 taken back";
}

TEST_F(LogSplitterTest, LinesLongerThanAnyHeaderAreStoredWhole) {
    std::string longText;
    while (longText.size() < 3 * LineWindow::kKeptBytes) longText += "長い行です。";
    // The line starts like a header but exceeds what a header line may hold, so it and the three
    // lines behind it stay text of note 12, and note 13 gets no file.
    Lines lookalike = Header("FPC", "通信", 13, 1, "04/14/97");
    lookalike[0] += longText;  // too long for a header line
    const Lines message = Message(Header("FPC", "通信", 12, 1, "04/14/97"), Join({{longText, "次の行"}, lookalike}));
    split(message);
    EXPECT_EQ(lines(data("FPC/%0129704.log")), Blocks({message}));
    EXPECT_FALSE(common::FileExists(data("FPC/%0139704.log")));

    // The terminal's last line is never stored, however long.
    writeLines(log("cut.log"), Join({Message(Header("FPC", "通信", 14, 1, "04/14/97"), {"本文"}), {longText}}));
    SplitCapturedLog(app, log("cut.log"));
    EXPECT_EQ(lines(data("FPC/%0149704.log")), Blocks({Message(Header("FPC", "通信", 14, 1, "04/14/97"), {"本文"})}));
}

TEST_F(LogSplitterTest, TwoCapturesInARowShareNoText) {
    const Lines one = Message(Header("ONE", "一", 1, 1, "04/14/97"), {"一の本文"});
    const Lines two = Message(Header("TWO", "二", 1, 1, "04/14/97"), {"二の本文"});
    split(one, "one.log");
    split(two, "two.log");
    EXPECT_EQ(lines(data("ONE/%0019704.log")), Blocks({one}));
    EXPECT_EQ(lines(data("TWO/%0019704.log")), Blocks({two}));
}

TEST_F(LogSplitterTest, ACaptureWithoutHeadersSaysSo) {
    // Calling value also checks that a capture without headers is no failure: the result is
    // filled, with foundHeader false, where a file error would leave it empty.
    EXPECT_FALSE(
        split({" Note 12 括弧なし", "[ BASENOTE ]", "Title: x", "Bytes: 1 Author:QLB00001 (a) Date : 04/15/97"})
            .value()
            .foundHeader);
    EXPECT_EQ(storeFiles(), Lines{}) << "nothing written, not even a registry";
}

TEST_F(LogSplitterTest, AuthorsJoinTheUserTableOnce) {
    writeLines(data("userid.dat"), {R"("QLB00001","山田","send")", R"("QLB00002","旧名","rcv")"});
    split(Join({Message(Header("FPC", "通信", 1, 1, "04/14/97", "QLB00001", "山田"), {"a"}),
                Message(Header("FPC", "通信", 1, 2, "04/14/97", "QLB00002", "新名"), {"b"}),
                Message(Header("FPC", "通信", 1, 3, "04/14/97", "QLB00003", "引用\"符"), {"c"}),
                Message(Header("FPC", "通信", 1, 4, "04/14/97", "QLB00004", "佐藤"), {"d"}),
                Message(Header("FPC", "通信", 1, 5, "04/14/97", "QLB00004", "佐藤"), {"e"})}));
    EXPECT_EQ(lines(data("userid.dat")),
              (Lines{R"("QLB00001","山田","send")", R"("QLB00002","新名","none")", R"("QLB00004","佐藤","none")"}))
        << "a known pair stays, a new handle replaces the record, a handle with a quote is never stored";
}

TEST_F(LogSplitterTest, BaseNotesAreAddedThenUpdated) {
    writeLines(data("forum.dat"), {R"("FPC","通信",3,"none","none")"});
    // Note 5 exists with a readonly mark. Its new response gives the record the response's title
    // and author and puts none in place of the mark. The rewritten number is bare, 5, while the
    // number of the added note is quoted, "6"; the space before each title is the one after the
    // colon in the header.
    writeLines(data("FPC.dat"), {R"("通信","basemakeok")", R"("5","五","readonly","QLB00005")"});
    split(Join({Message(Header("FPC", "通信", 5, 1, "04/14/97", "QLB00001", "a", "五の返事"), {"a"}),
                Message(Header("FPC", "通信", 6, 0, "04/14/97", "QLB00006", "b", "六"), {"b"})}));
    EXPECT_EQ(lines(data("FPC.dat")), (Lines{R"("通信","basemakeok")", R"(5," 五の返事","none","QLB00001")",
                                             R"("6"," 六","none","QLB00006")"}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("FPC","通信",3,"none","none")"})
        << "a known forum is not registered again";
}

TEST_F(LogSplitterTest, OneReadingLeavesTheFilesOfTheTwoPasses) {
    // Forums whose names collide, met again later, base notes and responses mixed.
    Lines capture;
    // Three of the ids differ merely in a dot or a space, so they can fall on the same file name.
    // Each still has to keep its files apart, and both ways of splitting must settle the clash
    // alike.
    const char* forums[] = {"FPC.MAC", "FPCMAC", "FPC MAC", "OTHER"};
    for (int round = 0; round < 3; ++round) {
        for (int f = 0; f < 4; ++f) {
            for (int r = 0; r < 3; ++r) {
                // With r at 0 this is a base note; otherwise the numbers rise by three a round: 1
                // and 2, then 4 and 5, then 7 and 8. The day rises with the round as well, so each
                // message is new.
                const Lines message =
                    Message(Header(forums[f], "会議室", 10 + f, r == 0 ? 0 : round * 3 + r,
                                   "04/1" + std::to_string(round) + "/97", "QLB0000" + std::to_string(r)),
                            {"本文 " + std::to_string(round), "二行目"});
                capture.insert(capture.end(), message.begin(), message.end());
            }
        }
    }
    capture.push_back("MENU>> ");
    writeLines(log("mixed.log"), capture);

    SplitCapturedLog(app, log("mixed.log"));
    const Lines once = storeFiles();

    // The second store is filled by pointing tovdir at another folder and running the registration
    // pass and the note split one after the other. The setting goes back before the comparison.
    const std::string twice = root() + "/twice";
    std::filesystem::create_directories(twice);
    app.settings.tovdir = twice;
    RunRegistrationPass(app, log("mixed.log"), {});
    SplitIntoNoteLogs(app, log("mixed.log"));
    app.settings.tovdir = programDir();

    std::vector<std::string> second;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(twice))
        if (entry.is_regular_file()) second.push_back(std::filesystem::relative(entry.path(), twice).generic_string());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, once);
    for (const std::string& name : once)
        EXPECT_TRUE(testsupport::SameBytes(readFile(twice + "/" + name), readFile(data(name)))) << name;
    EXPECT_GT(once.size(), 12u);
}

TEST_F(LogSplitterTest, ForumsAlternatingLeaveTheFilesOfForumsInARow) {
    // More forums than the split keeps in memory, each met again and again.
    std::vector<Lines> byForum(10);
    Lines alternating;
    for (int round = 0; round < 3; ++round) {
        for (int f = 0; f < 10; ++f) {
            const std::string id = "FALT" + std::to_string(f);
            for (int r = 0; r < 2; ++r) {
                // Each message goes into both captures, first in turns and then forum by forum.
                // Three notes per forum, one for each round, give the three past logs counted
                // below.
                const Lines message =
                    Message(Header(id, "会議室", 1 + round, r, "04/1" + std::to_string(round) + "/97"),
                            {"本文 " + std::to_string(round)});
                alternating.insert(alternating.end(), message.begin(), message.end());
                byForum[f].insert(byForum[f].end(), message.begin(), message.end());
            }
        }
    }
    Lines inARow;
    for (const Lines& forum : byForum) inARow.insert(inARow.end(), forum.begin(), forum.end());
    split(alternating, "alternating.log");
    const std::string row = root() + "/row";
    std::filesystem::create_directories(row);
    app.settings.tovdir = row;
    split(inARow, "row.log");
    app.settings.tovdir = programDir();

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(row))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), row).generic_string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, storeFiles());
    // Ten forums with five files each, and forum.dat and userid.dat shared by all, make 52.
    EXPECT_EQ(files.size(), 10u * 5 + 2) << "a list and a folder of three past logs and nnncheck.dat each";
    for (const std::string& name : files) {
        // The authors' table alone follows the order of the log.
        if (name == "userid.dat") continue;
        EXPECT_TRUE(testsupport::SameBytes(readFile(row + "/" + name), readFile(data(name)))) << name;
    }
}

TEST_F(LogSplitterTest, MoreUsersThanTheOriginalTablesHeld) {
    Lines capture;
    for (int i = 0; i < 20001; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "Q%07d", i);
        // The messages are bare headers that follow each other directly. The remainder spreads
        // them over notes 1 to 100, so the forum's list has 100 records and its title record,
        // while each header brings a new author.
        const Lines header = Header("FPC", "通信", 1 + i % 100, 1, "04/14/97", id, "h");
        capture.insert(capture.end(), header.begin(), header.end());
    }
    split(capture);
    EXPECT_EQ(lines(data("userid.dat")).size(), 20001u);
    EXPECT_EQ(lines(data("FPC.dat")).size(), 1u + 100u);
}

class ChunkTest : public LogSplitterTest {
protected:
    ChunkTest() { app.settings.logmaxline = 10; }
    // Lines of 4 characters: with its line end each adds 6 to the buffer,
    // so a buffer holds two of them and the third closes a chunk.
    static Lines Body(int count) {
        Lines body;
        for (int i = 0; i < count; ++i) body.push_back("行" + std::string(1, char('a' + i % 26)) + "あい");
        return body;
    }
};

TEST_F(ChunkTest, LongMessagesAreWrittenInBlocks) {
    const Lines header = Header("FPC", "通信", 1, 1, "04/14/97");
    const Lines body = Body(2);
    split(Message(header, body));
    // A header line fills the buffer at once, so the line after it closes a chunk.
    EXPECT_EQ(lines(data("FPC/%0019704.log")),
              (Lines{"", header[0], header[1], "", header[2], header[3], "", body[0], body[1]}));
}

TEST_F(ChunkTest, TheNinetyNinthChunkAsksWhetherToGoOn) {
    const Lines header = Header("FPC", "通信", 1, 1, "04/14/97");
    // The header takes two chunks of two lines, so 97 more bring the count to 99 and use 97 times
    // 3, or 291, body lines. The lines at index 291 and 292 still go out with the next buffer, and
    // the last 27 of the 320 are dropped.
    const Lines body = Body(320);
    const Lines nextHeader = Header("FPC", "通信", 1, 2, "04/14/97");
    const Lines nextBody = Body(3);
    host.answer(ui::Answer::Yes);
    split(Join({Message(header, body), Message(nextHeader, nextBody)}));
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(
        host.messages()[0],
        (ui::Message{
            "一部のコメントで、最大文字数を超えました。このコメントについてはこれ以降メッセージを無視します。処理を継続しますか?",
            "TOVの警告", ui::Icon::Exclamation, ui::Buttons::YesNo}));

    Lines expected;
    auto block = [&expected](const Lines& part) {
        expected.push_back("");
        expected.insert(expected.end(), part.begin(), part.end());
    };
    block({header[0], header[1]});
    block({header[2], header[3]});
    for (int k = 0; k < 97; ++k) block({body[3 * k], body[3 * k + 1], body[3 * k + 2]});
    block({body[291], body[292]});  // after the 99th chunk one buffer more; the rest is dropped
    block({nextHeader[0], nextHeader[1]});
    block({nextHeader[2], nextHeader[3]});
    block(nextBody);  // the end of the file adds its lines without the size test
    EXPECT_EQ(lines(data("FPC/%0019704.log")), expected) << "after Yes the next note is chunked normally again";
}

TEST_F(ChunkTest, NoEndsTheSplitOfThisFile) {
    host.answer(ui::Answer::No);
    // The body is long enough to raise the question, and No discards the split of the file: not
    // even the chunks before the limit are on disk. Registration is a separate matter and stays,
    // so FPC.dat has its title record and notes 1 and 2.
    EXPECT_TRUE(split(Join({Message(Header("FPC", "通信", 1, 1, "04/14/97"), Body(320)),
                            Message(Header("FPC", "通信", 2, 1, "04/14/97"), Body(3))}))
                    .value()
                    .foundHeader)
        << "the registration pass found the headers";
    EXPECT_FALSE(common::FileExists(data("FPC/%0019704.log")));
    EXPECT_FALSE(common::FileExists(data("FPC/%0029704.log")));
    EXPECT_EQ(lines(data("FPC.dat")).size(), 3u);
}

TEST_F(LogSplitterTest, ADamagedRegistryIsRepairedAndReadAgain) {
    const std::string good = R"("FPC","通信","always","none","none")";
    // One record has a quote inside a field and one is too short. The repair drops both, keeps the
    // file as it was under forum.old, and the table is read again, so FPC is found and not added a
    // second time.
    writeLines(data("forum.dat"), {good, R"("BAD","odd"quote","always","none","none")", R"("SHORT","x")"});
    const std::string before = readFile(data("forum.dat"));
    writeLines(data("FPC.dat"), {R"("通信","basemakeok")"});
    split(Message(Header("FPC", "通信", 1, 0, "04/14/97"), {"a"}));
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"フォーラム情報不正につき修正中します62", "", ui::Icon::None}}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{good}) << "FPC was known after the repair";
    EXPECT_EQ(readFile(data("forum.old")), before);
}

TEST_F(LogSplitterTest, ADamagedUserTableIsRepairedAndReadAgain) {
    writeLines(data("userid.dat"),
               {R"("QLB00001","山田","send")", R"("QLB00002","鈴木")", R"("QLB00003","odd"quote","rcv")"});
    const std::string before = readFile(data("userid.dat"));
    split(Message(Header("FPC", "通信", 1, 0, "04/14/97", "QLB00004", "佐藤"), {"a"}));
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"ユーザーID情報不正につき修正中します62", "", ui::Icon::None}}));
    EXPECT_EQ(lines(data("userid.dat")), (Lines{R"("QLB00001","山田","send")", R"("QLB00004","佐藤","none")"}));
    EXPECT_EQ(readFile(data("userid.old")), before);
}

TEST_F(LogSplitterTest, ADamagedBaseNoteListIsRepaired) {
    writeLines(data("forum.dat"), {R"("FPC","通信","always","none","none")", R"("MAC","林檎","always","none","none")"});
    writeLines(data("FPC.dat"), {R"("通信","basemakeok")", R"("5","五","none","QLB00005")", R"("6","cut")"});
    // The damage here is in the first record, a missing quote after the title, and the repair then
    // keeps nothing of the file, not even note 5. The title is written anew from the header in the
    // capture. In FPC.dat the damage comes last, so the title and note 5 stay known.
    writeLines(data("MAC.dat"), {R"("林檎,"basemakeok")", R"("5","五","none","QLB00005")"});
    split(Join({Message(Header("FPC", "通信", 5, 0, "04/14/97"), {"a"}),
                Message(Header("MAC", "林檎, 青森", 7, 0, "04/14/97"), {"b"})}));
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{
                                   {data("FPC.dat") + "フォーラム情報不正につき修正します62", "", ui::Icon::None},
                                   {data("MAC.dat") + "フォーラム情報不正につき修正します62", "", ui::Icon::None}}));
    EXPECT_EQ(lines(data("FPC.dat")), (Lines{R"("通信","basemakeok")", R"(5," 題名","none","QLB00001")"}));
    EXPECT_EQ(lines(data("MAC.dat")), (Lines{R"("林檎, 青森",basemakeok)", R"("7"," 題名","none","QLB00001")"}))
        << "a damaged first record leaves the forum's title alone, quoted";
}

TEST_F(LogSplitterTest, AForumTitleWithParenthesesFilesUnderItsId) {
    const Lines base = Message(Header("FCOMM", "A(b)", 1, 0, "04/14/97"), {"本文"});
    const Lines response = Message(Header("FCOMM", "A(b)", 1, 1, "04/14/97"), {"返事"});
    split(Join({base, response}));
    // The delimiter x is needed because the text contains a closing parenthesis followed by a
    // quote, which would end a plain raw string. The id comes from the last pair of parentheses in
    // the header line, FCOMM, not from the b in the title.
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"x("FCOMM","A(b)","always","none","none")x"});
    EXPECT_EQ(lines(data("FCOMM.dat")), (Lines{R"x("A(b)","basemakeok")x", R"("1"," 題名","none","QLB00001")"}));
    EXPECT_EQ(lines(data("FCOMM/%0019704.log")), Blocks({base, response}));
    EXPECT_EQ(lines(data("FCOMM/nnncheck.dat")), Lines{R"(" 1"," 1","04/14/97")"});
}

TEST_F(LogSplitterTest, AnUnusableForumIdGetsFilesOfItsOwn) {
    // Used as a folder name this id would lead out of the store. forum.dat keeps the id as it is,
    // while forum.chg maps it to the name ~1 that the files are kept under.
    split(Message(Header("../..", "外へ", 1, 1, "04/14/97"), {"a"}));
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("../..","外へ","always","none","none")"});
    EXPECT_EQ(lines(data("forum.chg")), Lines{R"("../..","~1")"});
    EXPECT_EQ(lines(data("~1/%0019704.log")), Blocks({Message(Header("../..", "外へ", 1, 1, "04/14/97"), {"a"})}));
}

}  // namespace
}  // namespace store
