// The export read back by an independent mail parser (Python's mailbox and
// email modules, tests/mailexport/check_export.py).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/Path.h"
#include "mailexport/ExportCommand.h"
#include "mailexport/ExportTestStore.h"
#include "support/Json.h"

namespace mailexport {
namespace {

// What the parser should find in one message, as plain values. An empty messageId marks a mail,
// whose id is not given here, and an empty inReplyTo marks a message that answers none.
struct Expected {
    const char* messageId;  // "" for a mail
    const char* fromName;
    const char* fromAddr;
    // Local time with the +09:00 offset spelled out, so a message exported with the wrong zone
    // does not match.
    const char* date;
    const char* subject;
    // A std::string, unlike the other fields, because one body is put together from LongLine() and
    // kCrLine at run time.
    std::string body;
    const char* inReplyTo;  // also References
};

// What the test store holds.
const Expected kMessages[] = {
    {"3.0.FCOMM@forum.invalid", "ゆうこ", "QLB00005@member.invalid", "1997-04-10T20:00:00+09:00", "ログの文字化け",
     "ときどきログに文字化けが混じります。\n\n回線の雑音\uFFFDでしょうか。\n", ""},
    {"3.1.FCOMM@forum.invalid", "た\"ろ\"う", "QLB00002@member.invalid", "1997-04-11T12:34:00+09:00", "ログの文字化け",
     "From the start: 電話線のそばに電源ケーブルがあると雑音を拾うことがあります。\n>From a quote\n",
     "3.0.FCOMM@forum.invalid"},
    {"3.2.FCOMM@forum.invalid", "ま(こ)と", "QLB00006@member.invalid", "2005-04-12T09:05:00+09:00", "ログの文字化け",
     "誤り訂正(MNP/V.42)が有効になっているかも確かめてみては。\n", "3.0.FCOMM@forum.invalid"},
    {"1204.0.FBOOK@forum.invalid", "たろう", "QLB00002@member.invalid", "1997-04-13T20:20:00+09:00",
     "A long title of plain words about the books we read this spring and summer",
     "図書館の予約をパソコン通信でできるとうれしいですね。\n髙橋さん∵\n" + LongLine() + "\n" + kCrLine + "\n", ""},
    {"", "さくら", "QLB00001@member.invalid", "1997-04-13T22:10:00+09:00", "モデムの件ありがとう",
     "フォーラムでの助言、ありがとうございました。\nおかげで快適につながっています。\n", ""},
    {"", "みどり", "QLB00003@member.invalid", "1997-04-14T21:05:00+09:00", "オフ会の件",
     "今月末のオフ会、参加されますか。\n人数を数えているので、お返事をお願いします。\n", ""},
    {"", "会員7", "QLM00007@member.invalid", "1997-04-14T21:05:00+09:00", "連絡その2", "来週の予定をお知らせします。\n",
     ""},
    {"", "ASCII net", "ASCIINET@member.invalid", "1997-04-15T00:00:00+09:00", "受け付けできませんでした",
     "ベースノート 5 へのレスポンス(FCOMM)\nベースノート 5 にはレスポンスできません。\n", ""},
};

// Writes the table as a JSON array for the Python script. Json() supplies the quotation marks
// around each value; inReplyTo is used twice, as the References of a reply name the same single
// message.
std::string ExpectedJson() {
    using testsupport::Json;
    std::string out = "[\n";
    for (const Expected& m : kMessages) {
        // The opening "[\n" is two characters long, so anything longer means that a message
        // precedes this one and a comma is due.
        if (out.size() > 2) out += ",\n";
        out += "{\"message_id\": " + Json(m.messageId) + ", \"from_name\": " + Json(m.fromName) +
               ", \"from_addr\": " + Json(m.fromAddr) + ", \"date\": " + Json(m.date) +
               ", \"subject\": " + Json(m.subject) + ", \"body\": " + Json(m.body) +
               ", \"in_reply_to\": " + Json(m.inReplyTo) + ", \"references\": " + Json(m.inReplyTo) + "}";
    }
    return out + "\n]\n";
}

class ExportCheckTest : public ExportTestStore {};

TEST_F(ExportCheckTest, AnIndependentMailParserReadsEveryMessageAsStored) {
    splitAgain();  // each base note twice in the store, once in the export
    const std::string mbox = common::JoinPath(root(), "store.mbox");
    const std::string maildir = common::JoinPath(root(), "Maildir");
    const std::string expected = common::JoinPath(root(), "expected.json");
    const std::string report = common::JoinPath(root(), "check.txt");
    std::ostringstream out, err;
    // Both exports must succeed before the check makes sense, so a failure stops the test here and
    // shows the command's own error text.
    ASSERT_EQ(RunExport(app, {"export", "mbox", mbox, "--mail"}, out, err), 0) << err.str();
    ASSERT_EQ(RunExport(app, {"export", "maildir", maildir, "--mail"}, out, err), 0) << err.str();
    writeFile(expected, ExpectedJson());
    // Each path stands in single quotes for the shell. The error output goes to a file, so that
    // the parser's complaint can appear in the test's failure message.
    const std::string command = std::string("python3 '") + QUILLBAY_EXPORT_CHECK + "' '" + expected + "' '" + mbox +
                                "' '" + maildir + "' 2>'" + report + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(report);
}

}  // namespace
}  // namespace mailexport
