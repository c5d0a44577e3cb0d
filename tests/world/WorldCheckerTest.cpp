// The world check's reader (check_world.py) on a small store read back by
// hand: it names each message that is missing, doubled or torn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "support/System.h"
#include "world/WorldCheck.h"

namespace world {
namespace {

using common::JoinPath;

// Runs the checker script end to end: the fixture writes a reference world, an mbox, a Maildir and
// two tab-separated listings into the sandbox, calls the script through the shell and hands its
// stderr back for the tests to compare. This JSON is the reference both tests share; the constants
// below repeat its authors, dates and texts, so a change here must be carried over to them. The
// literal is raw, so each \n in a body reaches the JSON parser as an escape. Every body line
// contains the query, so a search can hit each of them.
const char* const kWorld = R"({"query": "。",
"notes": [
{"forum": "F.ONE", "base": 1, "response": 0, "author": "QLM00001", "handle": "aki", "date": "1997-04-10T20:00:00+09:00", "title": "first", "body": "一行目。\n二行目。\n", "required": true},
{"forum": "F.ONE", "base": 1, "response": 1, "author": "QLM00002", "handle": "ben", "date": "1997-04-11T21:30:00+09:00", "title": "first", "body": "返事です。\n", "required": true},
{"forum": "F.ONE", "base": 2, "response": 0, "author": "QLM00001", "handle": "aki", "date": "1997-04-12T08:00:00+09:00", "title": "second", "body": "読んだ。\n", "required": false}],
"mails": [
{"author": "QLM00002", "handle": "ben", "date": "1997-04-13T22:10:00+09:00", "subject": "hello", "body": "こんにちは。\n", "required": true},
{"author": "QLM00002", "handle": "ben", "date": "1997-04-13T08:00:00+09:00", "subject": "old", "body": "読んだ。\n", "required": false}],
"bulletins": [
{"date": "1997-04-01", "title": "news", "body": "お知らせです。\n", "required": true}]}
)";

// One message as the export writes it.
std::string Note(const char* id, const char* from, const char* date, const char* subject, const char* body) {
    // The empty line after the last header ends the header block. The id comes without angle
    // brackets, and the date in mail form: "Thu, 10 Apr 1997 20:00:00 +0900" is the JSON's
    // 1997-04-10T20:00:00+09:00.
    return std::string("From: ") + from + "\nDate: " + date + "\nSubject: " + subject + "\nMessage-ID: <" + id +
           ">\nMIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n\n" + body;
}

class WorldCheckerTest : public testsupport::Sandbox {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so the shell command is never
        // reached.
        if (!testsupport::CanRunShellScripts()) GTEST_SKIP() << kNeedsUnixTools;
    }
    // The checker's report on the messages as the export and the search show them.
    std::string check(const std::vector<std::string>& messages, const std::string& search, const std::string& mail,
                      int expectedStatus) {
        std::string mbox;
        // A new directory for each call, Maildir1 for the first, keeps messages of one run out of
        // the next run's count.
        const std::string maildir = JoinPath(root(), "Maildir" + std::to_string(++m_runs));
        for (const char* folder : {"new", "cur", "tmp"}) std::filesystem::create_directories(JoinPath(maildir, folder));
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // The separator line is the same for every message, so only the headers can date one:
            // the mail of 13 April also stands under 10 April here. The added newline leaves the
            // blank line mbox has between messages.
            mbox += "From QLM00001@member.invalid Thu Apr 10 20:00:00 1997\n" + messages[i] + "\n";
            // The index in the name keeps two copies of one message as two files.
            writeFile(JoinPath(maildir, "new/" + std::to_string(i) + ".quillbay"), messages[i]);
        }
        writeFile(JoinPath(root(), "world.json"), kWorld);
        writeFile(JoinPath(root(), "store.mbox"), mbox);
        writeFile(JoinPath(root(), "search.tsv"), search);
        writeFile(JoinPath(root(), "mail.tsv"), mail);
        const std::string command = "python3 '" + std::string(QUILLBAY_WORLD_CHECK) + "' '" + root() +
                                    "/world.json' '" + root() + "/store.mbox' '" + maildir + "' '" + root() +
                                    "/search.tsv' '" + root() + "/mail.tsv' 2>'" + root() + "/report.txt'";
        // A wrong status does not end the function, so the caller still gets the report to
        // compare.
        EXPECT_EQ(testsupport::RunShell(command), expectedStatus) << readFile(root() + "/report.txt");
        return readFile(root() + "/report.txt");
    }

    int m_runs = 0;
};

const std::string kBase = Note("1.0.F=2EONE@forum.invalid", "aki <QLM00001@member.invalid>",
                               "Thu, 10 Apr 1997 20:00:00 +0900", "first", "一行目。\n二行目。\n");
const std::string kResponse = Note("1.1.F=2EONE@forum.invalid", "ben <QLM00002@member.invalid>",
                                   "Fri, 11 Apr 1997 21:30:00 +0900", "first", "返事です。\n");
const std::string kMail = Note("0123456789abcdef.QLM00002@mail.invalid", "ben <QLM00002@member.invalid>",
                               "Sun, 13 Apr 1997 22:10:00 +0900", "hello", "こんにちは。\n");
// One hit for each body line, so the two-line first note takes two rows. Mail and bulletin rows
// carry 0 and 0 for the numbers, and the bulletin row leaves author and handle empty.
const std::string kHits =
    "F.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t一行目。\nF.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t二行目。\n"
    "F.ONE\t1\t1\tQLM00002\tben\t1997-04-11\t返事です。\nmail\t0\t0\tQLM00002\tben\t1997-04-13\tこんにちは。\n"
    "sysinfo\t0\t0\t\t\t1997-04-01\tお知らせです。\n";

TEST_F(WorldCheckerTest, AStoreThatHoldsEveryMessageOnceAndWholePasses) {
    // Note 2/0 and the mail "old" are in none of the inputs; both have required set to false, so
    // the report stays empty.
    EXPECT_EQ(check({kBase, kResponse, kMail}, kHits, "QLM00002\tben\thello\t04/13/97 22:10\n", 0), "")
        << "a message or mail read before may be absent";
}

TEST_F(WorldCheckerTest, NamesTheMessagesThatAreMissingDoubledOrTorn) {
    // Same sender, date and subject as kMail under another id, with a prompt after the text. It
    // therefore counts as a second copy of that mail and as a torn one.
    const std::string tornMail = Note("fedcba9876543210.QLM00002@mail.invalid", "ben <QLM00002@member.invalid>",
                                      "Sun, 13 Apr 1997 22:10:00 +0900", "hello", "こんにちは。\n\nMENU>> \n");
    // Both lines of 1/0 come twice, which makes "found 2 times" rather than a tear. Response 1/1
    // and the bulletin have no row, the mail's handle has a stray " (", and F.TWO is not in the
    // world.
    const std::string hits =
        "F.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t一行目。\nF.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t二行目。\n"
        "F.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t一行目。\nF.ONE\t1\t0\tQLM00001\taki\t1997-04-10\t二行目。\n"
        "mail\t0\t0\tQLM00002\tben (\t1997-04-13\tこんにちは。\nF.TWO\t5\t0\tQLM00009\tzed\t1997-04-10\t偽物。\n";
    const std::string mail =
        "ct: hel\t\tworld\t\nQLM00002\tben\told\t04/13/97 08:00\n"
        "QLM00002\tben\told\t04/13/97 08:00\n";
    // The response is left out of the messages, so both export forms lack 1/1.
    const std::string report = check({kBase, kMail, tornMail}, hits, mail, 1);
    // Each entry is looked for on its own, so the order of the sections does not matter and
    // further findings do not fail the test. The last one names two mails because a hit row has no
    // subject, and both share author and day. The optional "old" is reported when listed twice:
    // the flag excuses absence, not doubling.
    for (const char* line : {
             "export mbox: 1 missing\n  F.ONE 1/1\n",
             "export mbox: 1 doubled\n  mail QLM00002 1997-04-13T22:10:00+09:00 'hello'\n",
             "export mbox: 1 torn\n  mail QLM00002 1997-04-13T22:10:00+09:00 'hello': body is "
             "'こんにちは。\\n\\nMENU>> \\n', the service sent 'こんにちは。\\n'\n",
             "export maildir: 1 missing\n  F.ONE 1/1\n",
             "search: 1 doubled\n  F.ONE 1/0: found 2 times\n",
             "mail: 1 missing\n  mail QLM00002 1997-04-13T22:10:00+09:00 'hello'\n",
             "mail: 1 doubled\n  mail QLM00002 1997-04-13T08:00:00+09:00 'old': listed 2 times\n",
             "mail: 1 entries that match no mail the service sent\n  ('ct: hel', '', 'world', '')\n",
             "search: 2 missing\n  F.ONE 1/1\n  bulletin 1997-04-01 'news'\n",
             "search: 1 hits of messages the service does not hold\n  ('F.TWO', '5', '0'): ",
             "search: 1 torn\n  mail QLM00002 1997-04-13T22:10:00+09:00 'hello', mail QLM00002 "
             "1997-04-13T08:00:00+09:00 'old': not found [('ben', 'こんにちは。')]; found beyond what was sent "
             "[('ben (', 'こんにちは。')]",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
}

}  // namespace
}  // namespace world
