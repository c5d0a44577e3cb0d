/*
 * Tests the help file reader on the release's own file and on small made-up ones. Load reads a
 * file and gives nothing if it is missing, while Parse takes the lines directly. Both lead to an
 * index text and a list of topics sorted by number, in which topic() looks one up and returns null
 * for an unknown number. Damaged parts are skipped without failing the whole file.
 */
#include "platform/HelpFile.h"

#include "TempDir.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using platformtest::TempDir;
using Lines = std::vector<std::string>;

TEST(HelpFile, ReleaseHelpHasTheOpenedTopics) {
    const auto help = HelpFile::Load(std::string(QUILLBAY_RELEASE_DIR) + "/" + std::string(kHelpFileName));
    ASSERT_TRUE(help) << "the help file is made by the build's help target";
    // An ASSERT, because the next lines follow the pointer and a null one would crash the run.
    ASSERT_NE(help->topic(3000), nullptr);
    EXPECT_EQ(help->topic(3000)->title, "Quillbayの説明");
    EXPECT_FALSE(help->topic(3000)->lines.empty());
    ASSERT_NE(help->topic(18000), nullptr);
    EXPECT_EQ(help->topic(18000)->title, "フォーラムの指定");
    EXPECT_EQ(help->topic(9000), nullptr) << "the test windows have no topic of their own";
    EXPECT_FALSE(help->indexText().empty());
}

TEST(HelpFile, LoadsCp932AndSkipsDamage) {
    TempDir tmp;
    common::WriteLines(tmp / "test.hlp", {
                                             "# comment before anything",
                                             "stray line before the first marker",
                                             "@index",
                                             "目次",
                                             "",
                                             "@topic 10 最初",
                                             "一行目",
                                             "# a comment inside a topic",
                                             "",
                                             "二行目",
                                             "",
                                             "",
                                             "@topic x12 壊れた番号",
                                             "lost with its marker",
                                             "@topic 20",
                                             "@topic 30\t 空白つき題名 ",
                                             "@topic",
                                             "@topic 10 重複",
                                             "lost as well",
                                             "@topics 40 not a marker, and nowhere to go",
                                             "@topic 1234567890 too long",
                                             "@topic 50 最後",
                                             "@topicstyle text line",
                                         });

    const auto help = HelpFile::Load(tmp / "test.hlp");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->indexText(), (Lines{"目次"}));
    // Comments vanish, blank lines stay inside a topic but not at its end, and titles lose the
    // blanks around them. A marker with a bad, missing or repeated number takes the lines below it
    // along, so the first topic 10 wins. "@topicstyle" is no marker and stays as text of topic 50.
    const std::vector<HelpTopic> expected = {
        {10, "最初", {"一行目", "", "二行目"}},
        {20, "", {}},
        {30, "空白つき題名", {}},
        {50, "最後", {"@topicstyle text line"}},
    };
    EXPECT_EQ(help->topics(), expected);
    // The pointer leads into the list itself, not to a copy, so it must not be used after the
    // HelpFile is gone.
    EXPECT_EQ(help->topic(20), &help->topics()[1]);
    // "x12" is refused as a whole and not read as 12.
    EXPECT_EQ(help->topic(12), nullptr);
    EXPECT_EQ(help->topic(40), nullptr);
}

TEST(HelpFile, TopicsAreInNumberOrder) {
    const HelpFile help = HelpFile::Parse({"@topic 3000 a", "@topic 19000 b", "@topic 3026 c", "@topic 18000 d"});
    std::vector<int> numbers;
    for (const HelpTopic& topic : help.topics()) numbers.push_back(topic.number);
    // The lines give 3000, 19000, 3026, 18000, so file order would fail here.
    EXPECT_EQ(numbers, (std::vector<int>{3000, 3026, 18000, 19000}));
    EXPECT_EQ(help.topic(3026)->title, "c");
}

TEST(HelpFile, SecondIndexIsSkipped) {
    const HelpFile help = HelpFile::Parse({"@index", "first", "@topic 1 a", "text", "@index", "second"});
    EXPECT_EQ(help.indexText(), (Lines{"first"}));
    // The second index must also end topic 1, or "second" would show up as part of its text.
    EXPECT_EQ(help.topic(1)->lines, (Lines{"text"}));
}

TEST(HelpFile, MissingFileIsNothing) {
    TempDir tmp;
    EXPECT_FALSE(HelpFile::Load(tmp / "absent.hlp"));
}

}  // namespace
}  // namespace platform
