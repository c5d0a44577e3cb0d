/*
 * Builds log views from small logs written on the spot and checks their tables of base notes and
 * responses, the kept texts and the temporary files behind them. A build runs inside a progress
 * window, so the fixture's window handler has to fire that window's timer before a view can come
 * back. The tests set limits and the mode in `app.settings` first, because the build reads them.
 * Response texts are then read from the view by a number that starts at 1, one more than the index
 * in `responses`. The later tests follow the view's folder and lock file through several views at
 * once, a killed program and an early program end. The last ones check the summary and header
 * helpers without a window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/FileLock.h"
#include "reader/LogShowWindow.h"
#include "reader/ReaderSandbox.h"

namespace reader {
namespace {

using testsupport::LogMessage;

class LogViewTest : public testsupport::ReaderSandbox {
protected:
    // One tick does the whole build: the window is closed when the handler returns. The captions
    // are read on both sides of the tick, since the first names the forum and the second holds the
    // final counts.
    LogViewTest() {
        host.onWindow("frmlogshow", [this](ui::Window& w) {
            // The cast is unchecked and holds only as long as the window opened under this name is
            // a `LogShowWindow`.
            auto& window = static_cast<LogShowWindow&>(w);
            labels.push_back(window.lblfrmname.caption());
            window.tmrstart.tick();
            labels.push_back(window.lblfrmcnt.caption());
            EXPECT_FALSE(window.isOpen()) << "it closes itself when done";
        });
    }
    // The forum is fixed to FCOMM, so a message given another `forumId` is a stranger to the view.
    // The result is null when the log has no message of FCOMM.
    std::unique_ptr<LogView> build(const std::vector<LogMessage>& messages) {
        return BuildLogView(app, "FCOMM", "通信ソフト", writeLog(messages));
    }
    // `m` is the response's place in the view counted from 1, not its number in the forum: the
    // text of `responses[0]` is `shown(view, 1)`. The limit passed is the setting at the time of
    // the call, so a test must leave `logmaxline` as it was for the build. Whether the text was
    // cut is dropped here.
    std::string shown(const LogView& view, std::size_t m) const {
        bool cut = false;
        return view.texts.shown(m, app.settings.logmaxline, cut);
    }
    // Gets two entries for each build that goes through the fixture's handler: the forum's name,
    // then the counts.
    std::vector<std::string> labels;
};

// One base note and two responses of FCOMM, with a message of FOTHER between them. The counts read
// 2 of 3 because three messages belong to the forum and two of them are responses.
TEST_F(LogViewTest, TablesOfBaseNotesAndResponses) {
    const auto view = build({
        {.baseNote = 3,
         .response = 0,
         .author = "QLB00002",
         .handle = "たろう",
         .title = "モデム",
         .body = {"質問です"}},
        {.baseNote = 3, .response = 1, .handle = "a(b), \"c\"", .title = "Re", .body = {"答え 　です", "二行目"}},
        {.baseNote = 5, .response = 0, .body = {"よそ"}, .forumId = "FOTHER"},
        {.baseNote = 3, .response = 2, .body = {"二つ目"}},
    });
    ASSERT_TRUE(view);
    EXPECT_EQ(labels, (std::vector<std::string>{"通信ソフト(FCOMM)", " 2/ 3"}));
    ASSERT_EQ(view->baseNotes.size(), 1u);
    const ViewBaseNote& base = view->baseNotes[0];
    EXPECT_EQ(base.number, 3);
    EXPECT_EQ(base.title, "モデム");
    EXPECT_EQ(base.authorId, "QLB00002");
    EXPECT_EQ(base.handle, "たろう");
    // Line ends stand before the lines, not after them, so a text starts with one and its last
    // line has none.
    EXPECT_EQ(base.text, "\r\n質問です");
    EXPECT_EQ(base.responses, 2);
    ASSERT_EQ(view->responses.size(), 2u);
    const ViewResponse& first = view->responses[0];
    // An index into `baseNotes`, not the note's number, which is 3 here.
    EXPECT_EQ(first.baseNote, 0u);
    // The number is kept as text with the blanks around it, so it is compared by value.
    EXPECT_EQ(common::NumericValue(first.number), 1);
    EXPECT_EQ(first.authorId, "QLB00001");
    // The handle has parentheses of its own. Reading up to the first closing one would give `a(b`.
    EXPECT_EQ(first.handle, "a(b), \"c\"");
    EXPECT_EQ(first.date, "04/10/97");
    // The figure the header states, not a measure of the body: these two lines with their line
    // ends take 21 bytes in CP932.
    EXPECT_EQ(first.bytes, 62);
    EXPECT_EQ(first.summary, "答えです二行目");
    EXPECT_EQ(shown(*view, 1), "\r\n答え 　です\r\n二行目");
    EXPECT_EQ(shown(*view, 2), "\r\n二つ目") << "the other forum's message is not part of it";
    // One file for each response, numbered like the texts. The base note's text is held in the
    // table and has no file.
    EXPECT_EQ(temporaryFiles(), (std::vector<std::string>{"$0100001.c$#", "$0100002.c$#"}));
}

// With no base note in the log, the row takes title, author and handle from the first response
// met, number 4, and its text stays empty. The count is of the responses found, 2, whatever their
// numbers are.
TEST_F(LogViewTest, ResponsesOnlyTakeTheBaseNoteFromTheFirstResponse) {
    const auto view = build({
        {.baseNote = 7, .response = 4, .author = "QLB00004", .handle = "けんじ", .title = "Re:質問"},
        {.baseNote = 7, .response = 5, .author = "QLB00005", .handle = "ゆうこ", .title = "Re:別"},
    });
    ASSERT_TRUE(view);
    ASSERT_EQ(view->baseNotes.size(), 1u);
    const ViewBaseNote& base = view->baseNotes[0];
    EXPECT_EQ((std::vector<std::string>{base.title, base.authorId, base.handle, base.text}),
              (std::vector<std::string>{"Re:質問", "QLB00004", "けんじ", ""}));
    EXPECT_EQ(base.responses, 2);
}

// A chunk ends with the line that takes it past the limit, so lines stay whole and a chunk may be
// longer than the limit. With 30, the lengths run 12, 24, 36, and the first chunk holds three
// lines. A response then gets a second file with its whole text, while a base note keeps the first
// chunk and no more.
TEST_F(LogViewTest, LongMessagesAreCutIntoChunks) {
    // 10 characters a line; with the line end each line takes 12.
    app.settings.logmaxline = 30;
    const std::vector<std::string> body = {"0123456789", "abcdefghij", "ABCDEFGHIJ", "klmnopqrst", "KLMNOPQRST"};
    const struct { bool fast; } modes[] = {{false}, {true}};
    for (const auto& mode : modes) {
        app.settings.logmemorycheck = mode.fast ? 1 : 0;
        const auto view = build({
            {.baseNote = 1, .response = 0, .body = body},
            {.baseNote = 1, .response = 1, .body = body},
            {.baseNote = 1, .response = 2, .body = {"短い"}},
        });
        ASSERT_TRUE(view);
        const std::string firstChunk = "\r\n0123456789\r\nabcdefghij\r\nABCDEFGHIJ";
        EXPECT_EQ(view->baseNotes[0].text, firstChunk) << "a long base note keeps its first part";
        EXPECT_EQ(shown(*view, 1), firstChunk);
        // Fails if anything of the long message before it stays in the buffer.
        EXPECT_EQ(shown(*view, 2), "\r\n短い") << "the next message has only its own text";
        // The first line is empty because the text begins with a line end.
        EXPECT_EQ(common::ReadLines(view->texts.wholePath(1)),
                  (std::vector<std::string>{"", "0123456789", "abcdefghij", "ABCDEFGHIJ", "klmnopqrst", "KLMNOPQRST"}));
        // In the fast mode the shown parts stay in memory, and just the whole text of the long
        // response goes to a file. The view of the pass before is gone by now, so its files don't
        // appear in the list.
        const std::vector<std::string> fast = {"$9900001.$$$"};
        const std::vector<std::string> normal = {"$0100001.c$#", "$0100002.c$#", "$9900001.$$$"};
        EXPECT_EQ(temporaryFiles(), mode.fast ? fast : normal);
    }
}

TEST_F(LogViewTest, TextsKeepEveryCharacterInBothModes) {
    const std::string longLine = std::string(3000, 'x') + "末尾";
    // A plain code, a lead byte followed by a blank, a byte that is no CP932, and a duplicate
    // code. The text goes out to the log and must come back equal to this decoded form.
    const std::string damaged = common::DecodeCp932("\x82\xA0\x82 \xFF\x87\x90");
    for (const int fast : {0, 1}) {
        app.settings.logmemorycheck = fast;
        const auto view = build({{.baseNote = 1, .response = 0, .body = {longLine}},
                                 {.baseNote = 1, .response = 1, .body = {"前", longLine, damaged}}});
        ASSERT_TRUE(view);
        EXPECT_EQ(view->baseNotes[0].text, "\r\n" + longLine) << "a line longer than a header line stays whole";
        EXPECT_EQ(shown(*view, 1), "\r\n前\r\n" + longLine + "\r\n" + damaged) << fast;
        // The limit counts characters, not bytes: 前 takes one place of the hundred and leaves 99
        // for the x's.
        EXPECT_EQ(view->responses[0].summary, "前" + std::string(99, 'x')) << fast;
    }
}

TEST_F(LogViewTest, AtMostAHundredChunksAMessage) {
    // Each line passes this limit by itself, so each makes a chunk of its own.
    app.settings.logmaxline = 1;
    std::vector<std::string> body;
    for (int i = 0; i < 150; ++i) body.push_back(std::to_string(i));
    const auto view = build({{.baseNote = 1, .response = 1, .body = body}});
    ASSERT_TRUE(view);
    const std::vector<std::string> whole = common::ReadLines(view->texts.wholePath(1));
    ASSERT_EQ(whole.size(), 102u) << "a hundred chunks of one line (the first with its line end) and the buffer";
    EXPECT_EQ(whole.back(), "100");
}

// The normal mode stops at `lowspeedrescount` and the fast mode at `highspeedrescount`. Both are
// set in each pass to different values, so a build that read the wrong one would stop at the wrong
// count. Reaching the limit still gives a usable view, with `limitReached` set and one message to
// the user.
TEST_F(LogViewTest, TheLimitOfTheModeEndsTheBuild) {
    const struct {
        bool fast;
        long long limit;
    } cases[] = {{false, 512}, {true, 20}};
    for (const auto& c : cases) {
        app.settings.logmemorycheck = c.fast ? 1 : 0;
        app.settings.lowspeedrescount = 512;
        app.settings.highspeedrescount = 20;
        std::vector<LogMessage> messages;
        for (int i = 1; i <= c.limit + 5; ++i) messages.push_back({.baseNote = 1, .response = i});
        // Messages pile up in the host over the passes; without this the second pass would find
        // two.
        host.clearMessages();
        const auto view = build(messages);
        ASSERT_TRUE(view);
        EXPECT_EQ(static_cast<long long>(view->responses.size()), c.limit);
        EXPECT_TRUE(view->limitReached);
        EXPECT_EQ(view->baseNotes[0].responses, c.limit);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0], (ui::Message{"上限レスポンス数を越えたため、途中でログ分割処理を中止します。",
                                                   "TOVからの悲鳴", ui::Icon::Information}));
        // The last response within the limit keeps its full text, though the build ends at the one
        // after it.
        EXPECT_EQ(shown(*view, static_cast<std::size_t>(c.limit)), "\r\n本文");
    }
}

// The limit of 3 acts twice. Counting goes b1, r1, b2, r2 and stops at 4, the first count past it,
// though the log holds six messages of the forum. Splitting stores r1, r2 and r5, then meets the
// response to note 6, lists that note with no responses and ends.
TEST_F(LogViewTest, OtherForumsAndTheLimitBetweenTheForumsMessages) {
    app.settings.logmemorycheck = 1;
    app.settings.highspeedrescount = 3;
    const auto view = build({
        {.baseNote = 1, .response = 0, .body = {"b1"}},
        {.baseNote = 1, .response = 1, .body = {"r1"}},
        {.baseNote = 9, .response = 0, .body = {"x"}, .forumId = "FOTHER"},
        {.baseNote = 9, .response = 1, .body = {"y"}, .forumId = "FOTHER"},
        {.baseNote = 2, .response = 0, .body = {"b2"}},
        {.baseNote = 2, .response = 1, .body = {"r2"}},
        {.baseNote = 5, .response = 1, .title = "Re:5", .body = {"r5"}},
        {.baseNote = 6, .response = 1, .title = "Re:6", .body = {"past the limit"}},
    });
    ASSERT_TRUE(view);
    EXPECT_EQ(view->counted, 4) << "counting stops past the limit; base notes count too";
    EXPECT_EQ(labels.back(), " 3/ 4");
    std::vector<std::string> notes;
    // The text is appended with its leading line end, so notes 5 and 6, known only from a
    // response, end right after their count.
    for (const ViewBaseNote& b : view->baseNotes)
        notes.push_back(std::to_string(b.number) + " " + b.title + " " + std::to_string(b.responses) + b.text);
    EXPECT_EQ(notes, (std::vector<std::string>{"1 題名 1\r\nb1", "2 題名 1\r\nb2", "5 Re:5 1", "6 Re:6 0"}))
        << "the response past the limit still lists its base note";
    EXPECT_EQ(shown(*view, 1), "\r\nr1") << "another forum's messages end the text";
    EXPECT_EQ(shown(*view, 3), "\r\nr5");
    EXPECT_TRUE(view->limitReached);
}

// The same bytes are read from two places, and the place decides what a foreign header means. In
// the forum's own folder it is text of the message around it; in the log folder it starts a
// message of another forum, which ends the one before and is left out.
TEST_F(LogViewTest, AForumsStoredFileHoldsThatForumsMessagesOnly) {
    // A response quotes a header of another forum, signed by another member.
    const std::vector<LogMessage> messages{
        {.baseNote = 1, .response = 1, .body = {"引用:"}},
        {.baseNote = 1, .response = 1, .author = "QLB09999", .body = {"偽の返事"}, .forumId = "../../../PWNED"},
        {.baseNote = 1, .response = 2, .body = {"r2"}},
    };
    std::string forged;
    // The header lines in the form a kept text has, each after its line end, to be compared as
    // part of the first response.
    for (const std::string& line : testsupport::HeaderLines(messages[1])) forged += "\r\n" + line;
    const std::string capture = writeLog(messages);
    const std::string stored = data("FCOMM/%0019704.log");
    std::filesystem::create_directories(data("FCOMM"));
    std::filesystem::copy_file(capture, stored);
    const struct {
        std::string log;
        std::vector<std::string> shown;  // of each response
    } cases[] = {
        {stored, {"\r\n引用:" + forged + "\r\n偽の返事", "\r\nr2"}},
        // A log of the log folder may hold many forums: there the header begins a message of its forum.
        {capture, {"\r\n引用:", "\r\nr2"}},
    };
    for (const auto& c : cases) {
        const auto view = BuildLogView(app, "FCOMM", "通信ソフト", c.log);
        ASSERT_TRUE(view) << c.log;
        std::vector<std::string> shown, authors;
        for (std::size_t r = 0; r < view->responses.size(); ++r) {
            // `this->` is needed because the local vector `shown` hides the method.
            shown.push_back(this->shown(*view, r + 1));
            authors.push_back(view->responses[r].authorId);
        }
        EXPECT_EQ(shown, c.shown) << c.log;
        // In both places the foreign author must not turn up: the quoted header neither adds a
        // response nor changes the one it stands in.
        EXPECT_EQ(authors, (std::vector<std::string>{"QLB00001", "QLB00001"})) << c.log;
    }
}

TEST_F(LogViewTest, AResponseTheLatestLogHoldsAgainShowsOnce) {
    // The copy of a capture cut after response 2, then the next patrol's
    // capture, which repeats the session and brings response 3 whole.
    std::vector<std::string> log{"MENU>> read FCOMM"};
    // The blank lines around the body are part of the message, so r1 is kept as an empty line,
    // `r1` and another empty line.
    const auto add = [&log](int response, const std::string& body) {
        const auto header = testsupport::HeaderLines({.baseNote = 1, .response = response});
        log.insert(log.end(), header.begin(), header.end());
        log.insert(log.end(), {"", body, ""});
    };
    add(0, "b1");
    add(1, "r1");
    add(2, "r2");
    log.push_back("MENU>> read FCOMM");
    add(0, "b1");
    add(1, "r1");
    add(2, "r2");
    add(3, "r3");
    log.push_back("MENU>> ");
    const std::string path = data("FCOMM/FCOMM.log");
    std::filesystem::create_directories(data("FCOMM"));
    common::WriteLines(path, log);
    const auto view = BuildLogView(app, "FCOMM", "通信ソフト", path);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->baseNotes.size(), 1u);
    EXPECT_EQ(view->baseNotes[0].responses, 3);
    // The base note comes twice in the log, but its text is replaced or kept, not added to.
    EXPECT_EQ(view->baseNotes[0].text, "\r\n\r\nb1\r\n");
    std::vector<std::string> responses;
    for (std::size_t r = 0; r < view->responses.size(); ++r)
        responses.push_back(view->responses[r].number + shown(*view, r + 1));
    // The menu line that follows response 2 in the first session is not part of its text.
    EXPECT_EQ(responses, (std::vector<std::string>{" 1 \r\n\r\nr1\r\n", " 2 \r\n\r\nr2\r\n", " 3 \r\n\r\nr3\r\n"}));
    // The log has seven headers of the forum, three and then four. Repeats are not counted, which
    // leaves the base note and three responses.
    EXPECT_EQ(view->counted, 4);
}

// Menu lines at the end of a message are dropped, however many there are, while one with text
// after it stays. Blank lines are kept: in the first case the one between the messages belongs to
// response 1, so its text ends with a line end and that of response 2 does not.
TEST_F(LogViewTest, EveryLineOfEveryMessageShowsAndNoPrompt) {
    using Lines = std::vector<std::string>;
    const auto message = [](int response, const Lines& body) {
        Lines lines = testsupport::HeaderLines({.baseNote = 1, .response = response});
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    };
    const auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const struct {
        const char* what;
        Lines log;
        Lines shown;  // of responses 1 and 2
    } cases[] = {
        {"a past-log file ends with its last message's last line",
         join({{""}, message(1, {"", "一行目", "最後の行"}), {""}, message(2, {"", "二つ目", "最後の行"})}),
         {"\r\n\r\n一行目\r\n最後の行\r\n", "\r\n\r\n二つ目\r\n最後の行"}},
        {"a capture ends with the prompt",
         join({{"MENU>> read FCOMM"}, message(1, {"", "一行目", ""}), message(2, {"", "二つ目", ""}), {"MENU>> "}}),
         {"\r\n\r\n一行目\r\n", "\r\n\r\n二つ目\r\n"}},
        {"the latest log of two captures of one day",
         join({{"MENU>> read FCOMM"},
               message(1, {"", "一行目", ""}),
               {"MENU>> ", "MENU>> read -o \"04/10/97\" FCOMM"},
               message(2, {"", "二つ目", ""}),
               {"MENU>> "}}),
         {"\r\n\r\n一行目\r\n", "\r\n\r\n二つ目\r\n"}},
        {"a menu line with text after it is text",
         join({message(1, {"MENU>> read FCOMM", "と打ちます。"}), message(2, {"MENU>> ", "MENU>> "})}),
         {"\r\nMENU>> read FCOMM\r\nと打ちます。", ""}},
    };
    for (const auto& c : cases) {
        const std::string log = common::JoinPath(logDir(), "FCOMM.log");
        common::WriteLines(log, c.log);
        const auto view = BuildLogView(app, "FCOMM", "通信ソフト", log);
        ASSERT_TRUE(view) << c.what;
        ASSERT_EQ(view->responses.size(), 2u) << c.what;
        EXPECT_EQ((Lines{shown(*view, 1), shown(*view, 2)}), c.shown) << c.what;
    }
}

// The user gets a message and the caller a null view, so callers must test the result before using
// it.
TEST_F(LogViewTest, ALogWithoutTheForumCancels) {
    const auto view = build({{.baseNote = 1, .forumId = "FOTHER"}});
    EXPECT_FALSE(view);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの報告");
    EXPECT_EQ(host.messages()[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(host.messages()[0].text.starts_with("ログファイルにASCII netと思えるレスポンスがありませんでした。\r"));
}

TEST_F(LogViewTest, TemporaryFilesAreTheViewsOwnAndGoWithIt) {
    // What a release before per-view folders left in the program directory.
    writeFile(data("$0100099.c$#"), "left over\r\n");
    writeFile(data("$9900001.$$$"), "left over\r\n");
    // The first line takes 12 characters with its line end, so the text is cut and the file of the
    // whole text is written, under the same name as one of the leftovers.
    app.settings.logmaxline = 5;
    {
        const auto view = build({{.baseNote = 1, .response = 1, .body = {"0123456789", "0123456789"}}});
        ASSERT_TRUE(view);
        EXPECT_EQ(temporaryFiles(), (std::vector<std::string>{"$0100001.c$#", "$9900001.$$$"}));
        // A view has a folder and, beside it, a lock file of the same name.
        EXPECT_EQ(viewEntries(), (std::vector<std::string>{"$view1", "$view1.lck"}));
        EXPECT_EQ(common::ReadLines(view->texts.wholePath(1)),
                  (std::vector<std::string>{"", "0123456789", "0123456789"}))
            << "nothing appended to what was left";
    }
    // Both the folder and the lock file are gone once the view is destroyed at the end of the
    // block.
    EXPECT_TRUE(viewEntries().empty());
}

// Both views keep their response as text 1, so the file names are the same and only the separate
// folders hold them apart. The first line takes 10 characters with its line end, past the limit of
// 5, so each view also has a file of its whole text.
TEST_F(LogViewTest, TwoViewsAtOnceKeepTheirOwnTexts) {
    app.settings.logmaxline = 5;
    const auto first = build({{.baseNote = 1, .response = 1, .body = {"一つ目の長い本文", "その二"}}});
    const auto second =
        BuildLogView(app, "FCOMM", "通信ソフト",
                     writeLog({{.baseNote = 2, .response = 1, .body = {"二つ目の長い本文", "その二"}}}, "FCOMM2.log"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->texts.shownPath(1), second->texts.shownPath(1));
    const auto whole = [](const LogView& view) { return common::ReadLines(view.texts.wholePath(1)); };
    EXPECT_EQ(shown(*first, 1), "\r\n一つ目の長い本文");
    EXPECT_EQ(whole(*first), (std::vector<std::string>{"", "一つ目の長い本文", "その二"}));
    EXPECT_EQ(shown(*second, 1), "\r\n二つ目の長い本文");
    EXPECT_EQ(whole(*second), (std::vector<std::string>{"", "二つ目の長い本文", "その二"}));
    {
        // A view opened and closed meanwhile takes nothing of theirs with it.
        const auto third = build({{.baseNote = 3, .response = 1}});
        ASSERT_TRUE(third);
    }
    EXPECT_EQ(shown(*first, 1), "\r\n一つ目の長い本文");
    EXPECT_EQ(whole(*second), (std::vector<std::string>{"", "二つ目の長い本文", "その二"}));
    EXPECT_EQ(viewEntries(), (std::vector<std::string>{"$view1", "$view1.lck", "$view2", "$view2.lck"}));
}

TEST_F(LogViewTest, AKilledViewsFilesGoAtTheNextStartAndAnOpenViewsStay) {
    // $view1 was left by a program that was killed; $view2 is open in another.
    common::CreateFolder(data("$view1"));
    writeFile(data("$view1/$9900001.$$$"), "killed\r\n");
    writeFile(data("$view1/$0100002.c$#"), "killed\r\n");
    writeFile(data("$view1.lck"), "");
    common::CreateFolder(data("$view2"));
    writeFile(data("$view2/$0100001.c$#"), "open\r\n");
    // Must live to the end of the test: a held lock is what marks $view2 as open. The lock file of
    // $view1 exists too, but nobody holds it, so that folder can be taken again.
    const platform::FileLock open = platform::FileLock::OnNewFile(data("$view2.lck"));
    ASSERT_TRUE(open.held());
    app.settings.logmaxline = 5;
    const auto view = build({{.baseNote = 1, .response = 1, .body = {"0123456789", "0123456789"}}});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->texts.wholePath(1), data("$view1/$9900001.$$$")) << "the killed view's folder is free again";
    EXPECT_EQ(common::ReadLines(view->texts.wholePath(1)), (std::vector<std::string>{"", "0123456789", "0123456789"}))
        << "the folder starts empty";
    // The new view has one response and would not write this name, so its absence shows that the
    // folder was emptied and not just written over.
    EXPECT_FALSE(common::FileExists(data("$view1/$0100002.c$#")));
    EXPECT_EQ(readFile(data("$view2/$0100001.c$#")), "open\r\n");
}

TEST_F(LogViewTest, TemporaryFilesGoWhenTheProgramEnds) {
    host.onWindow("frmlogshow", [](ui::Window& w) {
        static_cast<LogShowWindow&>(w).tmrstart.tick();
        // Thrown after the tick, when the build has run. `BuildLogView` then never returns a view,
        // so the files must go as the exception passes through it.
        throw ui::ProgramEnd{1};
    });
    EXPECT_THROW(build({{.baseNote = 1, .response = 1}}), ui::ProgramEnd);
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST(SummaryTest, BlanksAndLineEndsGoFirstHundredCharactersStay) {
    EXPECT_EQ(Summary("\r\n a\tb　c\r\n"), "abc");
    std::string many;
    for (int i = 0; i < 120; ++i) many += "字 ";
    // Blanks are dropped before the limit is applied: the 240 characters come down to 120, then to
    // 100. Cutting first would leave 50.
    EXPECT_EQ(common::CharLength(Summary(many)), 100u);
}

TEST(SummaryTest, CP932BytesAndKeptTextsGiveTheSameSummary) {
    std::string many;
    for (int i = 0; i < 120; ++i) many += "字 ";
    // A character is one byte or two in CP932 (ｶ takes one, 字 two), so the summary made from bytes
    // has to step by characters to stop at the same place as the one made from text.
    const std::vector<std::string> texts = {"\r\n a\tb　c\r\n", many, "ｶﾀｶﾅ①と漢字", ""};
    MessageTexts kept("", true);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string bytes = common::EncodeCp932(texts[i]);
        EXPECT_EQ(Cp932Summary(bytes), Summary(texts[i])) << i;
        kept.storeBytes(i + 1, bytes);
        EXPECT_EQ(ResponseSummary(kept, i + 1), Summary(texts[i])) << i;
    }
    // A number under which nothing was stored gives an empty summary, not a failure.
    EXPECT_EQ(ResponseSummary(kept, texts.size() + 1), "") << "no text kept";
    EXPECT_EQ(ResponseSummary("given"), "given");
}

// The number may be padded with blanks or follow the colon directly, and it ends at the first
// character after its digits. A line that doesn't start with the exact keyword gives 0.
TEST(HeaderBytesTest, TheNumberAfterBytes) {
    EXPECT_EQ(HeaderBytes("Bytes:    62  Date : Thu"), 62);
    EXPECT_EQ(HeaderBytes("Bytes:1234 Date"), 1234);
    EXPECT_EQ(HeaderBytes("Byte: 62"), 0);
}

}  // namespace
}  // namespace reader
