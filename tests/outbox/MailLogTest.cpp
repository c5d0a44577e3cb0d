/*
 * Checks the way of captured mail into a month's log, and from a log into a list of mails.
 * RegisterCapturedMail files hideterm/log/ascmail.log into tov/mail/%97-04.log, and ReadMailList
 * turns a log into titles, senders, dates and bodies. The small tests at the top settle how single
 * header lines and four-line windows are read, the later ones how whole logs are. The last test
 * joins both halves: it cuts a capture at each line, registers it and then its follow-up, and
 * compares the resulting list with that of an uncut capture.
 */
#include "outbox/MailLog.h"

#include <gtest/gtest.h>

#include "OutboxSandbox.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailLogReader.h"
#include "support/ServiceExamples.h"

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

// A header line and what the three extractors must make of it. A field the line doesn't carry is
// expected as an empty string, not as an error.
struct FieldCase {
    std::string line;
    std::string subject, userId, handle;
};

TEST(MailHeaderFields, FromTheHeaderLines) {
    // The handle runs to the bracket that closes it, not to the first closing one: まさ(仮)31 keeps
    // its inner pair, and a To: part on the same line stays out. SubjectOf keeps the space behind
    // the colon, which is why the mail titles below begin with one; DateOf drops it.
    const FieldCase cases[] = {
        {"From: QLB00001 (さくら)  To: QLB12345 (ひろし)", "", "QLB00001", "さくら"},
        {"From: QLM00031 (まさ(仮)31)  To: QLB12345 (ひ(ろ)し)", "", "QLM00031", "まさ(仮)31"},
        {"From: QLM00031 (まさ(仮)31)", "", "QLM00031", "まさ(仮)31"},
        {"From: ASCIINET (ASCII net)", "", "ASCIINET", "ASCII net"},
        {"Subject: モデムの件", " モデムの件", "", ""},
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
    const std::vector<Lines> headers = {
        {"From: A", "To: B", "", ""}, {"To: B", "Subject: s", "From: A", ""}, {"From: A", "Subject: s", "To: B", ""}};
    for (const Lines& lines : headers) {
        MailHeaderWindow window;
        for (const std::string& line : lines) window.push(line);
        EXPECT_TRUE(window.isMailHeader()) << lines[0];
    }
    MailHeaderWindow window;
    // These are the fields of the accepted layouts with Subject first: the order decides, not
    // their mere presence.
    for (const char* line : {"Subject: s", "From: A", "To: B", ""}) window.push(line);
    EXPECT_FALSE(window.isMailHeader());
}

TEST(MonthLogName, TwoDigitsOfYearAndMonth) {
    // Only the last two digits of the year and the month count. The days 15 and 1 leave no trace
    // in the names.
    EXPECT_EQ(MonthLogName({1997, 4, 15}), "%97-04.log");
    EXPECT_EQ(MonthLogName({2000, 1, 1}), "%00-01.log");
}

class MailLogTest : public testsupport::OutboxSandbox {
protected:
    // This is hideterm/log/ascmail.log in the sandbox, not the file of the same name that several
    // tests write to tov/mail.
    std::string capture() const { return common::JoinPath(logDir(), "ascmail.log"); }
    // The month isn't taken from the mails: a capture with no date in it is expected in this April
    // 1997 log as well.
    std::string monthLog() const { return data("mail/%97-04.log"); }
};

TEST_F(MailLogTest, RegisteringAppendsTheCaptureToTheMonthsLog) {
    writeFiles({{"tov/mail/%97-04.log", Crlf({"前の回"})}, {"hideterm/log/ascmail.log", Crlf(kListing)}});
    EXPECT_TRUE(RegisterCapturedMail(app));
    Lines expected = {"前の回"};
    expected.insert(expected.end(), kListing.begin(), kListing.end());
    EXPECT_EQ(common::ReadLines(monthLog()), expected);
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(MailLogTest, ACaptureWithoutMailStillGoesIntoTheLog) {
    writeFiles({{"hideterm/log/ascmail.log", Crlf({"MENU>> mail", "新しいメールはありません。"})}});
    // False means that no mail was found, not that nothing was written.
    EXPECT_FALSE(RegisterCapturedMail(app));
    EXPECT_EQ(common::ReadLines(monthLog()), (Lines{"MENU>> mail", "新しいメールはありません。"}));
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"電子メールが０件です。", "", ui::Icon::None}}));
}

TEST_F(MailLogTest, TheListTakesEveryMailWithItsBody) {
    writeFiles({{"tov/mail/ascmail.log", Crlf(kListing)}});
    const auto mails = ReadMailList(app, data("mail/ascmail.log"));
    ASSERT_TRUE(mails);
    // Kept lines are joined with a line end in front of each, hence the leading \r\n in a body and
    // none after its last line.
    EXPECT_EQ(*mails, (std::vector<ReceivedMail>{
                          {" モデムの件ありがとう", "QLB00001", "さくら", "04/13/97 22:10",
                           "\r\nFrom: QLB00001 (さくら)  To: QLB12345 (ひろし)\r\nDate: 04/13/97 22:10\r\nSubject: "
                           "モデムの件ありがとう\r\n\r\nフォーラムでの助言、ありがとうございました。"},
                          {" オフ会の件", "QLB00003", "みどり", "04/14/97 21:05",
                           "\r\nFrom: QLB00003 (みどり)  To: QLB12345 (ひろし)\r\nDate: 04/14/97 21:05\r\nSubject: "
                           "オフ会の件\r\n\r\nお返事をお願いします。"}}))
        << "the header lines, an empty line and the body, without the number line and the empty line after it";
}

TEST_F(MailLogTest, LongBodiesStopAtTheLimitWithOneWarning) {
    Lines lines;
    for (const char* sender : {"QLB00001", "QLB00002"}) {
        // No empty line parts header and body here, yet both mails must be found. The two senders'
        // ids are equally long, so both bodies grow alike.
        lines.insert(lines.end(), {std::string("Mail From: ") + sender,
                                   std::string("From: ") + sender + " (x)  To: QLB12345 (y)", "Date: d", "Subject: s"});
        lines.insert(lines.end(), 300, std::string(100, 'a'));
    }
    lines.push_back("end");
    writeFiles({{"tov/mail/ascmail.log", Crlf(lines)}});
    host.answer(ui::Answer::No);
    const auto mails = ReadMailList(app, data("mail/ascmail.log"));
    ASSERT_EQ(mails->size(), 2u);
    EXPECT_GE((*mails)[0].body.size(), 20000u);
    // A body ends with the line that takes it to 20000 bytes or more. That line adds at most 102
    // bytes, its line end included, to at most 19999, so 20101 is the largest size allowed.
    EXPECT_LT((*mails)[0].body.size(), 20102u);
    EXPECT_EQ((*mails)[1].body.size(), (*mails)[0].body.size()) << "each stops at the same line";
    EXPECT_EQ(host.messages().size(), 1u) << "once per list, and the answer changes nothing";
    EXPECT_EQ(host.messages()[0].title, "TOVの警告");
}

TEST_F(MailLogTest, MissingOrEmptyLogs) {
    // A missing log gives no value and a log without mail an empty list, so a caller can tell them
    // apart although both show a message.
    EXPECT_FALSE(ReadMailList(app, data("mail/none.log")));
    writeFiles({{"tov/mail/empty.log", Crlf({"MENU>> mail"})}});
    EXPECT_EQ(ReadMailList(app, data("mail/empty.log")), std::vector<ReceivedMail>{});
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"電子メールが存在していません。", "TOVからの報告", ui::Icon::Exclamation},
                                        {"ログファイルにASCII netと思えるメール内容がありませんでした。",
                                         "TOVからの報告", ui::Icon::Exclamation}}));
}

TEST_F(MailLogTest, EveryFormIsReadFromItsOwnHeaderLines) {
    const auto examples = testsupport::DocumentedExamples();
    Lines log = examples.at("mail-listing");
    const Lines& others = examples.at("mail-other-forms");
    log.insert(log.end(), others.begin(), others.end());
    writeFiles({{"tov/mail/%97-04.log", Crlf(log)}});
    const auto mails = ReadMailList(app, monthLog());
    ASSERT_TRUE(mails);
    ASSERT_EQ(mails->size(), 4u);
    const struct {
        const char *title, *userId, *handle, *date;
    } expected[] = {
        {" モデムの件ありがとう", "QLB00001", "さくら", "04/13/97 22:10"},
        {" オフ会の件", "QLB00003", "みどり", "04/14/97 21:05"},
        {" 連絡その2", "QLM00007", "会員7", "04/14/97 21:05"},
        {" 受け付けできませんでした", "ASCIINET", "ASCII net", "04/15/97 00:00"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*mails)[i].title, expected[i].title);
        EXPECT_EQ((*mails)[i].userId, expected[i].userId);
        EXPECT_EQ((*mails)[i].handle, expected[i].handle);
        EXPECT_EQ((*mails)[i].date, expected[i].date);
    }
    // To: names two people here, one with nested brackets, but the user ID and handle checked
    // above still come from the From: line.
    EXPECT_EQ((*mails)[2].body,
              "\r\nFrom: QLM00007 (会員7)\r\nSubject: 連絡その2\r\nTo: QLB12345 (ひろし), QLM00031 (まさ(仮)31)\r\n"
              "Date: 04/14/97 21:05\r\n\r\n来週の予定をお知らせします。")
        << "the header lines in the order of the form, then the body";
    EXPECT_EQ(
        (*mails)[3].body,
        "\r\nTo: QLB12345 (ひろし)\r\nSubject: 受け付けできませんでした\r\nFrom: ASCIINET (ASCII net)\r\n"
        "Date: 04/15/97 00:00\r\n\r\nベースノート 5 へのレスポンス(FCOMM)\r\nベースノート 5 にはレスポンスできません。");
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(MailLogTest, NothingOutsideAMailBecomesPartOfOne) {
    const auto examples = testsupport::DocumentedExamples();
    writeFiles({{"tov/mail/ascmail.log", Crlf(examples.at("mail-listing"))}});
    const auto alone = ReadMailList(app, data("mail/ascmail.log"));
    // A quoted session inside a body, then two patrols with no new mail, the
    // first one's command line damaged by line noise.
    Lines log = examples.at("mail-listing");
    // Two lines before the end is ahead of the empty line that closes the second mail, so the
    // quoted prompts fall into its body. A MENU>> line by itself must therefore not end a mail.
    log.insert(log.end() - 2, {"MENU>> read FCOMM", "MENU>> "});
    log.insert(log.end(), {"MENU>\U0010FF80\U0010FFFF\U0010FFFD> mail", "新着メールはありません。", "MENU>> "});
    log.insert(log.end(), {"MENU>> mail", "新着メールはありません。", "MENU>> "});
    writeFiles({{"tov/mail/%97-04.log", Crlf(log)}});
    const auto mails = ReadMailList(app, monthLog());
    ASSERT_TRUE(alone && mails);
    ASSERT_EQ(mails->size(), 2u);
    EXPECT_EQ((*mails)[0], (*alone)[0]);
    EXPECT_TRUE((*mails)[1].body.ends_with("お返事をお願いします。\r\nMENU>> read FCOMM\r\nMENU>> "))
        << (*mails)[1].body;
}

// A capture with a mail of each form, the second with an empty line inside
// its body, as the service lists the mails still unopened.
struct ListedMail {
    std::string numberSuffix;  // what follows "Mail i/n" on its line
    Lines lines;               // header, empty line, body, empty line
};

const std::vector<ListedMail> kListed = {
    {" From: QLB00001",
     {"From: QLB00001 (さくら)  To: QLB12345 (ひろし)", "Date: 04/13/97 22:10", "Subject: モデムの件", "",
      "フォーラムでの助言、ありがとうございました。", "おかげで快適につながっています。", ""}},
    {" (2 recipients)",
     {"From: QLM00031 (まさ(仮)31)", "Subject: 連絡その2", "To: QLB12345 (ひろし), QLM00007 (会員7)",
      "Date: 04/14/97 21:05", "", "来週の予定です。", "", "会場は駅前です。", ""}},
    {" Notice",
     {"To: QLB12345 (ひろし)", "Subject: 受け付けできませんでした", "From: ASCIINET (ASCII net)",
      "Date: 04/15/97 00:00", "", "ベースノート 5 にはレスポンスできません。", ""}},
};

// Numbers the mails from 1 within the list it is given, so a mail that was 3/3 becomes 1/1 when it
// is the only one left. The number line isn't part of a body, so both copies of the mail still
// compare equal.
Lines Listing(const std::vector<ListedMail>& mails) {
    if (mails.empty()) return {"MENU>> mail", "新着メールはありません。", "MENU>> "};
    Lines lines = {"MENU>> mail"};
    for (std::size_t i = 0; i < mails.size(); ++i) {
        lines.push_back("Mail " + std::to_string(i + 1) + "/" + std::to_string(mails.size()) + mails[i].numberSuffix);
        lines.insert(lines.end(), mails[i].lines.begin(), mails[i].lines.end());
    }
    lines.push_back("MENU>> ");
    return lines;
}

TEST_F(MailLogTest, ACutCaptureFilesItsWholeMailsAndTheNextPatrolTheRestOnce) {
    // 28 lines, so the cuts run from 1 to 27. whole[cut] is the first line lost, which is why cut
    // stays below the size.
    const Lines whole = Listing(kListed);
    writeFiles({{"tov/mail/ascmail.log", Crlf(whole)}});
    const auto expected = ReadMailList(app, data("mail/ascmail.log"));
    ASSERT_EQ(expected->size(), 3u);
    // The line drops after `cut` lines, or in the middle of the next one.
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        for (const bool inLine : {false, true}) {
            SCOPED_TRACE(std::to_string(cut) + (inLine ? " and half a line" : ""));
            std::string captured = Crlf(Lines(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
            // Halving code points rather than bytes keeps a Japanese character from being split.
            // An empty next line has no half, so both rounds of such a cut use the same capture.
            const std::u32string next = common::ToCodePoints(whole[cut]);
            if (inLine) captured += common::FromCodePoints(next.substr(0, next.size() / 2));
            // The service opens a mail once its last line has reached the capture.
            std::vector<ListedMail> unopened;
            // Counts the lines up to and including a mail's closing empty line: from 1 for the
            // command line it goes to 9, 19 and 27. With cut 9 the first mail is whole and two
            // stay unopened; with cut 8 all three do.
            std::size_t end = 1;
            for (const ListedMail& mail : kListed) {
                end += 1 + mail.lines.size();
                if (end > cut) unopened.push_back(mail);
            }
            // Otherwise the log would still hold the previous round's mails, and neither the
            // comparison with the capture nor the count below would come out right.
            common::RemoveFile(monthLog());
            writeFiles({{"hideterm/log/ascmail.log", captured}});
            RegisterCapturedMail(app, true);
            const Lines filed = common::ReadLines(capture());
            EXPECT_EQ(common::ReadLines(monthLog()), filed) << "the capture holds what was filed";
            // Cut right after the empty line inside a body, a mail cannot be
            // told from a whole one: it is filed, and its whole copy replaces it.
            const bool doubtful = !inLine && whole[cut] == "会場は駅前です。";
            // The doubtful round is cut 17: two mails are unopened, yet 3 - 2 + 1 = 2 are listed.
            // With half a line after the empty one, the body visibly goes on and the mail is held
            // back.
            EXPECT_EQ(ReadMailList(app, monthLog())->size(), kListed.size() - unopened.size() + (doubtful ? 1 : 0));
            // The service lists only what is still unopened. After cut 27 that is nothing, and the
            // second capture is the reply without mail.
            writeFiles({{"hideterm/log/ascmail.log", Crlf(Listing(unopened))}});
            RegisterCapturedMail(app);
            EXPECT_EQ(ReadMailList(app, monthLog()), expected) << "each mail once and whole";
            host.clearMessages();
        }
    }
}

}  // namespace
}  // namespace outbox
