/*
 * Exercises windows, controls and the hosts that show them, without a real screen. A button's
 * click runs its onClick, which may ask the host for a message, a question or a modal window.
 * ScriptedHost answers from what the test queued and records what it was asked, while ConsoleHost
 * prints text and takes a fixed reply. Answers and window handlers must be set before the click,
 * because the whole exchange happens inside it. The rest covers selection ranges, window placement
 * and the report of fatal errors.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ui/ConsoleHost.h"
#include "ui/Control.h"
#include "ui/FatalError.h"
#include "ui/ListControls.h"
#include "ui/ScriptedHost.h"
#include "ui/Window.h"

namespace ui {
namespace {

// The modal window of these tests: its button copies the text, marks the window confirmed and
// closes it. markConfirmed is made public so that a test can confirm without closing.
class ChildWindow : public Window {
public:
    ChildWindow() : Window("child", "子画面") {
        setLayout(Column({txtname, swok}));
        swok.onClick = [this] {
            accepted = txtname.text();
            markConfirmed();
            close();
        };
    }
    using Window::markConfirmed;
    TextBox txtname{*this, "txtname"};
    Button swok{*this, "swok", "決定"};
    std::string accepted;
};

// The opener. Each button passes one kind of request to the host and keeps the outcome in a member
// for the test to read. child is a member too, so it is the same window on each opening.
class SampleWindow : public Window {
public:
    SampleWindow() : Window("sample", "見本") {
        setLayout(Column({Row({swmsg, swask, swopen}), Framed(frmkind, Row({optone, opttwo}))}));
        swmsg.onClick = [this] { host()->message("保存しました。", "TOVからの報告", Icon::Information); };
        swask.onClick = [this] { answeredYes = host()->ask("削除していいですか?", "TOVからの質問"); };
        // Both members are set only after the modal window has closed; if showModal throws, they
        // keep their earlier values.
        swopen.onClick = [this] {
            childClosed = host()->showModal(child);
            childText = child.accepted;
        };
    }
    void onActivate() override { ++activations; }

    Button swmsg{*this, "swmsg", "通知"};
    Button swask{*this, "swask", "質問"};
    Button swopen{*this, "swopen", "開く"};
    Frame frmkind{*this, "frmkind", "種類"};
    OptionButton optone{*this, "optone", "一", &frmkind};
    OptionButton opttwo{*this, "opttwo", "二", &frmkind};
    ChildWindow child;
    bool answeredYes = false;
    std::string childText;
    Closed childClosed = Closed::Cancelled;
    int activations = 0;
};

// Each way of closing is tried on two fresh windows, so a result kept in the host from the first
// showing would turn up in the second.
TEST(Host, ShowModalReturnsHowTheWindowClosedEachWindowItsOwn) {
    ScriptedHost host;
    const struct {
        const char* how;
        std::function<void(ChildWindow&)> close;
        Closed closed;
    } cases[] = {
        {"confirmed", [](ChildWindow& w) { w.swok.click(); }, Closed::Confirmed},
        {"cancelled", [](ChildWindow& w) { w.cancel(); }, Closed::Cancelled},
        {"close box", [](ChildWindow& w) { w.requestClose(); }, Closed::Cancelled},
        {"left open", [](ChildWindow&) {}, Closed::Cancelled},
        {"file error",
         [&host](ChildWindow& w) {
             // Confirmed first, then failed: the error must outweigh the confirmation, so
             // Cancelled is expected.
             w.markConfirmed();
             // Queued inside the handler because the case runs twice and each report uses up one
             // answer.
             host.answer(Answer::No);  // the report's question: go on
             throw common::FileError(common::FileError::Kind::Other, "/tov/x", "gone");
         },
         Closed::Cancelled},
    };
    for (const auto& c : cases) {
        // Registering a handler for the same window name again replaces the one of the case
        // before.
        host.onWindow("child", [&](Window& w) { c.close(static_cast<ChildWindow&>(w)); });
        ChildWindow once;
        EXPECT_EQ(host.showModal(once), c.closed) << c.how;
        ChildWindow again;
        EXPECT_EQ(host.showModal(again), c.closed) << c.how << ", opened again";
    }

    // A window confirmed inside another leaves the outer one's result alone.
    host.onWindow("child", [](Window& w) { static_cast<ChildWindow&>(w).swok.click(); });
    // The inner window ends Confirmed while the outer one is still open; the outer one is then
    // cancelled and must say so.
    host.onWindow("sample", [](Window& w) {
        auto& sample = static_cast<SampleWindow&>(w);
        sample.swopen.click();
        EXPECT_EQ(sample.childClosed, Closed::Confirmed);
        sample.cancel();
    });
    SampleWindow outer;
    EXPECT_EQ(host.showModal(outer), Closed::Cancelled);
}

TEST(ScriptedHost, RecordsMessagesAnswersQuestionsAndRunsModalHandlers) {
    ScriptedHost host;
    SampleWindow w;
    // Opening activates the window once. It is not listed in opened(), which further down holds
    // the modal child alone.
    host.open(w);
    EXPECT_EQ(w.activations, 1);

    w.swmsg.click();
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], (Message{"保存しました。", "TOVからの報告", Icon::Information, Buttons::OK}));

    host.answer(Answer::Yes);
    w.swask.click();
    EXPECT_TRUE(w.answeredYes);
    EXPECT_EQ(host.messages()[1].icon, Icon::Question);
    EXPECT_EQ(host.messages()[1].buttons, Buttons::YesNo);

    // The handler plays the user while showModal runs: it types, then confirms, so the opener's
    // click returns with the child already closed.
    host.onWindow("child", [](Window& win) {
        auto& child = static_cast<ChildWindow&>(win);
        child.txtname.setText("山田");
        child.swok.click();
    });
    w.swopen.click();
    EXPECT_EQ(w.childText, "山田");
    EXPECT_FALSE(w.child.isOpen());
    EXPECT_EQ(host.opened(), std::vector<std::string>{"child"});
    EXPECT_EQ(w.activations, 2) << "the window below is activated again when a modal window closes";
}

TEST(ScriptedHost, UnexpectedQuestionOrWindowFailsWithItsText) {
    ScriptedHost host;
    SampleWindow w;
    host.open(w);
    // With no answer queued the question throws instead of choosing one, and the error carries the
    // question's text so that a failing test shows what was asked.
    try {
        w.swask.click();
        FAIL() << "no answer was queued";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("削除していいですか?"), std::string::npos);
    }
    // No handler was registered for the child, so showing it is as unexpected as the question was.
    EXPECT_THROW(w.swopen.click(), ScriptError);
    EXPECT_FALSE(w.child.isOpen()) << "a failed modal run leaves no window open";

    host.answer(Answer::OK);
    EXPECT_THROW(w.swask.click(), ScriptError) << "an OK/Cancel answer does not fit a Yes/No question";
}

TEST(Controls, DisabledControlsIgnoreClicksAndOptionsExcludeEachOther) {
    SampleWindow w;
    int clicks = 0;
    // Replaces the handler that needs a host, since this window is never opened on one.
    w.swmsg.onClick = [&] { ++clicks; };
    w.swmsg.setEnabled(false);
    w.swmsg.click();
    EXPECT_EQ(clicks, 0);

    // Both options name frmkind as their frame, so choosing the second clears the first.
    w.optone.setValue(true);
    w.opttwo.setValue(true);
    EXPECT_FALSE(w.optone.value());
    EXPECT_TRUE(w.opttwo.value());
    EXPECT_EQ(w.find("opttwo"), &w.opttwo);
}

TEST(Controls, ListIndexesStayInRange) {
    Window w("lists", "一覧");
    ListBox lst(w, "lstforum");
    Grid grd(w, "grdres");
    int clicks = 0;
    lst.onClick = [&] { ++clicks; };
    lst.setItems({"一般", "雑談"});
    lst.setListIndex(1);
    // Two items allow the indexes 0 and 1. 5 is not cut down to 1 but clears the choice to -1, and
    // that change fires onClick as well, which makes two clicks.
    lst.setListIndex(5);
    EXPECT_EQ(lst.listIndex(), -1);
    EXPECT_EQ(clicks, 2);
    lst.setListIndex(1);
    // The chosen item was the last one; with it gone, the choice moves to the item that is left.
    lst.removeItem(1);
    EXPECT_EQ(lst.listIndex(), 0);

    grd.setRows({{"1", "山田"}});
    EXPECT_EQ(grd.cell(0, 1), "山田");
    EXPECT_EQ(grd.cell(3, 0), "") << "cells outside the grid read empty";
}

TEST(Controls, GridCellsAreChosenOnlyWithCellSelection) {
    Window w("grids", "表");
    Grid grd(w, "grdcal");
    int clicks = 0;
    grd.onClick = [&] { ++clicks; };
    grd.setHeader({"日曜", "月曜"});
    grd.setRows({{"", "1"}, {"7", "8"}});
    // Without cell selection a column is ignored, so this chooses row 1 as a whole and fires one
    // click.
    grd.setSelectedCell(1, 1);
    EXPECT_EQ(grd.selectedRow(), 1);
    EXPECT_EQ(grd.selectedColumn(), -1) << "whole rows";
    grd.setSelectedCell(1, 0);
    EXPECT_EQ(clicks, 1) << "another cell of the same row is the same row";

    grd.setCellSelection(true);
    grd.setSelectedCell(1, 1);
    // Choosing a row by itself keeps the column chosen before, here 1.
    grd.setSelectedRow(0);
    EXPECT_EQ(grd.selectedColumn(), 1);
    grd.setSelectedCell(0, 2);
    EXPECT_EQ(grd.selectedColumn(), -1) << "past the last column";
    grd.setRows({});
    EXPECT_EQ(grd.selectedRow(), -1);
    EXPECT_EQ(grd.selectedColumn(), -1);
    // One click came before cell selection was turned on, three after it.
    EXPECT_EQ(clicks, 4);
}

// The expected place is in pixels, while the remembered one is in twips.
struct PlaceCase {
    bool centerscreen;
    WindowState state;
    int expectLeft, expectTop;
};

TEST(Placement, CentresOrUsesTheRememberedPlace) {
    const PlaceCase cases[] = {
        {true, WindowState::Normal, (1024 - 400) / 2, (768 - 300) / 2},
        {true, WindowState::Maximized, 7, 9},  // a maximised window stays where it is
        {false, WindowState::Normal, 1500 / kTwipsPerPixel, 750 / kTwipsPerPixel},
    };
    for (const auto& c : cases) {
        bool center = c.centerscreen;
        std::optional<long long> left = 1500, top = 750;
        ScriptedHost host;
        // The settings are handed over as pointers, so the variables must outlive the host's use
        // of them.
        host.setWindowSettings({&center, &left, &top, nullptr, nullptr});
        Window w("w", "w");
        w.setSize(400, 300);
        w.setPosition(7, 9);
        w.setState(c.state);
        host.placeWindow(w);
        EXPECT_EQ(w.left(), c.expectLeft) << c.centerscreen;
        EXPECT_EQ(w.top(), c.expectTop) << c.centerscreen;
    }
}

TEST(Placement, UnloadRemembersTheWindowPlaceInTwips) {
    bool center = false;
    std::optional<long long> left = 0, top = 0;
    ScriptedHost host;
    host.setWindowSettings({&center, &left, &top, nullptr, nullptr});
    SampleWindow w;
    // The handler moves the child and leaves it open; its place is remembered when the modal run
    // ends. At 15 twips to the pixel, 20 becomes 300 and -3 becomes -45, so places off the
    // screen's edge are kept.
    host.onWindow("child", [](Window& win) { win.setPosition(20, -3); });
    host.open(w);
    w.swopen.click();
    EXPECT_EQ(left, 300);
    EXPECT_EQ(top, -45);
}

TEST(ConsoleHost, PrintsMessagesAndTakesTheGivenReply) {
    std::ostringstream out;
    ConsoleHost yes(ConsoleHost::Reply::Yes, out);
    EXPECT_TRUE(yes.ask("続けますか?", "TOVからの質問"));
    // CR LF and a lone CR each print as one line end, so the three lines stay three.
    yes.message("一行目\r\n二行目\r三行目", "TOVからの報告", Icon::Information);
    EXPECT_EQ(out.str(), "TOVからの質問: 続けますか?\nTOVからの報告: 一行目\n二行目\n三行目\n");

    // The fixed reply is fitted to the buttons: No becomes Cancel where the choice is OK or
    // Cancel.
    ConsoleHost no(ConsoleHost::Reply::No, out);
    EXPECT_EQ(no.message("よろしいですか?", "t", Icon::Question, Buttons::OKCancel), Answer::Cancel);

    // Without a reply a question cannot be settled, so the program ends with an exit code of its
    // own.
    ConsoleHost none(ConsoleHost::Reply::None, out);
    try {
        none.ask("続けますか?", "TOVからの質問");
        FAIL();
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, ConsoleHost::kUnansweredExit);
    }
}

TEST(ConsoleHost, AMessageWithoutATitleIsItsTextAlone) {
    std::ostringstream out;
    // Reply::None is enough here, since a message with only an OK button needs no answer.
    ConsoleHost host(ConsoleHost::Reply::None, out);
    host.message("電子メールが０件です。", "", Icon::None);
    EXPECT_EQ(out.str(), "電子メールが０件です。\n");
}

// Its note takes the place of the standard sentence that nothing is changed.
class NotedWindow : public Window {
public:
    NotedWindow() : Window("noted", "設定の画面") {}
    std::string commandLineNote() const override { return "値 1 のままです。quillbay set で変えます。"; }
};

TEST(ConsoleHost, ReportsAWindowWithoutOpeningItAndWhatStays) {
    std::ostringstream out;
    ConsoleHost host(ConsoleHost::Reply::None, out);
    SampleWindow w;
    EXPECT_EQ(host.showModal(w.child), Closed::Cancelled) << "the opener goes on as without a choice";
    EXPECT_FALSE(w.child.isOpen());
    EXPECT_EQ(out.str(),
              "「子画面」の画面(child)はコマンドラインでは開きません。この画面で決めることは何も変わりません。\n");
    out.str("");
    NotedWindow noted;
    host.showModal(noted);
    EXPECT_EQ(
        out.str(),
        "「設定の画面」の画面(noted)はコマンドラインでは開きません。値 1 のままです。quillbay set で変えます。\n");
}

// The report shows it as path, colon and reason.
const common::FileError kFullDisk(common::FileError::Kind::Other, "/tov/forum.dat",
                                  "write error: no space left on device");

TEST(ReportFatalError, NamesTheFileGoesOnOnNoAndEndsOnYes) {
    ScriptedHost host;
    host.answer(Answer::No);
    ReportFatalError(host, kFullDisk);
    // Answering No gives the question and then the advice, and the call returns.
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの緊急通告");
    EXPECT_EQ(host.messages()[0].icon, Icon::Stop);
    EXPECT_EQ(host.messages()[0].text,
              "致命的なエラーが発生し、現状では状況を分析できません。処理を中断してもいいですか?\r\n"
              "/tov/forum.dat: write error: no space left on device");
    EXPECT_EQ(host.messages()[1].text, "極めて厳しい状況です。一度処理を中断することをお勧めします。");

    // Answering Yes adds the hint to report the trouble, closes help, recorded as call 0, and
    // throws ProgramEnd.
    host.answer(Answer::Yes);
    EXPECT_THROW(ReportFatalError(host, kFullDisk), ProgramEnd);
    EXPECT_EQ(host.messages().back().text, "トラブル報告として、サポート係まで報告することをお勧めします。");
    EXPECT_EQ(host.helpCalls(), std::vector<int>{0}) << "help is closed before the end";
}

TEST(ReportFatalError, AFileErrorInsideAWindowGoesToTheReport) {
    ScriptedHost host;
    SampleWindow w;
    host.open(w);
    // The error is thrown while the child is shown modally, and the host turns it into the report
    // at that point, so with No the opener's click returns as usual.
    w.child.swok.onClick = [] { throw kFullDisk; };
    host.onWindow("child", [](Window& child) { static_cast<ChildWindow&>(child).swok.click(); });

    host.answer(Answer::No);
    w.swopen.click();
    ASSERT_EQ(host.messages().size(), 2u);
    EXPECT_NE(host.messages()[0].text.find("/tov/forum.dat"), std::string::npos);
    EXPECT_FALSE(w.child.isOpen()) << "going on returns to the opener";

    // ProgramEnd, unlike the file error, passes through the modal run to the caller.
    host.answer(Answer::Yes);
    EXPECT_THROW(w.swopen.click(), ProgramEnd);
}

}  // namespace
}  // namespace ui
