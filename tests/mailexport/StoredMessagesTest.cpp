/*
 * Reads back the notes and mails that the splitter and the mail registration stored, then checks
 * their fields and the messages made from them. ReadStoredNotes and ReadStoredMail hand each entry
 * to a callback, and the tests collect them in file order. NoteMessage and MailLogMessage then
 * turn an entry into a MailMessage, with a date to fall back on when the entry's own cannot be
 * read. MessageTime and FileMonth, which deal with such dates, are checked without a store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "mailexport/StoredMail.h"
#include "mailexport/StoreExport.h"
#include "mailexport/StoredNotes.h"
#include "mailexport/ExportTestStore.h"

namespace mailexport {
namespace {

class StoredMessagesTest : public ExportTestStore {};

TEST_F(StoredMessagesTest, ReadsTheMessagesThatTheSplitStored) {
    std::vector<StoredNote> notes;
    const std::string folder = data("FCOMM");
    // File names carry the year as two digits, so the note of 2005 (0504) sorts before those of
    // 1997 (9704), and the latest response is read first.
    for (const std::string& name : common::FileNamesMatching(folder, "%*.log"))
        ReadStoredNotes(common::JoinPath(folder, name), "", [&](StoredNote& note) { notes.push_back(note); });
    ASSERT_EQ(notes.size(), 3u);
    StoredNote& response = notes[0];  // %0030504.log sorts first
    EXPECT_EQ(response.forumId, "FCOMM");
    EXPECT_EQ(response.baseNote, 3);
    EXPECT_EQ(response.response, 2);
    EXPECT_EQ(response.title, "ログの文字化け");
    EXPECT_EQ(response.authorId, "QLB00006");
    EXPECT_EQ(response.handle, "ま(こ)と");
    EXPECT_EQ(response.date, "04/12/05");
    EXPECT_EQ(response.time, "09:05");
    EXPECT_EQ(response.body, "誤り訂正(MNP/V.42)が有効になっているかも確かめてみては。\n");
    StoredNote& base = notes[1];
    EXPECT_EQ(base.response, 0);
    // The empty line inside the body stays, the ones around it are dropped, and the damaged byte's
    // code point comes through unchanged.
    EXPECT_EQ(base.body, "ときどきログに文字化けが混じります。\n\n回線の雑音\U0010FF80でしょうか。\n");
    EXPECT_EQ(notes[2].response, 1);

    const MailMessage message = NoteMessage(response, {1990, 1, 1});
    EXPECT_EQ(message.body, "誤り訂正(MNP/V.42)が有効になっているかも確かめてみては。\n");
    // The id is made of base note, response and forum. A response answers response 0 of its note,
    // so this second response points to 3.0 and not to 3.1.
    EXPECT_EQ(message.messageId, "3.2.FCOMM@forum.invalid");
    EXPECT_EQ(message.inReplyTo, "3.0.FCOMM@forum.invalid");
    EXPECT_EQ(message.date, (common::DateTime{{2005, 4, 12}, 9, 5, 0}));
    EXPECT_EQ(message.from.handle, "ま(こ)と");
    EXPECT_EQ(NoteMessage(base, {1990, 1, 1}).inReplyTo, "");
}

// Guards against a note that quotes a complete header of another forum: taken for a real one, it
// would split the note and file the rest under that forum.
TEST_F(StoredMessagesTest, AForumsFileHoldsThatForumsMessagesOnly) {
    const std::vector<std::string> forged = testsupport::Header("../../../PWNED", "偽", 1, 1, "04/14/97", "QLB09999");
    std::vector<std::string> post = testsupport::Header("FCOMM", "通信", 7, 0, "04/14/97");
    post.insert(post.end(), {"", "引用:"});
    post.insert(post.end(), forged.begin(), forged.end());
    post.insert(post.end(), {"", "偽の返事", ""});
    std::vector<std::string> block{""};
    block.insert(block.end(), post.begin(), post.end());
    writeLines(data("FCOMM/%0079704.log"), block);

    std::vector<StoredNote> notes;
    // The forum id given here makes headers of other forums count as text; the test above passes
    // an empty one.
    ReadStoredNotes(data("FCOMM/%0079704.log"), "FCOMM", [&](StoredNote& note) { notes.push_back(note); });
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].authorId, "QLB00001");
    // Position 0 means that the body begins with the quoted text, the foreign header line
    // included.
    EXPECT_EQ(notes[0].body.find("引用:\n" + forged[0] + "\n"), 0u) << "the other forum's header is its text";
    EXPECT_NE(notes[0].body.find("偽の返事"), std::string::npos);
}

// Years up to 29 belong to 2000 and later, those from 30 on to the 1900s. An unreadable date, such
// as February 29 of 1997, gives the fallback at midnight even if the time is good; an unreadable
// time keeps the date and gives midnight.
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

// The last four digits are year and month, with or without a hyphen between them. A month of 13,
// letters among the digits or a name without them give January 1990.
TEST(FileMonthTest, ReadsTheMonthOfEachKindOfStoreFile) {
    const struct {
        const char* name;
        common::Date month;
    } cases[] = {
        {"%0039704.log", {1997, 4, 1}}, {"%C340501.log", {2005, 1, 1}}, {"#96-12.log", {1996, 12, 1}},
        {"%29-02.log", {2029, 2, 1}},   {"%0039713.log", {1990, 1, 1}}, {"%003xx04.log", {1990, 1, 1}},
        {"FCOMM.log", {1990, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(FileMonth(c.name), c.month) << c.name;
}

TEST_F(StoredMessagesTest, ReadsEveryFormOfMailWithItsOwnFields) {
    // The documented listings, one capture each, as the mail registration filed them.
    const std::string path = data("mail/%97-04.log");
    // The four mails come from two listings but share April 1997, so they stand in one file in the
    // order they were registered.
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
    // The id must be the same each time it is made from the same mail and differ between mails; it
    // ends with the sender's id, so the sender can be seen in it.
    const std::string id = MailMessageId(mails[0]);
    EXPECT_NE(id, MailMessageId(mails[1]));
    const MailMessage message = MailLogMessage(mails[0], {1997, 4, 1});
    EXPECT_EQ(message.date, (common::DateTime{{1997, 4, 13}, 22, 10, 0}));
    EXPECT_TRUE(message.inReplyTo.empty());
    EXPECT_TRUE(message.messageId.ends_with(".QLB00001@mail.invalid"));
    EXPECT_EQ(message.messageId, id);
}

}  // namespace
}  // namespace mailexport
