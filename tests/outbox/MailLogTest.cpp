/*
 * Follows received mail from the terminal's capture to the parsed list. RegisterCapturedMail
 * appends the capture to the log of the current month, and ReadMailList cuts such a log into
 * mails, finding each start with the header window and filling the fields with the line parsers.
 * The parsers and the window are tested on bare strings, the rest on files in the sandbox.
 * Failures show up as a return value plus a message on the scripted host.
 */
#include "outbox/MailLog.h"

#include <gtest/gtest.h>

#include "OutboxSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace outbox {
namespace {

using testsupport::Crlf;
using Lines = std::vector<std::string>;

// The service's mail listing, as a patrol captures it.
const Lines kListing = {"MENU>> mail",
                        "Mail 1/2 From: QLB00001",
                        "From: QLB00001 (さくら)  To: QLB12345 (ひろし)",
                        "Date: 04/13/97 22:10",
                        "Subject: モデムの件ありがとう",
                        "",
                        "フォーラムでの助言、ありがとうございました。",
                        "",
                        "Mail 2/2 From: QLB00003",
                        "From: QLB00003 (みどり)  To: QLB12345 (ひろし)",
                        "Date: 04/14/97 21:05",
                        "Subject: オフ会の件",
                        "",
                        "お返事をお願いします。",
                        "",
                        "MENU>> "};

struct FieldCase {
    std::string line;
    std::string subject, userId, handle;
};

TEST(MailHeaderFields, FromTheHeaderLines) {
    // UserIdOf goes by position and does not ask for a From: line: on the subject line it returns
    // eight characters starting at the sixth, "ct: モデムの". Callers must therefore pick the line
    // first. SubjectOf keeps the blank after the colon.
    const FieldCase cases[] = {
        {"From: QLB00001 (さくら)  To: QLB12345 (ひろし)", "", "QLB00001", "さくら"},
        {"Subject: モデムの件", " モデムの件", "ct: モデムの", ""},
        {"From: さくら <QLB00001>", "", "QLB00001", "さくら"},
        {"From: QLB00001 ()", "", "QLB00001", ""},
        {"From:", "", "", ""},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(SubjectOf(c.line), c.subject) << c.line;
        EXPECT_EQ(UserIdOf(c.line), c.userId) << c.line;
        EXPECT_EQ(HandleOf(c.line), c.handle) << c.line;
    }
    EXPECT_EQ(DateOf("Date: 04/13/97 22:10"), "04/13/97 22:10");
}

TEST(MailHeaderWindow, ThreeLayouts) {
    // From directly followed by To is enough, whatever the other two lines hold. With a Subject
    // between or before the two, its position decides: it is accepted as the second line, but not
    // as the first.
    const std::vector<Lines> headers = {
        {"From: A", "To: B", "", ""}, {"To: B", "Subject: s", "From: A", ""}, {"From: A", "Subject: s", "To: B", ""}};
    for (const Lines& lines : headers) {
        MailHeaderWindow window;
        for (const std::string& line : lines) window.push(line);
        EXPECT_TRUE(window.isMailHeader()) << lines[0];
    }
    MailHeaderWindow window;
    for (const char* line : {"Subject: s", "From: A", "To: B", ""}) window.push(line);
    EXPECT_FALSE(window.isMailHeader());
}

TEST(MonthLogName, TwoDigitsOfYearAndMonth) {
    EXPECT_EQ(MonthLogName({1997, 4, 15}), "%97-04.log");
    EXPECT_EQ(MonthLogName({2000, 1, 1}), "%00-01.log");
}

class MailLogTest : public testsupport::OutboxSandbox {
protected:
    std::string capture() const { return common::JoinPath(logDir(), "ascmail.log"); }
    // Registration picks the file by the current month, so this fixed name relies on the sandbox's
    // date lying in April 1997.
    std::string monthLog() const { return data("mail/%97-04.log"); }
};

TEST_F(MailLogTest, RegisteringAppendsTheCaptureToTheMonthsLog) {
    writeFiles({{"tov/mail/%97-04.log", Crlf({"前の回"})}, {"hideterm/log/ascmail.log", Crlf(kListing)}});
    EXPECT_TRUE(RegisterCapturedMail(app));
    EXPECT_EQ(app.errorFlag, 0);
    Lines expected = {"前の回"};
    expected.insert(expected.end(), kListing.begin(), kListing.end());
    EXPECT_EQ(common::ReadLines(monthLog()), expected);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(MailLogTest, ACaptureWithoutMailStillGoesIntoTheLog) {
    writeFiles({{"hideterm/log/ascmail.log", Crlf({"MENU>> mail", "新しいメールはありません。"})}});
    // False means that no mail was found, not that nothing was done: the month's log, absent
    // before, now holds the capture.
    EXPECT_FALSE(RegisterCapturedMail(app));
    EXPECT_EQ(common::ReadLines(monthLog()), (Lines{"MENU>> mail", "新しいメールはありません。"}));
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"電子メールが０件です。", "", ui::Icon::None}}));
}

TEST_F(MailLogTest, TheListTakesEveryMailWithItsBody) {
    writeFiles({{"tov/mail/ascmail.log", Crlf(kListing)}});
    const auto mails = ReadMailList(app, data("mail/ascmail.log"));
    ASSERT_TRUE(mails);
    // Every body line is added with a line end in front of it, which is why a body starts with
    // one. The "Mail 2/2" line closes the first body and belongs to neither.
    EXPECT_EQ(*mails, (std::vector<ReceivedMail>{
                          {" モデムの件ありがとう", "QLB00001", "さくら", "04/13/97 22:10",
                           "\r\nFrom: QLB00001 (さくら)  To: QLB12345 (ひろし)\r\nDate: 04/13/97 22:10\r\nSubject: "
                           "モデムの件ありがとう\r\n\r\nフォーラムでの助言、ありがとうございました。\r\n"},
                          {" オフ会の件", "QLB00003", "みどり", "04/14/97 21:05",
                           "\r\nFrom: QLB00003 (みどり)  To: QLB12345 (ひろし)\r\nDate: 04/14/97 21:05\r\nSubject: "
                           "オフ会の件\r\n\r\nお返事をお願いします。\r\n"}}))
        << "a body ends with the log's next-to-last line";
}

TEST_F(MailLogTest, LongBodiesStopAtTheLimitWithOneWarning) {
    Lines lines;
    for (const char* sender : {"QLB00001", "QLB00002"}) {
        lines.insert(lines.end(), {std::string("Mail From: ") + sender,
                                   std::string("From: ") + sender + " (x)  To: QLB12345 (y)", "Date: d", "Subject: s"});
        // Each of these lines adds 102 characters with its line end, and the three header lines
        // add 59. The limit of 20000 is thus crossed at 59 + 196 * 102 = 20051, well before the
        // 300 lines are used up.
        lines.insert(lines.end(), 300, std::string(100, 'a'));
    }
    lines.push_back("end");
    writeFiles({{"tov/mail/ascmail.log", Crlf(lines)}});
    host.answer(ui::Answer::No);
    const auto mails = ReadMailList(app, data("mail/ascmail.log"));
    ASSERT_EQ(mails->size(), 2u);
    EXPECT_GE((*mails)[0].body.size(), 20000u);
    EXPECT_LT((*mails)[0].body.size(), 20102u);
    // The two closing lines are added after the limit check, so the last body reaches 20051 + 204
    // = 20255 characters.
    EXPECT_EQ((*mails)[1].body.size(), (*mails)[0].body.size() + 2 * 102)
        << "the last mail ends with the two lines before the log's last";
    EXPECT_EQ(host.messages().size(), 1u) << "once per list, and the answer changes nothing";
    EXPECT_EQ(host.messages()[0].title, "TOVの警告");
}

TEST_F(MailLogTest, MissingOrEmptyLogs) {
    // A missing file gives no list at all, while a file without mail gives an empty one. Callers
    // can tell the two apart, and each has its own message.
    EXPECT_FALSE(ReadMailList(app, data("mail/none.log")));
    writeFiles({{"tov/mail/empty.log", Crlf({"MENU>> mail"})}});
    EXPECT_EQ(ReadMailList(app, data("mail/empty.log")), std::vector<ReceivedMail>{});
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"電子メールが存在していません。", "TOVからの報告", ui::Icon::Exclamation},
                                        {"ログファイルにASCII netと思えるメール内容がありませんでした。",
                                         "TOVからの報告", ui::Icon::Exclamation}}));
}

}  // namespace
}  // namespace outbox
