/*
 * Drives the patrol dialog through a scripted host that answers each window by name, and checks
 * its lists, its messages and the instruction files it leaves in the upload directory. The fixture
 * writes four forums; a test registers handlers for the windows its clicks will open, then runs a
 * script inside the dialog. One-step forums sit in lstforum and end up in tovforum.txt, two-step
 * forums sit in lstbasenote and end up in tovinit.txt. Handlers have to be registered before the
 * click that opens their window.
 */
#include "patrol/PatrolDialog.h"

#include <gtest/gtest.h>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"
#include "terminal/Terminal.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;

const Message kNothingDue{"巡回するフォーラムがありません。", "TOVからの報告", Icon::Information};
const Message kNothingToPatrol{"巡回すべきフォーラムがないようです。", "TOVからの質問", Icon::Information};
const Message kNoTimedTwoStep{"2ｽﾃｯﾌﾟｱｸｾｽは予約実行では使えません。", "TOVからの文句", Icon::Information};
const Message kListed{"このフォーラムは既に巡回指定されています。", "TOVからのお願い", Icon::Information};
const Message kNoneToRemove{"削除する巡回フォーラムが指定されていません。", "TOVからの文句", Icon::Exclamation};
const Message kNoForumChosen{"フォーラムが指定されていません。", "TOVからの文句", Icon::Information};

class PatrolDialogTest : public testsupport::StoreSandbox {
protected:
    PatrolDialogTest() {
        // FPC and FGO are due today, FBK tomorrow, FNO never.
        writeLines(data("forum.dat"),
                   {R"("FPC","パソコン通信",1,"none","1997-04-15")", R"("FGO","囲碁",-3,"none","1997-04-10")",
                    R"("FBK","本",1,"none","1997-04-16")", R"("FNO","休み",0,"none","none")"});
    }
    std::string upload(const std::string& name) const { return common::JoinPath(app.settings.uploaddir, name); }
    // Opens the dialog, runs the script in it and closes it unless the script did.
    void open(const std::function<void(PatrolDialog&)>& script) {
        // Registered before showModal, which runs it. The cast holds because the window opened
        // under this name is the PatrolDialog created below.
        host.onWindow("junkaicmnt", [script](ui::Window& w) { script(static_cast<PatrolDialog&>(w)); });
        PatrolDialog dialog(app);
        host.showModal(dialog);
    }
    // The forum chooser picks the forum of the line.
    void choose(int line) {
        // Nothing opens here: the handler waits for the next click that brings up the chooser, so
        // choose has to come before that click. A later call replaces the earlier choice.
        host.onWindow("FRMSET", [line](ui::Window& w) {
            static_cast<ui::ListBox*>(w.find("FORUMLISTSEL"))->setListIndex(line);
            w.find("swsetfrm")->click();
        });
    }
};

TEST_F(PatrolDialogTest, OpensWithTheDueForumsAndTheLastConnection) {
    const std::string phone = common::JoinPath(app.settings.hidetermdir, "phone.txt");
    // The connection time is taken from the line named tovascii, in all lower or all upper case;
    // the mixed spelling is not matched. Leading blanks and text after the time do no harm, and
    // the HOME line is passed over.
    const struct {
        std::optional<Lines> phone;
        const char* shown;
    } cases[] = {
        {std::nullopt, "未巡回"},
        {Lines{"HOME                          1997/04/01 10:00:00",
               "tovascii                      1997/04/14 21:30:05"},
         "1997/04/14 21:30:05"},
        {Lines{"  TOVASCII                    1997/04/13 08:00:00 extra"}, "1997/04/13 08:00:00"},
        {Lines{"TovAscii                      1997/04/14 21:30:05"}, "未巡回"},
    };
    for (const auto& c : cases) {
        // The file of the case before would otherwise answer for the case that has none.
        common::RemoveFile(phone);
        if (c.phone) writeLines(phone, *c.phone);
        open([&c](PatrolDialog& w) {
            EXPECT_EQ(w.lblpastdate.caption(), c.shown);
            // FGO's date, 1997-04-10, has passed and still counts as due; its negative value puts
            // it in the two-step list. FBK's date is tomorrow and FNO has none, so neither is
            // shown.
            EXPECT_EQ(w.lstforum.items(), Lines{"(FPC)パソコン通信"});
            EXPECT_EQ(w.lstbasenote.items(), Lines{"(FGO)囲碁"});
        });
    }
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(PatrolDialogTest, OpensWithAMessageWhenThereIsNothingToPatrol) {
    writeLines(data("forum.dat"), {R"("FBK","本",1,"none","1997-04-16")"});
    open([](PatrolDialog& w) { EXPECT_EQ(w.lstforum.count() + w.lstbasenote.count(), 0); });
    EXPECT_EQ(host.messages(), std::vector<Message>{kNothingDue});

    host.clearMessages();
    // A missing forum.dat is treated differently from one with nothing due: the registration
    // window is brought up first, and the patrol dialog still opens afterwards.
    common::RemoveFile(data("forum.dat"));
    host.onWindow("forumtoroku", [](ui::Window& w) { w.close(); });
    bool stayedOpen = false;
    open([&stayedOpen](PatrolDialog& w) { stayedOpen = w.isOpen(); });
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの親切");
    EXPECT_NE(host.messages()[0].text.find("今はちょうど気分がいいから画面を出して上げますね。"), std::string::npos);
    // The first entry comes from the earlier open, since clearMessages leaves this list alone. In
    // the second open the registration window is recorded before the dialog itself.
    EXPECT_EQ(host.opened(), (Lines{"junkaicmnt", "forumtoroku", "junkaicmnt"}));
    EXPECT_TRUE(stayedOpen);
}

TEST_F(PatrolDialogTest, TheMemberEditsBothLists) {
    // Accepts the calendar as it opens, which yields the date 04/15/97 below.
    host.onWindow("scheduleshow", [](ui::Window& w) { w.find("swscheduleend")->click(); });
    open([this](PatrolDialog& w) {
        choose(2);  // FBK
        w.swaddfrm.click();
        choose(0);  // FPC, listed already
        w.swaddbase.click();
        // A forum may stand in one of the two lists at a time, so FGO is refused here because
        // lstbasenote holds it.
        choose(1);  // FGO, listed already in the other list
        w.swaddfrm.click();
        EXPECT_EQ(w.lstforum.items(), (Lines{"(FPC)パソコン通信", "(FBK)本"}));

        w.swdatefrm.click();  // nothing selected
        w.lstforum.setListIndex(0);
        w.swdatefrm.click();
        EXPECT_EQ(w.lstforum.items(), (Lines{"(FBK)本", "(FPC)パソコン通信<04/15/97>"})) << "the dated forum goes last";
        // The selection moved with the forum to index 1, so the same button acts on FPC again
        // without a new choice.
        w.swdatefrm.click();  // still selected, it loses its date
        EXPECT_EQ(w.lstforum.items(), (Lines{"(FBK)本", "(FPC)パソコン通信"}));
        EXPECT_EQ(w.lstforum.listIndex(), 1);

        w.swdeltbase.click();  // nothing selected
        w.lstbasenote.setListIndex(0);
        w.swdeltbase.click();
        EXPECT_EQ(w.lstbasenote.count(), 0);
        host.onWindow("FRMSET", [](ui::Window& chooser) { chooser.cancel(); });
        w.swaddbase.click();
        EXPECT_EQ(w.lstbasenote.count(), 0) << "a cancelled chooser adds nothing";
    });
    // In click order: FPC and FGO refused as listed, the date button without a selection, then the
    // delete button without one. Cancelling the chooser adds no message.
    EXPECT_EQ(host.messages(), (std::vector<Message>{kListed, kListed, kNoForumChosen, kNoneToRemove}));
}

TEST_F(PatrolDialogTest, NothingIsPreparedWithoutAForumToPatrol) {
    // A timed start counts the one-step list alone: with two-step forums only it reports nothing
    // to patrol, and with both lists filled it refuses the two-step ones. An immediate start
    // accepts either list.
    const struct {
        bool oneStep, twoStep, timed;
        std::optional<Message> refusal;
    } cases[] = {
        {false, false, false, kNothingToPatrol}, {false, false, true, kNothingToPatrol},
        {false, true, true, kNothingToPatrol},   {true, true, true, kNoTimedTwoStep},
        {false, true, false, std::nullopt},      {true, false, true, std::nullopt},
    };
    // Cancelled, so that the accepted timed case returns to the script with the dialog still open.
    host.onWindow("starttime", [](ui::Window& w) { w.cancel(); });
    for (const auto& c : cases) {
        host.clearMessages();
        // Files left by an accepted case would make a later refusal look prepared.
        for (const char* name : {"tovforum.txt", "tovinit.txt"}) common::RemoveFile(upload(name));
        open([&c](PatrolDialog& w) {
            // The dialog opens with FPC in one list and FGO in the other, so emptying lists is
            // enough to reach each combination.
            if (!c.oneStep) w.lstforum.clear();
            if (!c.twoStep) w.lstbasenote.clear();
            (c.timed ? w.swaccesstime : w.swaccess).click();
            EXPECT_TRUE(w.isOpen());
        });
        const bool prepared = common::FileExists(upload("tovforum.txt")) || common::FileExists(upload("tovinit.txt"));
        if (c.refusal) {
            EXPECT_EQ(host.messages(), std::vector<Message>{*c.refusal});
            EXPECT_FALSE(prepared);
        } else {
            EXPECT_TRUE(prepared);
        }
    }
}

TEST_F(PatrolDialogTest, ConnectingWritesTheInstructionFiles) {
    writeLines(data("upload.txt"), {R"("FPC","R",1,"res1.txt","題")"});
    writeLines(data("comment/res1.txt"), {"本文"});
    open([](PatrolDialog& w) {
        // The second click changes nothing: the button is off and rcvchk.txt still gets a single
        // line.
        w.swmail.click();
        w.swmail.click();
        EXPECT_FALSE(w.swmail.enabled());
        // The instruction is built from the text of the list entry: the id in parentheses names
        // the log, and the date in angle brackets becomes the -o option.
        w.lstforum.addItem("(FBK)本<03/05/96>");
        w.swaccess.click();
        // No terminal here: the dialog stays open.
        EXPECT_TRUE(w.isOpen());
        EXPECT_FALSE(w.terminal());
    });
    // The one-step file ends with bye, while tovinit.txt has no closing line. The files are
    // complete even though the connection then fails to start.
    EXPECT_EQ(lines(upload("tovforum.txt")), (Lines{"FPC,FPC.log", R"(-o "03/05/96" FBK,FBK.log)", "bye"}));
    EXPECT_EQ(lines(upload("tovinit.txt")), Lines{"FGO,FGO.ini"});
    EXPECT_EQ(lines(upload("rcvchk.txt")), Lines{"メール開封確認"});
    // The outgoing list is copied together with the comment file it names, which comes from the
    // comment folder.
    EXPECT_EQ(lines(upload("upload.txt")), Lines{R"("FPC","R",1,"res1.txt","題")"});
    EXPECT_EQ(lines(upload("res1.txt")), Lines{"本文"});
    EXPECT_EQ(host.messages(), std::vector<Message>{terminal::ConnectionStartFailure()});

    // Without the mail check, no rcvchk.txt is written (the one left stays).
    common::RemoveFile(upload("rcvchk.txt"));
    open([](PatrolDialog& w) { w.swaccess.click(); });
    EXPECT_FALSE(common::FileExists(upload("rcvchk.txt")));
}

TEST_F(PatrolDialogTest, TheTimedStartFollowsTheInstructionFiles) {
    std::vector<std::string> opened;
    // The note is taken at the moment the window opens, so it proves the order: the instruction
    // file already exists when the start time is asked for.
    host.onWindow("starttime", [&](ui::Window& w) {
        opened.push_back(common::FileExists(upload("tovforum.txt")) ? "starttime after tovforum.txt" : "starttime");
        w.cancel();
    });
    open([](PatrolDialog& w) {
        // Without this the due two-step forum FGO would get the timed start refused.
        w.lstbasenote.clear();
        w.swaccesstime.click();
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(opened, Lines{"starttime after tovforum.txt"});
}

TEST_F(PatrolDialogTest, TheMenuChecksTheTerminalsFoldersAndHonoursCancel) {
    int arrivals = 0;
    app.open.newArrivals = [&arrivals](context::App&) { ++arrivals; };
    // No terminal program is in its folder yet, so the call ends with a message and opens no
    // window.
    RunPatrolDialog(app);
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの問題提示");
    EXPECT_TRUE(host.opened().empty());

    // A file with the terminal's name is enough to pass the check; it is not run, because the
    // dialog is cancelled.
    writeLines(common::JoinPath(app.settings.hidetermdir, std::string(platform::kTerminalFileName)), {"terminal"});
    host.onWindow("junkaicmnt", [](ui::Window& w) { static_cast<PatrolDialog&>(w).swcan.click(); });
    RunPatrolDialog(app);
    EXPECT_EQ(host.opened(), Lines{"junkaicmnt"});
    // A cancelled dialog must not go on to the new arrivals.
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace patrol
