/*
 * Checks how forums are picked, sent to the terminal and registered from the indexes that come
 * back. The fixture's connect plays the terminal: it reads tovinit.txt from the upload folder,
 * then writes one index file per listed forum into the log folder, except for the forum named in
 * unavailable. The window registers what it finds there, and the tests look at the messages, the
 * leftover list and the data files. Two tests leave this path, one calling the registration
 * without its window and one using the real connection step.
 */
#include "store/ForumTorokuWindow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "store/LogName.h"
#include "store/StoreSandbox.h"
#include "support/PermissionsEnforced.h"
#include "terminal/Terminal.h"
#include "support/System.h"

namespace store {
namespace {

using ui::Icon;
using ui::Message;
using Lines = std::vector<std::string>;

// The title is followed by a space and the id in parentheses. Registration cuts at the
// parenthesis, so "題 FPC" ends up in the records as "題 FPC " with the space kept.
Lines Index(const std::string& id, const std::string& title) {
    return {"[ INDEX ] " + title + " (" + id + ")", "Date___No_Creator_Res_Title______________",
            "970415  1 QLB00001  3 最初の話題", "** End **", ""};
}

class ForumTorokuWindowTest : public testsupport::StoreSandbox {
protected:
    ForumTorokuWindowTest() {
        app.open.connect = [this](settings::App&, const ui::Message&) { return connect(); };
        app.open.patrolSettings = [this](settings::App&) { patrolSettingsOpened = true; };
        // frmlist.txt has to exist before the load below, since the list of new forums is filled
        // by the time the window is open. forum.dat supplies the other list, shown under optold.
        writeLines(data("frmlist.txt"), {R"("FPC","パソコン通信")", R"("MAC","Mac の広場")"});
        writeLines(data("forum.dat"), {R"("OLD","既存の会","always","none","none")"});
        window.load(host);
    }
    // The terminal's part: it reads tovinit.txt and captures the indexes it can.
    bool connect() {
        instructions = lines(common::JoinPath(uploadDir(), "tovinit.txt"));
        for (const std::string& line : instructions) {
            // A line such as "FPC,#1.ini" splits at the comma into the forum's id and the name of
            // the file its index must go to.
            const std::string key = line.substr(0, line.find(','));
            if (key != unavailable) writeLines(log(line.substr(line.find(',') + 1)), Index(key, "題 " + key));
        }
        return true;
    }
    void add(const std::string& text) {
        window.txtnewfrmname.setText(text);
        window.swinsert.click();
    }

    std::string unavailable;
    Lines instructions;
    bool patrolSettingsOpened = false;
    ForumTorokuWindow window{app};
};

TEST_F(ForumTorokuWindowTest, CandidatesComeFromTheForumListOrTheRegistry) {
    EXPECT_TRUE(window.optnew.value());
    EXPECT_EQ(window.newfrmlist.items(), (Lines{"(FPC)パソコン通信", "(MAC)Mac の広場"}));
    EXPECT_TRUE(window.txtnewfrmname.enabled());
    window.newfrmlist.setListIndex(1);
    EXPECT_EQ(window.txtnewfrmname.text(), "(MAC)Mac の広場");

    window.optold.setValue(true);
    EXPECT_EQ(window.newfrmlist.items(), Lines{"既存の会(OLD)"});
    EXPECT_EQ(window.txtnewfrmname.text(), "");
    EXPECT_FALSE(window.txtnewfrmname.enabled());
}

TEST_F(ForumTorokuWindowTest, TheListTakesEachForumOnce) {
    add("   ");
    add("(FPC)パソコン通信");
    add("FPC");
    add("MAC");
    // The id in the parentheses decides, before or after the title: this entry is MAC again, as
    // FPC was (FPC) again. The blank entry at the top is passed over without a message, so two
    // messages remain.
    add("題名(MAC)");
    EXPECT_EQ(window.frmList.items(), (Lines{"(FPC)パソコン通信", "MAC"}));
    EXPECT_EQ(
        host.messages(),
        (std::vector<Message>(2, {"同一のフォーラムは複数登録出来ません。", "TOVからの問題提議", Icon::Exclamation})));

    host.clearMessages();
    window.swdelete.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"削除したいフォーラムを選択してください。", "TOVの抗議", Icon::Information}}));
    window.frmList.setListIndex(0);
    window.swdelete.click();
    EXPECT_EQ(window.frmList.items(), Lines{"MAC"});
}

TEST_F(ForumTorokuWindowTest, ConnectingRegistersEveryIndex) {
    add("(FPC)パソコン通信");
    add("NEW");
    window.swend.click();
    EXPECT_EQ(instructions, (Lines{"FPC,#1.ini", "NEW,#2.ini"}));
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"フォーラムの登録が完了しました。続いてスケジュールの登録を行ってください。",
                                     "TOVからの説明", Icon::Exclamation}}));
    EXPECT_TRUE(patrolSettingsOpened);
    EXPECT_FALSE(window.isOpen());
    EXPECT_FALSE(host.busy());
    EXPECT_FALSE(common::FileExists(common::JoinPath(uploadDir(), "tovinit.txt")));
    EXPECT_FALSE(common::FileExists(log("#1.ini"))) << "a registered index is deleted";
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("OLD","既存の会","always","none","none")", R"("FPC","題 FPC ",0,"none","none")",
                     R"("NEW","題 NEW ",0,"none","none")"}))
        << "the index title runs up to the parenthesis";
    EXPECT_EQ(lines(data("NEW.dat")), (Lines{R"("題 NEW ","basemakeok")", R"(1,"最初の話題","none","QLB00001")"}));
}

TEST_F(ForumTorokuWindowTest, FailedIndexesStayInTheList) {
    add("(FPC)パソコン通信");
    add("NEW");
    add("MAC");
    // The terminal still reports success and merely leaves out this index, so the window has to
    // notice the gap itself. FPC and MAC are registered and leave the list; NEW stays for another
    // try.
    unavailable = "NEW";
    window.swend.click();
    EXPECT_EQ(
        host.messages(),
        (std::vector<Message>{{" 3のフォーラムのうち、 1が登録できませんでした。再度ASCII netに接続してください。",
                               "TOVの説明", Icon::Exclamation}}));
    EXPECT_EQ(window.frmList.items(), Lines{"NEW"});
    EXPECT_TRUE(window.isOpen());
    EXPECT_FALSE(patrolSettingsOpened);
    EXPECT_FALSE(common::FileExists(common::JoinPath(uploadDir(), "tovinit.txt")));
}

// A forum's registration (its base-note list, its folder, its record) is one
// change: stopped half-way (here forum.dat cannot be written) it leaves nothing,
// so the next registration gives the forum its own log name again.
TEST_F(ForumTorokuWindowTest, ARegistrationStoppedHalfWayLeavesNothingBehind) {
    namespace fs = std::filesystem;
    const Lines registry = lines(data("forum.dat"));
    {
        // Both guards end with this block, before the recovery runs. Registration is called
        // directly so that the file error reaches the test.
        const testsupport::FileHeldShut held(data("forum.dat"), true);
        testsupport::PermissionsEnforced enforced;
        EXPECT_THROW(RegisterForumsOnline(app, {"NEW"}), common::FileError);
    }
    common::FileJournal::Recover(app.journalPath());  // as the next start does
    EXPECT_FALSE(fs::exists(data("NEW.dat")));
    EXPECT_FALSE(fs::exists(data("NEW")));
    EXPECT_EQ(lines(data("forum.dat")), registry);

    // The second try needs a registry it can write to, whatever state the first part left it in.
    fs::permissions(data("forum.dat"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(RegisterForumsOnline(app, {"NEW"}), std::vector<std::string>{});
    EXPECT_EQ(LogNameTable(app).logName("NEW"), "NEW");
    EXPECT_TRUE(fs::exists(data("NEW.dat")));
}

TEST_F(ForumTorokuWindowTest, ATerminalThatDoesNotStart) {
    // No terminal program is installed in the sandbox.
    app.open.connect = terminal::RunConnection;
    ForumTorokuWindow real(app);
    real.load(host);
    real.txtnewfrmname.setText("FPC");
    real.swinsert.click();
    real.swend.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{
                  {"たぶん秀termがすでに起動しているせいで、秀termが起動できません。秀termを終了してください。", "",
                   Icon::None}}));
    EXPECT_FALSE(common::FileExists(common::JoinPath(uploadDir(), "tovinit.txt")));
    EXPECT_TRUE(real.isOpen());
    EXPECT_FALSE(host.busy());
}

}  // namespace
}  // namespace store
