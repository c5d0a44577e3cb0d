/*
 * Checks the text of a forum's line in the list, deletion from the list window, and the way to the
 * registration window when there are no forums. The deletion test loads the window directly
 * instead of showing it, then compares the list on screen with forum.dat.
 */
#include "patrol/PatrolForumListWindow.h"

#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;

class PatrolForumListWindowTest : public testsupport::StoreSandbox {};

TEST_F(PatrolForumListWindowTest, EachLineNamesTheScheduleAndTheWayOfReading) {
    // The sign gives the steps and the size gives the schedule: -254 is read in two steps, and as
    // an even number below 256 it is weekly; 256 is monthly.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "(F)会 巡回せず "},         {"always", "(F)会 巡回せず "},     {"1", "(F)会 毎日巡回 1 Step"},
        {"-3", "(F)会 毎日巡回 2 Step"},  {"4", "(F)会 毎週巡回 1 Step"},    {"-254", "(F)会 毎週巡回 2 Step"},
        {"256", "(F)会 毎月巡回 1 Step"}, {"-256", "(F)会 毎月巡回 2 Step"},
    };
    for (const auto& [value, line] : cases) EXPECT_EQ(ForumListLine({"F", "会", value, "none", "none"}), line);
}

TEST_F(PatrolForumListWindowTest, DeletingTakesTheSelectedForum) {
    writeLines(data("forum.dat"), {R"("A","一の会",1,"none","none")", R"("B","二の会",-4,"none","none")"});
    PatrolForumListWindow window(app, store::ReadForums(app));
    window.load(host);
    EXPECT_EQ(window.frmlist.items(), (Lines{"(A)一の会 毎日巡回 1 Step", "(B)二の会 毎週巡回 2 Step"}));

    window.swfrmdelete.click();
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{{"フォーラムが選択されていません。", "TOVからの文句", Icon::Exclamation}}));

    host.clearMessages();
    // Queued before the click, because deleting a selected forum asks first. The earlier click
    // without a selection never reached that question.
    host.answer(ui::Answer::Yes);
    window.frmlist.setListIndex(1);
    window.swfrmdelete.click();
    EXPECT_EQ(window.frmlist.items(), Lines{"(A)一の会 毎日巡回 1 Step"});
    // The record is already gone from the file before the window is closed.
    EXPECT_EQ(lines(data("forum.dat")), Lines{R"("A","一の会",1,"none","none")"});
    window.swfrmend.click();
    EXPECT_FALSE(window.isOpen());
}

TEST_F(PatrolForumListWindowTest, WithoutForumsTheRegistrationWindowOpens) {
    host.onWindow("forumtoroku", [](ui::Window& window) { window.close(); });
    OpenForumList(app);
    // An empty file leads to the same window as a missing one, but with its own message.
    writeLines(data("forum.dat"), Lines{});
    OpenForumList(app);
    EXPECT_EQ(host.messages(),
              (std::vector<Message>{
                  {"フォーラム登録がまだ終了していません。なんと親切にもフォーラム登録画面をだして上げます。",
                   "TOVのお節介", Icon::Exclamation},
                  {"有効なフォーラムがまだありません。なんと親切にもフォーラム登録画面をだして上げます。",
                   "TOVのお節介", Icon::Exclamation}}));
    EXPECT_EQ(host.opened(), (Lines{"forumtoroku", "forumtoroku"}));
}

}  // namespace
}  // namespace patrol
