/*
 * Checks the table of user ids in two ways: through AddUserId and RepairUserIdFile, which work on
 * userid.dat in the program directory, and through a UserIdTable loaded, changed in memory and
 * saved by the test. The tests compare whole files, so the order of the records counts as well as
 * their content.
 */
#include "outbox/UserIdTable.h"

#include <gtest/gtest.h>

#include "common/Path.h"
#include "common/TextFile.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"

namespace outbox {
namespace {

using Lines = std::vector<std::string>;

class UserIdTableTest : public testsupport::Sandbox {
protected:
    // tovdir must be the program directory, because path() looks for the table there.
    UserIdTableTest() : app(host, systemDir()) { app.settings.tovdir = programDir(); }
    std::string path() const { return common::JoinPath(programDir(), "userid.dat"); }

    ui::ScriptedHost host;
    context::App app;
};

TEST_F(UserIdTableTest, AddReplacesTheRecordOfTheId) {
    common::WriteLines(path(), {R"("QLB00001","山田","send")", R"("QLB00002","鈴木","rcv")"});
    // A replaced record goes to the end instead of keeping its place, so QLB00001 comes after
    // QLB00002 in the expected lines.
    AddUserId(app, "QLB00001", " 山田 太郎 ", "none");
    AddUserId(app, "QLB00003", "引用\"符", "none");
    AddUserId(app, " QLB00004 ", "佐藤", "nosend");
    EXPECT_EQ(common::ReadLines(path()), (Lines{R"("QLB00002","鈴木","rcv")", R"("QLB00001","山田 太郎","none")",
                                                R"("QLB00004","佐藤","nosend")"}))
        << "fields trimmed; a handle with a double quote is never stored";
}

TEST_F(UserIdTableTest, AddCreatesTheTable) {
    AddUserId(app, "QLB00001", "山田", "none");
    EXPECT_EQ(common::ReadLines(path()), Lines{R"("QLB00001","山田","none")"});
}

TEST_F(UserIdTableTest, TheTableInMemory) {
    // The second line lacks its closing quote. Loading skips it as a record and sets damaged(),
    // but saving still writes it back.
    common::WriteLines(path(), {R"("QLB00001","山田","send")", R"("broken)", R"("QLB00002","鈴木","rcv")"});
    UserIdTable table = UserIdTable::Load(path());
    EXPECT_TRUE(table.damaged());
    EXPECT_EQ(table.records(), (std::vector<UserIdRecord>{{"QLB00001", "山田", "send"}, {"QLB00002", "鈴木", "rcv"}}));
    EXPECT_FALSE(table.changed());
    // Two adds of one id leave one record with the last handle, yet held() still answers for the
    // handles that were replaced.
    table.add("QLB00001", "新", "none");
    table.add("QLB00001", "新二", "none");
    EXPECT_TRUE(table.held(" QLB00001", "山田 ")) << "a record an add replaced was held";
    EXPECT_TRUE(table.held("QLB00001", "新二"));
    EXPECT_FALSE(table.held("QLB00002", "山田"));
    table.save(path());
    EXPECT_EQ(common::ReadLines(path()),
              (Lines{R"("broken)", R"("QLB00002","鈴木","rcv")", R"("QLB00001","新二","none")"}))
        << "a line that is no record is kept outside the repair";
    // The callback may change a record in place, and returning false drops it, so QLB00002 is
    // missing from the next save.
    table.edit([](UserIdRecord& record) {
        record.handle += "様";
        return record.id != "QLB00002";
    });
    table.save(path());
    EXPECT_EQ(common::ReadLines(path()), (Lines{R"("broken)", R"("QLB00001","新二様","none")"}));
}

TEST_F(UserIdTableTest, RepairKeepsOnlyRecordsOfThreeFields) {
    // Raw bytes let the test compare the file itself. The second line has two fields and the third
    // a stray quote inside its handle; both disappear.
    const std::string bytes =
        "\"QLB00001\",\"\x8e\x52\x93\x63\",\"send\"\r\n\"QLB00002\",\"x\"\r\n"
        "\"QLB00003\",\"odd\"q\",\"none\"\r\n\"QLB00004\",\"y\",\"rcv\"\r\n";
    testsupport::Sandbox::writeFile(path(), bytes);
    // An older backup is put in place to show that the repair overwrites it with the bytes from
    // before the repair.
    testsupport::Sandbox::writeFile(common::JoinPath(programDir(), "userid.old"), "older");
    RepairUserIdFile(app, 62);
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"ユーザーID情報不正につき修正中します62", "", ui::Icon::None}}));
    EXPECT_EQ(readFile(path()), "\"QLB00001\",\"\x8e\x52\x93\x63\",\"send\"\r\n\"QLB00004\",\"y\",\"rcv\"\r\n");
    EXPECT_EQ(readFile(common::JoinPath(programDir(), "userid.old")), bytes);
}

}  // namespace
}  // namespace outbox
