#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/StoredMail.h"
#include "mailexport/StoredNotes.h"
#include "store/LogSplitter.h"
#include "store/StoreSandbox.h"
#include "support/ServiceExamples.h"

namespace mailexport {
namespace {

using Lines = std::vector<std::string>;

class StoredMessagesTest : public testsupport::StoreSandbox {
protected:
    // The capture split into the store, then every message of the forum's past logs.
    std::vector<StoredNote> splitAndRead(const Lines& capture) {
        writeLines(log("FCOMM.log"), capture);
        store::SplitCapturedLog(app, log("FCOMM.log"));
        std::vector<StoredNote> notes;
        const std::string folder = data("FCOMM");
        for (const std::string& name : common::FileNamesMatching(folder, "%*.log"))
            ReadStoredNotes(common::JoinPath(folder, name), [&](StoredNote& note) { notes.push_back(note); });
        return notes;
    }
};

TEST_F(StoredMessagesTest, ReadsTheMessagesThatTheSplitStored) {
    const std::vector<StoredNote> notes = splitAndRead({
        "MENU>> read FCOMM",
        " Note 3 通信ソフトとモデムのフォーラム (FCOMM)",
        "[ BASENOTE ]",
        "Title:ログの文字化け",
        "Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (ゆうこ)",
        "",
        "ときどきログに文字化けが混じります。",
        "",
        "回線の雑音\U0010FF80でしょうか。",
        "",
        " Note 3 通信ソフトとモデムのフォーラム (FCOMM)",
        "[ RESPONSE: 1 of 2 ]",
        "Title:ログの文字化け",
        "Bytes:    92  Date : Fri Mar 03/11/05 12:34  Author:QLB00002 (た(ろ)う)",
        "",
        "From the line noise: 電話線のそばに電源ケーブルがあると雑音を拾うことがあります。",
        "配線を見直してみてください。",
        "",
        "MENU>> ",
    });
    ASSERT_EQ(notes.size(), 2u);
    const StoredNote& response = notes[0];  // %0030503.log sorts first
    EXPECT_EQ(response.forumId, "FCOMM");
    EXPECT_EQ(response.baseNote, 3);
    EXPECT_EQ(response.response, 1);
    EXPECT_EQ(response.title, "ログの文字化け");
    EXPECT_EQ(response.authorId, "QLB00002");
    EXPECT_EQ(response.handle, "た(ろ)う");
    EXPECT_EQ(response.date, "03/11/05");
    EXPECT_EQ(response.time, "12:34");
    EXPECT_EQ(response.body,
              "From the line noise: 電話線のそばに電源ケーブルがあると雑音を拾うことがあります。\n"
              "配線を見直してみてください。\n");
    const StoredNote& base = notes[1];
    EXPECT_EQ(base.response, 0);
    EXPECT_EQ(base.body, "ときどきログに文字化けが混じります。\n\n回線の雑音\U0010FF80でしょうか。\n");

    const MailMessage message = NoteMessage(response, {1990, 1, 1});
    EXPECT_EQ(message.messageId, "3.1.FCOMM@forum.invalid");
    EXPECT_EQ(message.inReplyTo, "3.0.FCOMM@forum.invalid");
    EXPECT_EQ(message.date, (common::DateTime{{2005, 3, 11}, 12, 34, 0}));
    EXPECT_EQ(message.from.handle, "た(ろ)う");
    EXPECT_EQ(NoteMessage(base, {1990, 1, 1}).inReplyTo, "");
}

TEST(MessageTimeTest, ReadsTheServiceDateWithItsCenturyAndFallsBackOnTheFileMonth) {
    const common::Date fallback{1996, 12, 1};
    const struct {
        const char* date;
        const char* time;
        common::DateTime at;
    } cases[] = {
        {"04/10/97", "20:00", {{1997, 4, 10}, 20, 0, 0}}, {"01/05/29", "23:59", {{2029, 1, 5}, 23, 59, 0}},
        {"01/05/30", "00:01", {{1930, 1, 5}, 0, 1, 0}},   {"02/29/96", "", {{1996, 2, 29}, 0, 0, 0}},
        {"02/29/97", "10:00", {fallback, 0, 0, 0}},       {"0\xef\xbd\x91/10/97", "10:00", {fallback, 0, 0, 0}},
        {"04/10/97", "25:00", {{1997, 4, 10}, 0, 0, 0}},  {"04/10/97", "1a:00", {{1997, 4, 10}, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageTime(c.date, c.time, fallback), c.at) << c.date << " " << c.time;
}

TEST_F(StoredMessagesTest, ReadsEveryFormOfMailWithItsOwnFields) {
    const auto examples = testsupport::DocumentedExamples();
    Lines log = examples.at("mail-listing");
    const Lines& other = examples.at("mail-other-forms");
    log.insert(log.end(), other.begin(), other.end());
    const std::string path = data("mail/%97-04.log");
    writeLines(path, log);
    std::vector<StoredMail> mails;
    ReadStoredMail(path, [&](StoredMail& mail) { mails.push_back(mail); });
    ASSERT_EQ(mails.size(), 4u);
    const struct {
        const char* id;
        const char* handle;
        const char* subject;
        const char* date;
        const char* body;
    } expected[] = {
        {"QLB00001", "さくら", "モデムの件ありがとう", "04/13/97 22:10",
         "フォーラムでの助言、ありがとうございました。\nおかげで快適につながっています。\n"},
        {"QLB00003", "みどり", "オフ会の件", "04/14/97 21:05",
         "今月末のオフ会、参加されますか。\n人数を数えているので、お返事をお願いします。\n"},
        {"QLM00007", "会員7", "連絡その2", "04/14/97 21:05", "来週の予定をお知らせします。\n"},
        {"ASCIINET", "ASCII net", "受け付けできませんでした", "04/15/97 00:00",
         "ベースノート 5 へのレスポンス(FCOMM)\nベースノート 5 にはレスポンスできません。\n"},
    };
    for (std::size_t i = 0; i < mails.size(); ++i) {
        EXPECT_EQ(mails[i].senderId, expected[i].id);
        EXPECT_EQ(mails[i].handle, expected[i].handle);
        EXPECT_EQ(mails[i].subject, expected[i].subject);
        EXPECT_EQ(mails[i].date, expected[i].date);
        EXPECT_EQ(mails[i].body, expected[i].body);
    }
    const MailMessage message = MailLogMessage(mails[0], {1997, 4, 1});
    EXPECT_EQ(message.date, (common::DateTime{{1997, 4, 13}, 22, 10, 0}));
    EXPECT_TRUE(message.inReplyTo.empty());
    EXPECT_TRUE(message.messageId.ends_with(".QLB00001@mail.invalid"));
    EXPECT_EQ(message.messageId, MailMessageId(mails[0]));
    EXPECT_NE(message.messageId, MailMessageId(mails[1]));
}

}  // namespace
}  // namespace mailexport
