// The service's output against docs/service-formats.md, and the fixed
// columns that the readers of the captures cut the fields from.
#include <gtest/gtest.h>

#include "common/Text.h"
#include "standin/Screens.h"
#include "standin/StandinSandbox.h"

#include <map>

namespace standin {
namespace {

// Compares captures with the documented examples and counts them, so that an example without a
// case shows up at the end. gtest builds a new fixture object for each test, so the count starts
// at zero every time.
class ScreensTest : public StandinSandbox {
protected:
    struct Example {
        const char* name;
        const char* capture;
    };

    // Each capture as its documented example; the capture is removed.
    void expectExamples(const std::vector<Example>& examples) {
        for (const auto& e : examples) {
            // In a helper, ASSERT leaves only the helper and not the test. The count is then not
            // raised, so the final sum fails too.
            ASSERT_TRUE(m_examples.contains(e.name)) << e.name;
            // A missing capture turns into one odd line, which gives a readable mismatch where
            // dereferencing an empty optional would be undefined.
            EXPECT_EQ(captured(e.capture).value_or(common::Lines{"(missing)"}), m_examples[e.name]) << e.capture;
            // The second patrol uses some of these names again; the removal means that it has to
            // write them itself.
            common::RemoveFile(logPath(e.capture));
        }
        m_checked += examples.size();
    }

    std::map<std::string, common::Lines> m_examples = DocumentedExamples();
    std::size_t m_checked = 0;
};

TEST_F(ScreensTest, APatrolOfTheDemoStateCapturesTheDocumentedExamples) {
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "-o \"04/10/97\" -s 1 -e 1 -n FBOOK,FBOOK.log", "bye"});
    upload("tovinit.txt", {"FCOMM,FCOMM.ini"});
    upload("rcvchk.txt", {"メール開封確認"});
    upload("getprof.txt", {"QLB00001,QLB00001.prf"});
    // dummy.txt is named for the steps whose output is not wanted, and the check after the
    // examples holds that no such file is left.
    upload("tovscrpt.scr", {"\"menu\",\"pool\",\"tovpool.txt\"", "\"POOL(PCSOFT)>> \",\"pool PCSOFT\",\"dummy.txt\"",
                            "\"POOL(PCSOFT)>> \",\"info\",\"PCSOFT.inf\"", "\"KIND> \",\"kind\",\"PCSOFT.knd\"",
                            "\"POOL(PCSOFT)>> \",\"q\",\"dummy.txt\"", "\"POOL(PCSOFT)>> \",\"all\",\"dummy.txt\"",
                            "\"POOL(PCSOFT)>> \",\"dir\",\"PCSOFT.lib\"", "\"menu\",\"q\",\"dummy.txt\"",
                            "\"menu\",\"bye\",\"dummy.txt\""});
    ASSERT_EQ(patrol(), 0);

    expectExamples({
        {"forum-capture", "FCOMM.log"},
        {"forum-capture-chosen", "FBOOK.log"},
        {"index-listing", "FCOMM.ini"},
        {"mail-listing", "ascmail.log"},
        {"bulletins", "ascinfo.log"},
        {"open-check", "rcvchk.log"},
        {"profile", "QLB00001.prf"},
        {"library-menu", "tovpool.txt"},
        {"library-info", "PCSOFT.inf"},
        {"library-kinds", "PCSOFT.knd"},
        {"library-listing", "PCSOFT.lib"},
    });
    EXPECT_FALSE(common::FileExists(logPath("dummy.txt")));

    // Everything has been read now: each command still leaves its capture.
    upload("tovforum.txt", {"FCOMM,FCOMM.log", "-o 04/10/97 FBOOK,FBOOK.log", "bye"});
    upload("tovinit.txt", {"FNONE,#1.ini"});
    ASSERT_EQ(patrol(), 0);
    expectExamples({
        {"forum-nothing-new", "FCOMM.log"},
        {"read-refused", "FBOOK.log"},
        {"index-unknown-forum", "#1.ini"},
        {"mail-none", "ascmail.log"},
        {"bulletins-none", "ascinfo.log"},
    });
    // Eleven examples from the first patrol and five from the second make 16, so the document must
    // hold 17. An example added there without a case here breaks the sum.
    EXPECT_EQ(m_examples.size(), m_checked + 1) << "every documented example has its case (one more below)";
}

TEST_F(ScreensTest, MailToSeveralMembersAndNoticesHaveTheirOwnForms) {
    // handles.at throws for an id that is not listed, so the screens may ask only for these four.
    // One handle has brackets of its own, inside those that the screen puts around a handle.
    const std::map<std::string, std::string> handles{
        {"QLM00007", "会員7"}, {"QLB12345", "ひろし"}, {"QLM00031", "まさ(仮)31"}, {"ASCIINET", "ASCII net"}};
    auto handleOf = [&](const std::string& id) { return handles.at(id); };
    // QLB12345 is the first recipient, and the list in the last field holds the further ones.
    Mail several{3,
                 "QLM00007",
                 "QLB12345",
                 {{1997, 4, 14}, 21, 5, 0},
                 std::nullopt,
                 "連絡その2",
                 {"来週の予定をお知らせします。"},
                 {"QLM00031"}};
    // A notice has the service's own id as its sender and names no further recipients.
    Mail notice{4,
                kServiceNoticeId,
                "QLB12345",
                {{1997, 4, 15}, 0, 0, 0},
                std::nullopt,
                "受け付けできませんでした",
                {"ベースノート 5 へのレスポンス(FCOMM)", "ベースノート 5 にはレスポンスできません。"}};
    // A capture starts with the echoed command and ends with the next prompt. MailLines gives only
    // the mails between them, each from its place and the total.
    common::Lines capture{"MENU>> mail"};
    for (const auto& lines : {MailLines(several, 1, 2, handleOf), MailLines(notice, 2, 2, handleOf)})
        capture.insert(capture.end(), lines.begin(), lines.end());
    capture.push_back("MENU>> ");
    EXPECT_EQ(capture, m_examples.at("mail-other-forms"));
}

// Base-note numbers of one to four digits, as the splitter cuts them.
TEST(NoteHeader, FieldsSitInTheColumnsTheSplitterReads) {
    const Forum forum{"FPC.MAC", "パソコン Macintoshフォーラム", ""};
    for (int base : {7, 42, 123, 1234}) {
        Note m{base, 5, "QLB00002", "たろう", {{1996, 3, 5}, 8, 7, 0}, "", false, {"本文です。"}};
        common::Lines header = NoteLines(forum, m, "題名", 9);
        SCOPED_TRACE(header[0]);
        const std::string& line1 = header[0];
        // Mid counts from 1: the word Note and the blanks around it fill columns 1 to 6, so the
        // number starts in column 7. Four characters are cut whatever its length, and NumericValue
        // has to stop at the blank.
        long long number = common::NumericValue(common::Mid(line1, 7, 4));
        EXPECT_EQ(number, base);
        // isdigit is undefined for negative values, and bytes of Japanese text are negative where
        // char is signed.
        bool digit9 = std::isdigit(static_cast<unsigned char>(common::Mid(line1, 9, 1)[0]));
        bool digit10 = std::isdigit(static_cast<unsigned char>(common::Mid(line1, 10, 1)[0]));
        // Columns 9 and 10 tell how long the number is. 7 and 42 put no digit in column 9, so the
        // title is cut from 9; 123 has its 3 there and is cut from 10; 1234 fills both and is cut
        // from 11. Trim then takes off a blank that remains.
        std::size_t k = digit9 && digit10 ? 11 : digit9 ? 10 : 9;
        std::size_t paren = common::Find(line1, "(" + forum.id);
        EXPECT_EQ(common::Trim(common::Mid(line1, k, paren - k)), forum.title);
        EXPECT_EQ(header[1], "[ RESPONSE: 5 of 9 ]");
        EXPECT_EQ(header[2], "Title:題名");
        const std::string& line4 = header[3];
        // The label, the weekday, the month name and their blanks take 15 characters, so the date
        // starts 15 after the match.
        EXPECT_EQ(common::Mid(line4, common::Find(line4, "Date :") + 15, 8), "03/05/96");
        EXPECT_EQ(common::Mid(line4, common::Find(line4, "Author:") + 7, 8), "QLB00002");
        EXPECT_TRUE(line4.ends_with("(たろう)"));
        EXPECT_TRUE(line4.starts_with("Bytes:    12")) << "10 CP932 bytes and CR LF";
    }
}

TEST(IndexListing, LeavesOutBaseNotesThatDoNotFitTheNumberColumn) {
    const Forum forum{"FCOMM", "通信", ""};
    // The number column has three digits and follows the date without a gap: 970401 and 999 give
    // 970401999. 1000 would push the creator out of its column, so that base note gets no line.
    // The response to 999 has no line either and shows only as the Res count of 1.
    std::vector<Note> messages{{999, 0, "QLB00001", "さくら", {{1997, 4, 1}, 0, 0, 0}, "最後", false, {}},
                               {999, 1, "QLB00002", "たろう", {{1997, 4, 2}, 0, 0, 0}, "", false, {}},
                               {1000, 0, "QLB00001", "さくら", {{1997, 4, 3}, 0, 0, 0}, "入らない", false, {}}};
    EXPECT_EQ(IndexLines(forum, messages),
              (common::Lines{"[ INDEX ] 通信(FCOMM)", "Date___No_Creator_Res_Title______________",
                             "970401999 QLB00001  1 最後", "** End **"}));
}

}  // namespace
}  // namespace standin
