/*
 * Checks how forums are registered, looked up, changed, deleted and repaired. A forum has a record
 * in forum.dat, a list file and a folder; the last two share a name made from the ID without its
 * dots and blanks. If another forum already has that name, the new one gets a suffix such as ~1,
 * and forum.chg maps its ID to it. The tests compare the files themselves, so a change in their
 * format shows up here even if reader and writer still agree.
 */
#include "store/ForumRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextFile.h"
#include "store/LogName.h"
#include "store/StoreSandbox.h"

namespace store {
namespace {

using ui::Icon;
using ui::Message;

class ForumRegistryTest : public testsupport::StoreSandbox {};

// A quote in a title would end its quoted field, so each one is stored as a blank. Registration
// from a log starts with "always" and from an index with a bare 0. Registering a known ID again
// changes nothing, not even the title.
TEST_F(ForumRegistryTest, RegisteringFromALogAndFromAnIndex) {
    RegisterForumFromLog(app, "FPC.MAC", "Mac の\"広場\"");
    RegisterForumFromIndex(app, "IDX", "索引");
    RegisterForumFromIndex(app, "FPC.MAC", "二度目");
    EXPECT_EQ(lines(data("forum.dat")), (std::vector<std::string>{R"("FPC.MAC","Mac の 広場 ","always","none","none")",
                                                                  R"("IDX","索引",0,"none","none")"}));
    EXPECT_EQ(lines(data("FPCMAC.dat")), std::vector<std::string>{R"("Mac の 広場 ","basemakeok")"});
    EXPECT_TRUE(common::DirectoryExists(data("FPCMAC")));
    EXPECT_TRUE(common::DirectoryExists(data("IDX")));
    EXPECT_TRUE(IsRegistered(app, "IDX"));
    EXPECT_FALSE(IsRegistered(app, "idx")) << "IDs compare exactly";
    EXPECT_EQ(ForumTitle(app, "IDX"), "索引");
    EXPECT_EQ(ForumTitle(app, "NONE"), "");
}

// A missing forum.dat counts as a registry without forums; it is neither an error nor a reason for
// a message.
TEST_F(ForumRegistryTest, MissingRegistry) {
    EXPECT_FALSE(IsRegistered(app, "FPC"));
    EXPECT_EQ(ForumTitle(app, "FPC"), "");
    EXPECT_TRUE(ReadForums(app).empty());
}

// All three IDs come down to FPCMAC. The first keeps the plain name and needs no line in
// forum.chg; the others become FPCMAC~1 and FPCMAC~2.
TEST_F(ForumRegistryTest, ASecondForumOfTheSameNameGetsItsOwnFiles) {
    RegisterForumFromLog(app, "FPC.MAC", "一");
    RegisterForumFromLog(app, "FPCMAC", "二");
    RegisterForumFromLog(app, "FPC MAC", "三");
    EXPECT_EQ(lines(data("FPCMAC~1.dat")), std::vector<std::string>{R"("二","basemakeok")"});
    EXPECT_EQ(lines(data("FPCMAC~2.dat")), std::vector<std::string>{R"("三","basemakeok")"});
    EXPECT_EQ(lines(data("forum.chg")),
              (std::vector<std::string>{R"("FPCMAC","FPCMAC~1")", R"("FPC MAC","FPCMAC~2")"}));
}

TEST_F(ForumRegistryTest, AFailedRenameLeavesTheForumUnregistered) {
    RegisterForumFromLog(app, "FPCMAC", "一");
    // The folder blocks the file that would record the new name, so the registration has to fail
    // before the forum enters forum.dat.
    std::filesystem::create_directory(data("forum.chg"));  // cannot be appended to
    EXPECT_THROW(RegisterForumFromLog(app, "FPC.MAC", "二"), common::FileError);
    EXPECT_FALSE(IsRegistered(app, "FPC.MAC")) << "its headers would go to the other forum's files";
    EXPECT_EQ(lines(data("FPCMAC.dat")), std::vector<std::string>{R"("一","basemakeok")"});
}

// The third field is written bare when it is a number, so "-7" becomes -7. For an unknown ID the
// update returns false, shows a message and leaves the file as it was, byte for byte.
TEST_F(ForumRegistryTest, UpdateReplacesOnlyItsRecord) {
    writeLines(data("forum.dat"), {R"("A","一","always","none","none")", R"("B","二",3,"1997-04-01","1997-04-04")"});
    EXPECT_TRUE(UpdateForum(app, {"A", "新\"一\"", "-7", "1997-04-15", "1997-04-22"}));
    EXPECT_EQ(lines(data("forum.dat")), (std::vector<std::string>{R"("A","新 一 ",-7,"1997-04-15","1997-04-22")",
                                                                  R"("B","二",3,"1997-04-01","1997-04-04")"}));

    const std::string before = readFile(data("forum.dat"));
    EXPECT_FALSE(UpdateForum(app, {"C", "三", "1", "none", "none"}));
    EXPECT_EQ(host.messages().back(),
              (Message{"更新先のフォーラム情報が存在しません。", "TOVからの悲鳴", Icon::Information}));
    EXPECT_EQ(readFile(data("forum.dat")), before);
}

class DeleteForumTest : public ForumRegistryTest {
protected:
    // The order matters: FPC.MAC takes the name FPCMAC first, so the forum whose ID is FPCMAC
    // lives in FPCMAC~1. A deletion that went by the ID instead of the mapped name would hit the
    // wrong forum.
    DeleteForumTest() {
        RegisterForumFromLog(app, "KEEP", "残す");
        RegisterForumFromLog(app, "FPC.MAC", "Mac");
        RegisterForumFromLog(app, "FPCMAC", "二");
        // The log makes the folder non-empty, so removing it has to include its content.
        writeFile(data("FPCMAC~1/%0019704.log"), "log\r\n");
        host.clearMessages();
    }
};

// With Yes the list file, the folder, the record and the line in forum.chg all go. The answer has
// to be set before the call that asks for it.
TEST_F(DeleteForumTest, YesRemovesTheStoreFolder) {
    host.answer(ui::Answer::Yes);
    EXPECT_TRUE(DeleteForum(app, "FPCMAC"));
    EXPECT_EQ(host.messages().back().title, "TOVからの質問状");
    EXPECT_FALSE(common::FileExists(data("FPCMAC~1.dat")));
    EXPECT_FALSE(common::DirectoryExists(data("FPCMAC~1")));
    EXPECT_TRUE(common::FileExists(data("FPCMAC.dat"))) << "the other forum's list stays";
    EXPECT_EQ(lines(data("forum.dat")), (std::vector<std::string>{R"("KEEP","残す","always","none","none")",
                                                                  R"("FPC.MAC","Mac","always","none","none")"}));
    EXPECT_TRUE(lines(data("forum.chg")).empty());
}

// With No the list file goes but the folder with the logs stays. Registering the same ID again
// gets the old name back, with no suffix, and so finds those logs.
TEST_F(DeleteForumTest, NoKeepsTheFolderForALaterRegistration) {
    host.answer(ui::Answer::No);
    DeleteForum(app, "FPC.MAC");
    EXPECT_EQ(
        host.messages().back(),
        (Message{
            "ログファイルは削除しませんでした。このログファイル情報からフォーラム情報の登録を再度行うこともできます。",
            "TOVからの親切な報告", Icon::Information}));
    EXPECT_FALSE(common::FileExists(data("FPCMAC.dat")));
    EXPECT_TRUE(common::DirectoryExists(data("FPCMAC")));

    RegisterForumFromLog(app, "FPC.MAC", "Mac 再び");
    EXPECT_EQ(lines(data("FPCMAC.dat")), std::vector<std::string>{R"("Mac 再び","basemakeok")"});
    EXPECT_EQ(LogName(app, "FPC.MAC"), "FPCMAC");
}

// Names clash regardless of letter case, so fpcmac becomes fpcmac~2. IDs are compared exactly, so
// deleting FPCMAC must leave that line alone.
TEST_F(DeleteForumTest, ALogNameChangeOfAnIdInOtherCaseStays) {
    RegisterForumFromLog(app, "fpcmac", "小文字");
    host.answer(ui::Answer::Yes);
    DeleteForum(app, "FPCMAC");
    EXPECT_EQ(lines(data("forum.chg")), std::vector<std::string>{R"("fpcmac","fpcmac~2")"});
    EXPECT_EQ(LogName(app, "fpcmac"), "fpcmac~2");
}

TEST_F(DeleteForumTest, AnUnknownForumChangesNothing) {
    const std::string before = readFile(data("forum.dat"));
    EXPECT_FALSE(DeleteForum(app, "NONE"));
    EXPECT_EQ(host.messages().back(),
              (Message{"削除先のフォーラム情報が存在しません。", "TOVからの悲鳴", Icon::Information}));
    EXPECT_EQ(readFile(data("forum.dat")), before);
}

TEST_F(ForumRegistryTest, RepairKeepsOnlyRecordsOfFiveFields) {
    // The file is written as raw bytes, so the title is given in CP932 by its codes.
    const std::string good1 = "\"A\",\"\x88\xea\",\"always\",\"none\",\"none\"";  // 一 in CP932
    const std::string good2 = "\"B\",\"b\",0,\"none\",\"none\"";
    // Between two good records stand one with a stray quote and one with only two fields. Both are
    // dropped, while the good ones keep their bytes and order, and the whole former content goes
    // to forum.old.
    const std::string broken = good1 + "\r\n\"odd,\"quote\",1,\"x\",\"y\"\r\n\"C\",\"short\"\r\n" + good2 + "\r\n";
    writeFile(data("forum.dat"), broken);
    RepairForumFile(app);
    EXPECT_EQ(host.messages().back(), (Message{"フォーラム情報不正につき修正中します62", "", Icon::None}));
    EXPECT_EQ(readFile(data("forum.dat")), good1 + "\r\n" + good2 + "\r\n");
    EXPECT_EQ(readFile(data("forum.old")), broken);
}

}  // namespace
}  // namespace store
