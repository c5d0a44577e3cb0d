/*
 * Drives the window in which base notes are chosen for a patrol. Each test lays out the forum
 * list, the index instructions and a captured index, then lets a script act on the window while
 * ChooseBaseNotes runs. Afterwards it checks the messages, the windows opened and the files: the
 * numbers in FPC.jnk, the lines in FPC.tst and the instructions in tovforum.txt. Access writes the
 * instructions and consumes tovinit.txt, while cancelling leaves tovinit.txt for another try.
 */
#include "patrol/BaseNoteSelectionWindow.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/Text.h"
#include "common/TextFile.h"
#include "patrol/Instructions.h"
#include "settings/Settings.h"
#include "store/StoreSandbox.h"

namespace patrol {
namespace {

using Lines = std::vector<std::string>;
using ui::Icon;
using ui::Message;

const Message kNoIndexes{"いぜん取得した巡回ベースノートがありません。", "TOVからの説明", Icon::Exclamation};
const Message kNoChoice{"巡回ベースノートが分からないので、中止します。", "TOVからの説明", Icon::Exclamation};

const std::string kNote1 = "970415  1 QLB12345  3 最初の話題";
const std::string kNote2 = "970416  2 QLB12346  0 二番目の話題";

class BaseNoteSelectionWindowTest : public testsupport::StoreSandbox {
protected:
    BaseNoteSelectionWindowTest() {
        writeLines(data("forum.dat"),
                   {R"("FPC","パソコン通信",-1,"none","1997-04-14")", R"("FGO","囲碁",-1,"none","1997-04-14")"});
        // FGO's index did not come home.
        writeLines(upload("tovinit.txt"), {"FPC,FPC.ini", "FGO,FGO.ini"});
        // The two note lines stand between a heading and an end mark, and the list box is expected
        // to show just the notes.
        writeLines(log("FPC.ini"), {"[ INDEX ] パソコン通信 (FPC)", "Date___No_Creator_Res_Title______________", kNote1,
                                    kNote2, "** End **"});
    }
    std::string upload(const std::string& name) const { return app.settings.uploaddir + "/" + name; }
    void open(const std::function<void(BaseNoteSelectionWindow&)>& script) {
        // The script runs when the window named junkaiset opens, so it must be registered before
        // ChooseBaseNotes. The cast relies on that name belonging to a BaseNoteSelectionWindow.
        host.onWindow("junkaiset", [script](ui::Window& w) { script(static_cast<BaseNoteSelectionWindow&>(w)); });
        ChooseBaseNotes(app);
    }
    static Lines Selected(const ui::ListBox& list) {
        Lines selected;
        for (int i = 0; i < list.count(); ++i)
            if (list.selected(i)) selected.push_back(list.item(i));
        return selected;
    }
};

TEST_F(BaseNoteSelectionWindowTest, WithoutIndexInstructionsStaysEmpty) {
    // Without tovinit.txt there is no forum to offer, even though FPC.ini is still there. The
    // first message tells of the missing indexes, the second answers the click on access.
    common::RemoveFile(upload("tovinit.txt"));
    open([](BaseNoteSelectionWindow& w) {
        EXPECT_EQ(w.cmbforum.count(), 0);
        w.swaccess.click();
        w.swcan.click();
    });
    EXPECT_EQ(host.messages(), (std::vector<Message>{kNoIndexes, kNoChoice}));
    EXPECT_FALSE(common::FileExists(upload("tovforum.txt")));
}

TEST_F(BaseNoteSelectionWindowTest, ShowsTheIndexWithTheKeptChoice) {
    // 2 is chosen from the index, 7 only in the kept lines, 9 nowhere.
    writeLines(data("FPC.jnk"), {"2", "7", "9"});
    writeLines(data("FPC.tst"), {"970301  7 QLB00007  1 古い話題"});
    open([](BaseNoteSelectionWindow& w) {
        // FGO is named in tovinit.txt too, but has no index file and so is not offered.
        EXPECT_EQ(w.cmbforum.items(), Lines{"(FPC)パソコン通信"});
        EXPECT_EQ(w.lstbase.items(), (Lines{kNote1, kNote2, "970301  7 QLB00007  1 古い話題"}));
        EXPECT_EQ(Selected(w.lstbase), (Lines{kNote2, "970301  7 QLB00007  1 古い話題"}));
        // Row 2 is the line of note 7, which came from FPC.tst. After deselecting it, FPC.jnk
        // keeps 2 alone, while FPC.tst still holds the old line.
        w.lstbase.setSelected(2, false);
        w.swcan.click();
    });
    // Cancelling keeps the numbers only.
    EXPECT_EQ(lines(data("FPC.jnk")), Lines{"2"});
    EXPECT_EQ(lines(data("FPC.tst")), Lines{"970301  7 QLB00007  1 古い話題"});
    EXPECT_TRUE(common::FileExists(upload("tovinit.txt")));
}

TEST_F(BaseNoteSelectionWindowTest, AccessWritesTheChosenBaseNotes) {
    // Access goes on to a second window, junkaicont, which is closed at once because these tests
    // stop at the files written before it.
    host.onWindow("junkaicont", [](ui::Window& w) { w.close(); });
    open([](BaseNoteSelectionWindow& w) {
        w.lstbase.setSelected(0, true);
        w.lstbase.setSelected(1, true);
        w.swaccess.click();
    });
    EXPECT_EQ(lines(upload("tovforum.txt")), (Lines{BaseNoteLine(app, "FPC", 1), BaseNoteLine(app, "FPC", 2), "bye"}));
    EXPECT_FALSE(common::FileExists(upload("tovinit.txt")));
    EXPECT_EQ(lines(data("FPC.jnk")), (Lines{"1", "2"}));
    EXPECT_EQ(lines(data("FPC.tst")), (Lines{kNote1, kNote2}));
    EXPECT_EQ(host.opened(), (Lines{"junkaiset", "junkaicont"}));
}

TEST_F(BaseNoteSelectionWindowTest, AccessWithNothingChosenStartsNothing) {
    // The window stays open after the refused access, so the script has to cancel it.
    open([](BaseNoteSelectionWindow& w) {
        w.swaccess.click();
        w.swcan.click();
    });
    EXPECT_EQ(host.messages(), std::vector<Message>{kNoChoice});
    EXPECT_FALSE(common::FileExists(upload("tovforum.txt")));
    EXPECT_EQ(host.opened(), Lines{"junkaiset"});
}

// ﾍﾞｰｽﾉｰﾄNo.指定 selects the typed base note, adding a line in the index's
// columns when the index lacks it; the choice is kept like any other.
TEST_F(BaseNoteSelectionWindowTest, ChoosingANumberSelectsItsLine) {
    // Note 12 is missing from the index but has a title in the forum's list, while 1234 is in
    // neither and gets the text for an unknown name.
    writeLines(data("FPC.dat"), {R"("パソコン通信","basemakeok")", R"("12","十二番の話題","none","QLB00012")"});
    const struct {
        std::optional<std::string> typed;  // nothing: 取消
        Lines selected;
    } cases[] = {
        {"2", {kNote2}},
        {"12", {"       12" + std::string(13, ' ') + "十二番の話題"}},
        {"1234", {"      1234" + std::string(13, ' ') + "ﾍﾞｰｽﾉｰﾄ名　不明"}},
        {std::nullopt, {}},
    };
    for (const auto& c : cases) {
        // The choice kept by the previous case would otherwise be selected again and show up in
        // this one.
        common::RemoveFile(data("FPC.jnk"));
        common::RemoveFile(data("FPC.tst"));
        host.onWindow("basenoset", [&c](ui::Window& w) {
            if (!c.typed) return w.cancel();
            static_cast<ui::TextBox*>(w.find("txtbaseno"))->setText(*c.typed);
            w.find("swok")->click();
        });
        host.onWindow("junkaicont", [](ui::Window& w) { w.close(); });
        Lines shown;
        open([&shown](BaseNoteSelectionWindow& w) {
            w.swbaseset.click();
            shown = Selected(w.lstbase);
            w.swaccess.click();
        });
        EXPECT_EQ(shown, c.selected) << c.typed.value_or("取消");
        EXPECT_EQ(lines(data("FPC.jnk")), c.typed ? Lines{*c.typed} : Lines{});
        EXPECT_EQ(lines(data("FPC.tst")), c.selected);
        // A cancelled number leaves nothing selected, so there are no instructions to compare and
        // no kept line to find again.
        if (!c.typed) continue;
        EXPECT_EQ(lines(upload("tovforum.txt")),
                  (Lines{BaseNoteLine(app, "FPC", common::NumericValue(*c.typed)), "bye"}));
        // The next selection finds the kept line again.
        writeLines(upload("tovinit.txt"), {"FPC,FPC.ini"});
        // The access above removed tovinit.txt, so it was written anew for this window. Cancelling
        // leaves it in place, and the next case depends on that.
        open([&c](BaseNoteSelectionWindow& w) {
            EXPECT_EQ(Selected(w.lstbase), c.selected);
            w.swcan.click();
        });
    }
}

TEST_F(BaseNoteSelectionWindowTest, ChoosingANumberNeedsAForum) {
    // FPC.ini was the one index present, so no forum is left and the click on swbaseset opens no
    // window for a number.
    common::RemoveFile(log("FPC.ini"));
    open([](BaseNoteSelectionWindow& w) {
        w.swbaseset.click();
        w.swcan.click();
    });
    EXPECT_EQ(host.messages(), std::vector<Message>{kNoChoice});
    EXPECT_EQ(host.opened(), Lines{"junkaiset"}) << "no forum to take a number of";
}

}  // namespace
}  // namespace patrol
