/*
 * Runs RepairOldData with a release's version string against small files with known damage and
 * compares their full text afterwards. The fixture writes the damaged files, one test walks
 * versions that do and do not trigger a repair, and the other gives the duplicate repair awkward
 * quoting. A repair rewrites the files in place, so the loop puts the damage back before each
 * version.
 */
#include "app/OldDataRepair.h"

#include <gtest/gtest.h>

#include "app/AppSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "store/LogName.h"

namespace app {
namespace {

using common::JoinPath;

class OldDataRepairTest : public testsupport::AppSandbox {
protected:
    OldDataRepairTest() {
        writeFile(app.dataPath("forum.dat"), "\"FPC\",\"パソコン通信\",\"always\",\"none\",\"none\"\r\n");
        // Number 12 is listed twice, first as 最初 and later as 二度目. The expected result keeps 最初,
        // so the title that survives shows that the later entry was the one dropped.
        writeFile(list(),
                  "\"パソコン通信\",\"basemakeok\"\r\n\"12\",\"最初\",\"none\",\"QLB1\"\r\n"
                  "\"13\",\"次\",\"none\",\"QLB2\"\r\n\"12\",\"二度目\",\"none\",\"QLB1\"\r\n");
        writeFile(app.dataPath("comment.dat"), "\"a\"\"b\",\"\"\r\n");
    }
    std::string list() const { return store::BaseNoteListPath(app, store::LogName(app, "FPC")); }
};

TEST_F(OldDataRepairTest, EachFaultyReleaseHasItsRepair) {
    const std::string untouchedList = readFile(list());
    const std::string untouchedComments = readFile(app.dataPath("comment.dat"));
    struct Case {
        const char* version;
        const char* message;  // nullptr: nothing to repair
        bool listRepaired;
        bool quotesRepaired;
    };
    const Case cases[] = {
        {"", nullptr, false, false},
        {"Quillbay ver0.98", nullptr, false, false},
        {"Quillbay ver0.97", "Quillbay ver0.97のﾊﾞｸﾞによって生成された重複登録されたﾍﾞｰｽﾉｰﾄをサーチして排除します。",
         true, false},
        {"Quillbay ver0.90b", "以前のバージョンのバグによって生成された異常データをサーチして排除します。", false,
         true},
    };
    for (const Case& c : cases) {
        writeFile(list(), untouchedList);
        writeFile(app.dataPath("comment.dat"), untouchedComments);
        host.clearMessages();
        RepairOldData(app, c.version);
        ASSERT_EQ(host.messages().size(), c.message ? 1u : 0u) << c.version;
        if (c.message) {
            EXPECT_EQ(host.messages()[0].text, c.message);
        }
        EXPECT_EQ(readFile(list()), c.listRepaired
                                        ? "\"パソコン通信\",\"basemakeok\"\r\n12,\"最初\",\"none\",\"QLB1\"\r\n"
                                          "13,\"次\",\"none\",\"QLB2\"\r\n"
                                        : untouchedList)
            << c.version;
        // Both quotes inside a""b become blanks, giving two between a and b. The empty text ""
        // also turns into two blanks and loses its place as a quoted field, so the line ends in a
        // comma and two bare blanks.
        EXPECT_EQ(readFile(app.dataPath("comment.dat")), c.quotesRepaired ? "\"a  b\",  \r\n" : untouchedComments)
            << c.version;
        EXPECT_FALSE(common::FileExists(app.dataPath("dummy.dat")));
    }
}

// The doubling repair rewrites each record by the record rule: a double quote
// inside a text becomes a blank, it is not dropped.
TEST_F(OldDataRepairTest, TheDoublingRepairBlanksQuotesInsideTexts) {
    writeFile(list(),
              "\"パソコン通信\",\"basemakeok\"\r\n\"14\",\"引用\"\"あり\"\"です\",\"none\",\"QLB3\"\r\n"
              "15,\"a\"b\"c\",\"\"\"\",\"QLB4\"\r\n");
    RepairOldData(app, "Quillbay ver0.97");
    // In record 14 each doubled quote around あり leaves two blanks. In record 15 the field """"
    // keeps its outer pair and has two blanks inside.
    EXPECT_EQ(readFile(list()),
              "\"パソコン通信\",\"basemakeok\"\r\n14,\"引用  あり  です\",\"none\",\"QLB3\"\r\n"
              "15,\"a b c\",\"  \",\"QLB4\"\r\n");
}

}  // namespace
}  // namespace app
