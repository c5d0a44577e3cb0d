/*
 * Checks how the schedule window turns the records of forum.dat and the day marks of forum.sch
 * into controls, and the controls back into records. The fixture writes both files and fixes the
 * clock, and open() loads a window that the tests then drive directly. Edits belong to the forum
 * on show: they are stored when another forum is picked or swok is clicked, and refused when no
 * next date follows from them. The number format is also checked by itself.
 */
#include "patrol/ScheduleWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/TextFile.h"

#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;

const Message kNoNextDate{"次回巡回日が算出出来ないので、このデータで登録を行う事ができません。", "TOVからの泣き言",
                          Icon::Information};

class ScheduleWindowTest : public testsupport::StoreSandbox {
protected:
    ScheduleWindowTest() {
        // A Monday.
        app.clock = common::Clock::Fixed({{1997, 4, 14}});
        // In the stored values, 4 is Monday alone, bit 1 of the day mask doubled; -256 is monthly
        // in two steps, with its days kept in forum.sch; 0 is not patrolled.
        writeLines(data("forum.dat"),
                   {R"("MON","月曜の会",4,"1997-04-07","1997-04-14")", R"("MTH","月例会",-256,"none","1997-04-20")",
                    R"("OFF","休みの会",0,"none","none")"});
        writeLines(data("forum.sch"), {"MTH,月例会" + DayMarks({1, 20})});
    }
    // Puts a comma before each of the 31 marks, so the text can follow the name directly. Days 1
    // and 20 give one ",1", eighteen ",0", another ",1" and eleven ",0".
    static std::string DayMarks(std::initializer_list<int> days) {
        std::string marks;
        for (int day = 1; day <= 31; ++day) marks += std::count(days.begin(), days.end(), day) ? ",1" : ",0";
        return marks;
    }
    std::unique_ptr<ScheduleWindow> open() {
        auto window = std::make_unique<ScheduleWindow>(app, store::ReadForums(app));
        window->load(host);
        return window;
    }
    // Returns zero-based rows: in the monthly list day n is row n - 1, and in the weekly list row
    // 0 is Sunday.
    static std::vector<int> Selected(const ui::ListBox& list) {
        std::vector<int> selected;
        for (int i = 0; i < list.count(); ++i)
            if (list.selected(i)) selected.push_back(i);
        return selected;
    }
};

TEST_F(ScheduleWindowTest, EachForumShowsItsSchedule) {
    auto window = open();
    EXPECT_EQ(window->cmbforum.items(), (Lines{"(MON)月曜の会", "(MTH)月例会", "(OFF)休みの会"}));
    // Mondays only, shown on a Monday: that same Monday.
    EXPECT_TRUE(window->optall.value());
    EXPECT_TRUE(window->optweekly.value());
    EXPECT_EQ(window->lstsc.items(), (Lines{"毎週日曜日", "毎週月曜日", "毎週火曜日", "毎週水曜日", "毎週木曜日",
                                            "毎週金曜日", "毎週土曜日"}));
    EXPECT_EQ(Selected(window->lstsc), std::vector<int>{1});
    EXPECT_EQ(window->lblpastdate.caption(), "1997-04-07");
    EXPECT_EQ(window->lblnextdate.caption(), "1997-04-14");

    window->cmbforum.setListIndex(1);
    EXPECT_TRUE(window->optbase.value());
    EXPECT_TRUE(window->optmonthly.value());
    EXPECT_EQ(window->lstsc.count(), 31);
    EXPECT_EQ(window->lstsc.item(0), "毎月１日");
    EXPECT_EQ(window->lstsc.item(30), "毎月３１日");
    EXPECT_EQ(Selected(window->lstsc), (std::vector<int>{0, 19}));
    EXPECT_EQ(window->lblnextdate.caption(), "1997-04-20");

    window->cmbforum.setListIndex(2);
    EXPECT_FALSE(window->optall.value() || window->optbase.value());
    EXPECT_TRUE(window->optnone.value());
    EXPECT_FALSE(window->optdaily.enabled());
    EXPECT_FALSE(window->lstsc.enabled());
    EXPECT_EQ(window->lblnextdate.caption(), "");
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(ScheduleWindowTest, ChangesAreStoredWhenTheForumIsLeft) {
    auto window = open();
    // Mondays become Sundays and Fridays, read in two steps.
    window->optbase.setValue(true);
    window->lstsc.setSelected(1, false);
    window->lstsc.setSelected(0, true);
    window->lstsc.setSelected(5, true);
    // From Monday the 14th the coming Friday is the 18th and the Sunday the 20th; the nearer one
    // counts.
    EXPECT_EQ(window->lblnextdate.caption(), "1997-04-18");
    window->cmbforum.setListIndex(1);
    // The monthly forum becomes daily; the one not patrolled becomes monthly on the 31st.
    window->optdaily.setValue(true);
    EXPECT_FALSE(window->lstsc.enabled());
    EXPECT_EQ(window->lblnextdate.caption(), "1997-04-14");
    window->cmbforum.setListIndex(2);
    window->optall.setValue(true);
    EXPECT_TRUE(window->optdaily.enabled());
    window->optmonthly.setValue(true);
    EXPECT_TRUE(Selected(window->lstsc).empty());
    window->lstsc.setSelected(30, true);
    // April has no 31st, so from the 14th the next date falls in May.
    EXPECT_EQ(window->lblnextdate.caption(), "1997-05-31");
    // The third forum is never left, so swok has to store it.
    window->swok.click();

    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(host.messages().empty());
    // Sunday is mask bit 0 and Friday bit 5: 1 + 32 = 33, doubled to 66 and negative for two
    // steps. The daily forum keeps its two-step sign and gives -1.
    EXPECT_EQ(lines(data("forum.dat")),
              (Lines{R"("MON","月曜の会",-66,"1997-04-07","1997-04-18")", R"("MTH","月例会",-1,"none","1997-04-14")",
                     R"("OFF","休みの会",256,"none","1997-05-31")"}));
    // The marks of MTH survive its change to daily, and OFF gains a line.
    EXPECT_EQ(lines(data("forum.sch")), (Lines{"MTH,月例会" + DayMarks({1, 20}), "OFF,休みの会" + DayMarks({31})}));
}

TEST_F(ScheduleWindowTest, ANotPatrolledForumIsNeverDue) {
    auto window = open();
    window->optnone.setValue(true);
    EXPECT_EQ(window->lblnextdate.caption(), "");
    EXPECT_FALSE(window->lstsc.enabled());
    window->swok.click();
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(lines(data("forum.dat"))[0], R"("MON","月曜の会",0,"1997-04-07","none")");
}

TEST_F(ScheduleWindowTest, AScheduleWithoutADayCannotBeStored) {
    auto window = open();
    window->optmonthly.setValue(true);
    EXPECT_EQ(window->lblnextdate.caption(), "");
    window->swok.click();
    EXPECT_TRUE(window->isOpen());
    window->cmbforum.setListIndex(1);
    // Still the forum that could not be stored.
    EXPECT_EQ(window->cmbforum.listIndex(), 0);
    window->optweekly.setValue(true);
    window->swok.click();
    EXPECT_TRUE(window->isOpen());
    // One message for each attempt: swok, the change of forum, and swok again on a weekly schedule
    // that has no day chosen.
    EXPECT_EQ(host.messages(), (std::vector<Message>(3, kNoNextDate)));
    EXPECT_EQ(lines(data("forum.dat"))[0], R"("MON","月曜の会",4,"1997-04-07","1997-04-14")");
}

TEST_F(ScheduleWindowTest, WithoutForumsTheRegistrationWindowOpens) {
    struct Case {
        std::optional<Lines> forumFile;
        Message message;
    };
    const Case cases[] = {
        {std::nullopt,
         {"フォーラム登録が完了していません。フォーラム登録画面に移らせていただきます。", "TOVのお節介",
          Icon::Information}},
        {Lines{"damaged"},
         {"登録フォーラム情報が０件です。お節介にもフォーラム登録画面に移らせていただきます。", "TOVからの文句",
          Icon::Exclamation}},
    };
    host.onWindow("forumtoroku", [](ui::Window& window) { window.close(); });
    for (const Case& c : cases) {
        // A missing file and a file without a usable record differ in message and icon, though
        // both lead to the registration window.
        common::RemoveFile(data("forum.dat"));
        if (c.forumFile) writeLines(data("forum.dat"), *c.forumFile);
        host.clearMessages();
        OpenScheduleSettings(app);
        EXPECT_EQ(host.messages(), std::vector<Message>{c.message});
    }
    EXPECT_EQ(host.opened(), (Lines{"forumtoroku", "forumtoroku"}));
}

TEST_F(ScheduleWindowTest, TheStoredValueOfEachSchedule) {
    // Bits 0 and 6 are Sunday and Saturday: 1 + 64 = 65, doubled to 130, with the minus for two
    // steps.
    Schedule weekly{ScheduleKind::Weekly, true, 0b1000001};
    EXPECT_EQ(ScheduleValue(weekly), -130);
    EXPECT_EQ(ScheduleOfValue("-130"), weekly);
    EXPECT_EQ(ScheduleValue({ScheduleKind::Monthly}), 256);
    // A forum that is not patrolled has no reading, so the minus of -0 is dropped.
    EXPECT_EQ(ScheduleOfValue("-0").kind, ScheduleKind::None);
    EXPECT_FALSE(ScheduleOfValue("-0").twoStep);
}

}  // namespace
}  // namespace patrol
