/*
 * Checks the one-line texts that stand for unsent notes and mails in a list.
 */
#include "outbox/UnsentLists.h"

#include <gtest/gtest.h>

namespace outbox {
namespace {

TEST(UnsentLists, EntriesNameKindNumberAndTitle) {
    // A base note has three blanks where a response has its number, right-aligned to three places:
    // 12 becomes " 12" and 12345 becomes "345".
    EXPECT_EQ(UnsentNoteEntry({"FPC", "BASE", "題", 0, "noup", "", "base1.txt", ""}), "FPC ﾍﾞｰｽﾉｰﾄ     題");
    EXPECT_EQ(UnsentNoteEntry({"FPC", "res", "題", 12, "NOUP", " ", "res1.txt", " "}), "FPC ﾚｽﾎﾟﾝｽ  12 題");
    EXPECT_EQ(UnsentNoteEntry({"FPC", "RES", "題", 12345, "NOUP", " ", "res1.txt", " "}), "FPC ﾚｽﾎﾟﾝｽ 345 題")
        << "only the last three digits";
    EXPECT_EQ(UnsentMailEntry({"QLB00001 QLB00002", "mail1.txt", "件名", "nosend", ""}), "QLB00001 QLB00002 件名");
}

}  // namespace
}  // namespace outbox
