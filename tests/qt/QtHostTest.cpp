// The Qt host: modal runs and how they end, window places, errors thrown
// inside a window, message and input boxes, help, the busy pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ControlSampler.h"
#include "QtTestHelpers.h"
#include "SampleApp.h"
#include "common/TextFile.h"
#include "qt/Desktop.h"
#include "qt/WindowCheck.h"
#include "qt/QtHost.h"
#include "common/TextFile.h"

namespace qttest {
namespace {

using namespace gallery;

using ui::Answer;

// A small question window that the modal tests drive. Its result stays empty until one of the two
// buttons runs its handler, so a test can tell a button's ending from a closing by the title bar,
// which also counts as Cancelled.
class AskWindow : public ui::Window {
public:
    AskWindow() : Window("frmask", "確認") {
        setLayout(ui::Column({ui::Form({{lblname, txtname}}), ui::Row({ui::Stretch(), swok, swcan})}));
        swok.setDefault(true);
        swcan.setCancel(true);
        swok.onClick = [this] {
            // Marked before finish() closes the window, so that showModal() returns Confirmed. The
            // cancel button leaves the mark out and the run returns Cancelled.
            markConfirmed();
            finish("ok");
        };
        swcan.onClick = [this] { finish("cancel"); };
    }
    ui::Label lblname{*this, "lblname", "名前(&N):"};
    ui::TextBox txtname{*this, "txtname"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::Button swcan{*this, "swcan", "取消(&C)"};
    std::string result;
    int refusals = 0;

protected:
    // Refuses as many closings as refusals says, then agrees. With 1, the first query compares 1
    // <= 0, refuses and leaves 0; the second compares 0 <= 0 and agrees. The count goes on below
    // zero, so a test assigns it just before the closing it wants refused.
    bool onQueryUnload() override { return refusals-- <= 0; }

private:
    void finish(const char* how) {
        result = how;
        close();
    }
};

// Runs check on the window that is modal once the event loop runs.
void WhenModal(std::function<void(QWidget&)> check) {
    // Must be called before the call that opens the window: showModal() blocks, and the timer
    // fires inside its event loop. The check has to bring about the window's end, or the run goes
    // on. A failed ASSERT_NE here leaves only the lambda, not the test.
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(*modal);
    });
}

TEST(QtHostModal, TheModelClosingTheWindowEndsTheRun) {
    qtfront::QtHost host;
    AskWindow w;
    // A QPointer turns null when its widget is destroyed, so the last check tells a deleted dialog
    // from one that is merely hidden.
    QPointer<QWidget> shown;
    WhenModal([&](QWidget& dialog) {
        shown = &dialog;
        EXPECT_EQ(dialog.windowTitle(), "確認");
        EXPECT_GE(dialog.width(), dialog.sizeHint().width());
        EXPECT_EQ(dialog.minimumSize(), dialog.size()) << "not resizable below its size";
        w.close();
    });
    host.showModal(w);
    EXPECT_FALSE(w.isOpen());
    EXPECT_TRUE(shown.isNull()) << "the dialog is gone once the run ends";
}

// One way a user can end the run: act plays the user on the dialog, result is what the button
// handler left in the window, and closed is what showModal() has to return.
struct Ending {
    const char* how;
    std::function<void(QWidget& dialog, AskWindow& w)> act;
    const char* result;
    ui::Closed closed;
};

const Ending kEndings[] = {
    {"Escape presses the cancel button", [](QWidget& d, AskWindow&) { Key(&d, Qt::Key_Escape); }, "cancel",
     ui::Closed::Cancelled},
    {"Enter presses the default button", [](QWidget& d, AskWindow&) { Key(&d, Qt::Key_Return); }, "ok",
     ui::Closed::Confirmed},
    {"the title bar asks the window, which may refuse",
     [](QWidget& d, AskWindow& w) {
         // One refusal: the first d.close() must leave both the model and the dialog open, the
         // second one ends the run. No button was pressed, so result stays empty.
         w.refusals = 1;
         d.close();
         EXPECT_TRUE(w.isOpen());
         EXPECT_TRUE(d.isVisible());
         d.close();
     },
     "", ui::Closed::Cancelled},
};

TEST(QtHostModal, UserEndsTheRunThroughTheModel) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.how);
        // Host and window are new for each ending, so neither result nor the refusal count carries
        // over from the one before.
        qtfront::QtHost host;
        AskWindow w;
        WhenModal([&](QWidget& dialog) { ending.act(dialog, w); });
        EXPECT_EQ(host.showModal(w), ending.closed);
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(w.result, ending.result);
    }
}

TEST(QtHostModal, WindowPlaceIsAppliedAndTheUsersMoveIsRemembered) {
    qtfront::QtHost host;
    bool center = false;
    // The settings count 15 units to a pixel: 1500 and 750 place the dialog at 100, 50, and the
    // move to 200, 120 comes back as 3000 and 1800. The host gets pointers to these locals and
    // writes through them, so they have to outlive the run.
    std::optional<long long> left = 1500, top = 750;
    host.setWindowSettings(ui::WindowSettings{&center, &left, &top, nullptr, nullptr});
    AskWindow w;
    WhenModal([&](QWidget& dialog) {
        EXPECT_EQ(dialog.pos(), QPoint(100, 50));
        dialog.move(200, 120);
        // Lets the move be handled before the window closes, as the remembered place is what is
        // compared after the run.
        QCoreApplication::processEvents();
        w.close();
    });
    host.showModal(w);
    EXPECT_EQ(left, 3000);
    EXPECT_EQ(top, 1800);
}

void ClickModal(const char* button) {
    // Finds the button by its object name, which is the control's name in the model. The name must
    // belong to a button of the window that becomes modal. Only the pointer is captured, so it has
    // to stay valid until the timer fires; the callers pass literals.
    WhenModal([button](QWidget& dialog) { dialog.findChild<QPushButton*>(button)->click(); });
}

// Two runs are nested here: the click in outer opens inner, and the click in inner throws. Qt does
// not support exceptions passing through its event handlers, so the host has to carry the error
// out of both loops and throw it from the outer showModal().
TEST(QtHostModal, AnErrorInsideAWindowEndsEveryRunAndIsThrownAgain) {
    qtfront::QtHost host;
    AskWindow outer, inner;
    outer.swok.onClick = [&] {
        // Queued first, because the next line blocks until the inner run is over.
        ClickModal("swok");
        host.showModal(inner);
    };
    inner.swok.onClick = [] { throw ui::ProgramEnd{3}; };
    ClickModal("swok");
    try {
        host.showModal(outer);
        FAIL() << "the error did not come through";
    } catch (const ui::ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 3);
    }
    EXPECT_FALSE(inner.isOpen());
    EXPECT_FALSE(outer.isOpen());
}

// Answers message boxes as they open, one press each, and keeps their texts;
// once all are answered, `then` runs on the window that is modal again.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer(std::vector<QMessageBox::StandardButton> presses, std::function<void()> then)
        : m_presses(std::move(presses)), m_then(std::move(then)) {
        // A repeating timer rather than a single shot: boxes open one after another, each in an
        // event loop of its own, and the timer ticks in whichever loop is running.
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::check);
        m_timer.start(5);
    }
    QStringList texts;

private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (m_next < m_presses.size()) {
            // Another window is modal and the box is still to come: the answer is kept for a later
            // tick.
            if (!box) return;
            texts.push_back(box->text());
            // The index moves on before the click is carried out, so a tick that comes during the
            // click already finds the next answer.
            box->button(m_presses[m_next++])->click();
        } else if (!box) {
            // Stopped before the callback, which may close windows or run the event loop; it is
            // therefore called once.
            m_timer.stop();
            m_then();
        }
    }
    std::vector<QMessageBox::StandardButton> m_presses;
    std::function<void()> m_then;
    std::size_t m_next = 0;
    QTimer m_timer;
};

// Each error brings two boxes, a question and then a notice with an OK button. No in the first
// keeps the window and the run going; Yes ends the run with ProgramEnd.
TEST(QtHostModal, AFileErrorInsideAWindowGoesToTheReport) {
    const common::FileError fullDisk(common::FileError::Kind::Other, "/tov/forum.dat",
                                     "write error: no space left on device");
    qtfront::QtHost host;
    AskWindow w;
    w.swok.onClick = [&] { throw fullDisk; };
    bool stillOpen = false;
    {
        BoxAnswerer answers({QMessageBox::No, QMessageBox::Ok}, [&] {
            // Noted before w.close(), since the window is closed in any case by the time
            // showModal() returns.
            stillOpen = w.isOpen();
            w.close();
        });
        ClickModal("swok");
        host.showModal(w);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[0].endsWith("\n/tov/forum.dat: write error: no space left on device"));
        EXPECT_TRUE(stillOpen) << "going on leaves the window open";
    }
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok}, [] {});
    ClickModal("swok");
    EXPECT_THROW(host.showModal(w), ui::ProgramEnd);
    EXPECT_FALSE(w.isOpen());
}

class FailingUnloadWindow : public AskWindow {
protected:
    // Runs while the window is closing, so the error arises at a point where there is no going
    // back to an open window.
    void onUnload() override {
        throw common::FileError(common::FileError::Kind::Other, "/tov/forum.dat", "write error");
    }
};

TEST(QtHostModal, AWindowWhoseUnloadFailsStillCloses) {
    qtfront::QtHost host;
    FailingUnloadWindow w;
    // Still shown after the answers: end the run, so that the test fails instead of waiting.
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Ok}, [&] { host.callModel([] { throw ui::ProgramEnd{9}; }); });
    // The OK button closes the window, whose unload then throws. Two texts are one report, so the
    // failure must be reported once and the closing still completed.
    ClickModal("swok");
    host.showModal(w);
    EXPECT_EQ(answers.texts.size(), 2);
    EXPECT_FALSE(w.isOpen());
}

QWidget* ShownWindow(const char* name) {
    // Visibility matters as well as the name: all tests share one QApplication, and a closed
    // window's widget can still be among the top-level ones. In the next test two windows are
    // called ControlSampler, the first of them already hidden.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    }
    return nullptr;
}

TEST(QtHostMain, MainWindowRunsUntilItClosesAndPassesErrorsOn) {
    qtfront::QtHost host;
    ControlSampler main(true, SamplerFolder());
    host.open(main);
    auto* shown = qobject_cast<QMainWindow*>(ShownWindow("ControlSampler"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->menuBar()->objectName(), "menubar");
    // Quits through the model's menu item, queued so that it fires once exec() is running.
    QTimer::singleShot(0, [&] { main.menuquit.click(); });
    EXPECT_EQ(host.exec(), 0);
    EXPECT_FALSE(shown->isVisible());

    ControlSampler failing(true, SamplerFolder());
    failing.swapply.onClick = [] { throw ui::ProgramEnd{2}; };
    host.open(failing);
    QTimer::singleShot(0, [] { ShownWindow("ControlSampler")->findChild<QPushButton*>("swapply")->click(); });
    EXPECT_THROW(host.exec(), ui::ProgramEnd);
    failing.close();
}

TEST(QtHostMain, ScreenshotRunWritesThePictureOrSaysWhyNot) {
    const auto folder = std::filesystem::path(qttest::ProcessFolder("screenshot-run"));
    // A plain file where the second case needs a folder: nothing can be created below it, whatever
    // rights the user has, so writing the picture has to fail.
    std::ofstream(folder / "file") << "not a folder";
    struct Case {
        std::string path;
        int status;
        std::string report;
    };
    const Case cases[] = {
        {(folder / "main.png").string(), 0, ""},
        {(folder / "file" / "main.png").string(), 1,
         (folder / "file" / "main.png").string() + ": cannot write the picture there\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        qtfront::QtHost host;
        ControlSampler main(true, SamplerFolder());
        std::ostringstream err;
        EXPECT_EQ(qtfront::RunForScreenshot(host, main, c.path, err), c.status);
        EXPECT_EQ(err.str(), c.report);
        EXPECT_EQ(std::filesystem::exists(c.path), c.status == 0);
        EXPECT_FALSE(main.isOpen());
    }
}

// Answers the message box that opens next and reports what it showed.
struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

Answer Respond(qtfront::QtHost& host, const ui::Message& message, QMessageBox::StandardButton press, Shown& shown) {
    WhenModal([&shown, press](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        // Copied before the click, which ends the box; the caller looks at the values after the
        // box has gone.
        shown = {box->windowTitle(), box->text(), box->icon()};
        box->button(press)->click();
    });
    return host.message(message.text, message.title, message.icon, message.buttons);
}

TEST(QtHostMessages, MessageBoxShowsTitleTextIconAndButtons) {
    struct Case {
        ui::Icon icon;
        QMessageBox::Icon shown;
        ui::Buttons buttons;
        QMessageBox::StandardButton press;
        Answer answer;
    };
    const Case cases[] = {
        {ui::Icon::Exclamation, QMessageBox::Warning, ui::Buttons::OK, QMessageBox::Ok, Answer::OK},
        {ui::Icon::Information, QMessageBox::Information, ui::Buttons::OKCancel, QMessageBox::Cancel, Answer::Cancel},
        {ui::Icon::Question, QMessageBox::Question, ui::Buttons::YesNo, QMessageBox::Yes, Answer::Yes},
        {ui::Icon::Stop, QMessageBox::Critical, ui::Buttons::YesNo, QMessageBox::No, Answer::No},
    };
    qtfront::QtHost host;
    for (const Case& c : cases) {
        Shown shown;
        const Answer answer = Respond(host, {"一行目\r\n二行目", "TOVからの報告", c.icon, c.buttons}, c.press, shown);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shown.title, "TOVからの報告");
        EXPECT_EQ(shown.text, "一行目\n二行目");
        EXPECT_EQ(shown.icon, c.shown);
    }
}

TEST(QtHostMessages, EveryLineBreakOfAMessageIsDrawn) {
    qtfront::QtHost host;
    // The \r\n pair has to become one break. Replacing its two characters separately would give an
    // empty line between the two lines.
    for (const char* text : {"一行目\r\n二行目", "一行目\r二行目", "一行目\n二行目"}) {
        Shown shown;
        Respond(host, {text, "TOVからの通告", ui::Icon::Question, ui::Buttons::YesNo}, QMessageBox::No, shown);
        EXPECT_EQ(shown.text, "一行目\n二行目") << text;
    }
}

TEST(QtHostMessages, InputBoxReturnsTheTextOrNothingOnCancel) {
    qtfront::QtHost host;
    WhenModal([](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "名前を\n入力:");
        EXPECT_EQ(dialog->textValue(), "既定");
        dialog->setTextValue("山田");
        dialog->accept();
    });
    EXPECT_EQ(host.inputBox("名前を\r入力:", "入力", "既定"), std::optional<std::string>("山田"));
    // Cancelling yields nullopt, not an empty string, although the box's default text is empty
    // here; a caller can tell the two apart.
    WhenModal([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    EXPECT_EQ(host.inputBox("名前:", "入力", ""), std::nullopt);
}

// With no one to answer, nothing waits: what would is written out and the run ends.
TEST(QtHostUnattended, MessagesInputBoxesAndWindowsEndTheRunWithoutWaiting) {
    // Declared before the host, which goes on writing to it after neverWait(), so that it is
    // destroyed after the host.
    std::ostringstream report;
    qtfront::QtHost host;
    host.neverWait(report);
    // Should something wait after all, the next turn of the loop closes it and the expectation fails.
    auto closeAnyModal = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    };
    // Returns the exit code of the ProgramEnd that the action throws, or -1 when the action simply
    // returns, which fails the comparison with 2.
    auto exitCode = [&](const std::function<void()>& action) {
        closeAnyModal();
        try {
            action();
        } catch (const ui::ProgramEnd& end) {
            return end.exitCode;
        }
        return -1;
    };
    EXPECT_EQ(exitCode([&] { host.message("一行目\r二行目", "TOVからの報告", ui::Icon::Information); }), 2);
    EXPECT_EQ(exitCode([&] { host.inputBox("名前:", "入力", ""); }), 2);
    AskWindow w;
    EXPECT_EQ(exitCode([&] { host.showModal(w); }), 2);
    EXPECT_FALSE(w.isOpen());
    // The three reports in the order of the calls, each with its title and text; for a window
    // these are its name and caption. The lone \r of the message is written as a line break here
    // too.
    EXPECT_EQ(report.str(),
              "TOVからの報告: 一行目\n二行目\n(no one to answer: the program ends)\n"
              "入力: 名前:\n(no one to answer: the program ends)\n"
              "frmask: 「確認」\n(no one to answer: the program ends)\n");
}

TEST(QtHostHelp, ViewerShowsTopicsAndSaysWhatIsMissing) {
    const auto path = std::filesystem::path(qttest::ProcessFolder("help")) / "quillbay-qt-help.hlp";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the host reads it. Binary mode keeps the \r\n as written.
    std::ofstream(path, std::ios::binary) << "@index\r\nIndex text\r\n@topic 5 Alpha\r\nfirst line\r\nsecond line\r\n";
    qtfront::QtHost host;
    host.setHelpFile(path.string());
    host.showHelp(5);
    QWidget* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "helpviewer") viewer = w;
    }
    ASSERT_NE(viewer, nullptr);
    // Fetched once and used for the later calls as well: the viewer stays the same and only its
    // text changes.
    auto* text = viewer->findChild<QPlainTextEdit*>("helptext");
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(text->toPlainText(), "first line\nsecond line");

    host.showHelpIndex();
    EXPECT_EQ(text->toPlainText(), "Index text");
    // Neither an unknown topic nor a file that is not there raises an error; the viewer's text
    // names the number or the file instead.
    host.showHelp(99);
    EXPECT_TRUE(text->toPlainText().contains("99"));
    host.setHelpFile((path.parent_path() / "quillbay-no-such.hlp").string());
    host.showHelp(5);
    EXPECT_TRUE(text->toPlainText().contains("quillbay-no-such.hlp"));

    host.closeHelp();
    EXPECT_FALSE(viewer->isVisible());
    std::filesystem::remove(path);
}

TEST(QtHostHelp, ViewerListsTopicsInOrderAlignedAndWithoutMarkup) {
    const auto path = std::filesystem::path(qttest::ProcessFolder("help")) / "quillbay-qt-help-order.hlp";
    // Topic 19000 stands first in the file and would also sort first as text, so only ordering by
    // number puts 3000 before it.
    common::WriteLines(path.string(), {"@topic 19000 後(&B)", "@topic 3000 前", "「設定(&C)」を開く、A&&B"});
    qtfront::QtHost host;
    host.setHelpFile(path.string());
    host.showHelp(3000);
    QWidget* viewer = ShownWindow("helpviewer");
    ASSERT_NE(viewer, nullptr);
    auto* list = viewer->findChild<QListWidget*>("helptopics");
    ASSERT_EQ(list->count(), 3);
    // The index has the first row even though this file has no @index section, hence three rows
    // for two topics.
    EXPECT_EQ(list->item(0)->text(), "索引");
    // Numbers are filled up to the width of the longest so that titles line up: 3000 gets three
    // spaces, 19000 gets two.
    EXPECT_EQ(list->item(1)->text(), "3000   前");
    EXPECT_EQ(list->item(2)->text(), "19000  後(B)");
    // A single & marks an access key and is dropped, while && stands for one & that is shown.
    EXPECT_EQ(viewer->findChild<QPlainTextEdit*>("helptext")->toPlainText(), "「設定(C)」を開く、A&B");
    host.closeHelp();
    std::filesystem::remove(path);
}

TEST(QtHostHelp, ShippedHelpFileOpensAtItsFirstTopic) {
    qtfront::QtHost host;
    host.setHelpFile(QUILLBAY_RELEASE_DIR "/quillbay.hlp");
    host.showHelp(3000);
    QWidget* viewer = ShownWindow("helpviewer");
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->findChild<QPlainTextEdit*>("helptext")->toPlainText().isEmpty());
    EXPECT_THAT(qtfront::LayoutProblems(viewer), testing::IsEmpty());
    EXPECT_TRUE(qtfront::SaveScreenshot(viewer, QUILLBAY_BUILD_DIR "/screenshots/HelpViewer.png"));
    host.closeHelp();
}

// No title of the shipped help file is cut short in the topic list.
TEST(QtHostHelp, EveryTopicTitleFitsTheList) {
    qtfront::QtHost host;
    host.setHelpFile(QUILLBAY_RELEASE_DIR "/quillbay.hlp");
    host.showHelp(3000);
    QWidget* viewer = ShownWindow("helpviewer");
    ASSERT_NE(viewer, nullptr);
    // Lets the pending layout finish, as the item positions are measured next.
    QCoreApplication::processEvents();
    auto* list = viewer->findChild<QListWidget*>("helptopics");
    // Without a topic below the index row the loop would prove nothing about titles.
    ASSERT_GT(list->count(), 1);
    for (int i = 0; i < list->count(); ++i) {
        // The rectangle is in viewport coordinates, so its left edge plus the text's width is
        // where the title ends. The viewport's width leaves out a vertical scroll bar that takes
        // up room.
        const QRect item = list->visualItemRect(list->item(i));
        const int needed = list->fontMetrics().horizontalAdvance(list->item(i)->text());
        EXPECT_LE(item.left() + needed, list->viewport()->width()) << list->item(i)->text().toStdString();
    }
    host.closeHelp();
}

TEST(QtHost, BusyPointerScreenAndFonts) {
    qtfront::QtHost host;
    {
        // The wait cursor lasts as long as this object: it is set on construction and taken back
        // at the end of the block.
        ui::BusyPointer busy(host);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    host.setBusy(false);  // unbalanced: nothing to restore
    EXPECT_GT(host.screenSize().width, 0);
    const auto fonts = host.fonts();
    // The font has to be installed where the test runs; it must be offered in the list and also be
    // the application's own.
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "IPAGothic"), fonts.end());
    EXPECT_EQ(QApplication::font().family(), "IPAGothic");
}

}  // namespace
}  // namespace qttest
