// The view and the window model stay in step: what the model sets shows in the
// widgets, and what the user does in the widgets reaches the model and raises
// its events.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include "ControlSampler.h"
#include "common/Cp932.h"
#include "QtTestHelpers.h"
#include "SampleApp.h"
#include "app/FilePicker.h"
#include "patrol/CalendarWindow.h"
#include "qt/PictureButtonWidget.h"
#include "qt/QtHost.h"

namespace qttest {
namespace {

using namespace gallery;

// The sampler is loaded into the host before build, and events are processed after show so the
// widgets are realised before a test looks at them. The host is declared ahead of the sampler, so
// the sampler is destroyed first. The destructor body closes the sampler while both members are
// still alive.
class ViewSync : public testing::Test {
protected:
    ViewSync() {
        sampler.load(host);
        widget = host.build(sampler);
        widget->show();
        QCoreApplication::processEvents();
    }
    ~ViewSync() override { sampler.close(); }

    // Looks a widget up by object name and by type, so a right name on a wrong widget class also
    // counts as missing. ADD_FAILURE is used because a fatal gtest assertion cannot stand in a
    // function that returns a value.
    template <class W>
    W* find(const char* name) {
        W* found = widget->findChild<W*>(QString::fromLatin1(name));
        if (!found) ADD_FAILURE() << "no widget " << name;
        return found;
    }

    qtfront::QtHost host;
    ControlSampler sampler{false, SamplerFolder()};
    QWidget* widget = nullptr;
};

TEST_F(ViewSync, TextBoxFollowsTheModelAndTypingReachesIt) {
    auto* line = find<QLineEdit>("txtid");
    sampler.txtid.setText("MXB05678");
    EXPECT_EQ(line->text(), "MXB05678");
    // "MXB05678" is exactly eight characters long, so it fills the field without being cut.
    EXPECT_EQ(line->maxLength(), 8);
    EXPECT_EQ(find<QLineEdit>("txtpw")->echoMode(), QLineEdit::Password);

    sampler.txtid.setText("");
    int changes = 0;
    sampler.txtid.onChange = [&] { ++changes; };
    // The handler is attached after the text is emptied, so that change is not counted. Typing
    // "ab" raises one change per character, which makes 2.
    Type(line, "ab");
    EXPECT_EQ(sampler.txtid.text(), "ab");
    EXPECT_EQ(changes, 2);
}

TEST_F(ViewSync, MultiLineTextKeepsCrLfInTheModelAndUsesTheDisplayFont) {
    auto* area = find<QPlainTextEdit>("txtmsg");
    std::string family = "IPAMincho";
    double size = 12;
    // The font name and size go in by address, so they are named locals that last to the end of
    // the test. The widgets were already built by the fixture, so the new font has to reach an
    // existing text area.
    host.setWindowSettings(ui::WindowSettings{nullptr, nullptr, nullptr, &family, &size});
    sampler.txtmsg.setText("一行目\r\n二行目");
    EXPECT_EQ(area->toPlainText(), "一行目\n二行目");
    EXPECT_EQ(area->font().family(), "IPAMincho");
    EXPECT_EQ(area->font().pointSize(), 12);

    area->moveCursor(QTextCursor::End);
    // Qt's text area separates lines with a bare \n while the model keeps \r\n. The view therefore
    // converts both ways, and the \n inserted here must come back as \r\n without doubling the \r
    // of the first break.
    area->insertPlainText("\n三行目");
    EXPECT_EQ(sampler.txtmsg.text(), "一行目\r\n二行目\r\n三行目");
}

TEST_F(ViewSync, TextShowsTheCharactersWrittenAndAnEditKeepsTheirCodes) {
    auto* area = find<QPlainTextEdit>("txtmsg");
    // 髙橋 with 髙 as 0xEEE0, and a byte that is no CP932.
    const std::string read = common::DecodeCp932("\xEE\xE0\x8B\xB4\r\n\x80");
    // CP932 has two codes for 髙, 0xEEE0 and 0xFBFC, so plain Unicode text would lose which one was
    // read. The decoded string has to carry that choice, and the stray byte 0x80 as well, while
    // the widget shows 髙 and U+FFFD.
    sampler.txtmsg.setText(read);
    EXPECT_EQ(area->toPlainText(), QString::fromUtf8("髙橋\n\uFFFD"));
    area->moveCursor(QTextCursor::End);
    area->insertPlainText("!");
    // Appending one character in the widget must not make the model take over the displayed text
    // wholesale, or 0x80 would come back as a replacement character. In the literal, the hex
    // escape \x80 ends at the exclamation mark because that is not a hex digit; a letter from a to
    // f there would be read as part of the escape.
    EXPECT_EQ(common::EncodeCp932(sampler.txtmsg.text()), "\xEE\xE0\x8B\xB4\r\n\x80!") << "written back as read";
    sampler.lstforum.setItems({common::DecodeCp932("\xEE\xE0\x8B\xB4\x80")});
    EXPECT_EQ(find<QListWidget>("lstforum")->item(0)->text(), QString::fromUtf8("髙橋\uFFFD"));
}

TEST_F(ViewSync, ListBoxSwitchesToTheDisplayFont) {
    auto* list = find<QListWidget>("lstforum");
    std::string family = "IPAMincho";
    double size = 12;
    host.setWindowSettings(ui::WindowSettings{nullptr, nullptr, nullptr, &family, &size});
    sampler.lstforum.setMessageFont(true);
    EXPECT_EQ(list->font().family(), "IPAMincho");
    EXPECT_EQ(list->font().pointSize(), 12);
    // Turning the message font off goes back to the application's font, not to the one given in
    // the window settings.
    sampler.lstforum.setMessageFont(false);
    EXPECT_EQ(list->font(), QApplication::font());
}

TEST_F(ViewSync, KeyPressMaySwallowOrReplaceTypedCharacters) {
    sampler.txtid.setText("");
    // The handler gets the key by reference and its value afterwards decides what is entered: 0
    // drops the key, another value replaces it. For "axb", 'a' (97) becomes 97 - 32 = 65, 'A'; 'x'
    // becomes 0 and vanishes; 'b' becomes 'B'.
    sampler.txtid.onKeyPress = [](int& key) {
        if (key == 'x')
            key = 0;
        else if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
    };
    Type(find<QLineEdit>("txtid"), "axb");
    EXPECT_EQ(sampler.txtid.text(), "AB");
}

TEST_F(ViewSync, GridShowsItsHeaderAndRowsAndMirrorsTheSelectedRow) {
    auto* table = find<QTableWidget>("grdtitle");
    ASSERT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "タイトル");
    EXPECT_TRUE(table->horizontalHeader()->isVisible());
    // The header is not counted as a row, so row 2 below is the third data row.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(2, 2)->text(), "ログの整理はどうしていますか");
    const int charWidth = table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // A width of 9 characters becomes nine times the width of the digit 0 plus 12 pixels. With a
    // digit 7 pixels wide that is 9 * 7 + 12 = 75.
    EXPECT_EQ(table->columnWidth(1), 9 * charWidth + 12) << "widths are given in characters";

    // The start value -2 is neither a row nor Qt's usual -1 for no row, so a handler that does not
    // run cannot pass for one that does.
    int clickedRow = -2;
    sampler.grdtitle.onClick = [&] { clickedRow = sampler.grdtitle.selectedRow(); };
    // Item views take mouse events on their viewport, and visualRect answers in viewport
    // coordinates, so the click goes there and not to the table itself.
    Click(table->viewport(), table->visualRect(table->model()->index(2, 1)).center());
    EXPECT_EQ(clickedRow, 2);
    // selectedRows lists a row when every column in it is selected. Getting one row after a click
    // on a single cell shows that the whole row was taken.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 4 - 3);

    sampler.grdtitle.setSelectedRow(0);
    ASSERT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(table->selectionModel()->selectedRows().front().row(), 0);

    int doubleClickedRow = -2;
    sampler.grdtitle.onDoubleClick = [&] { doubleClickedRow = sampler.grdtitle.selectedRow(); };
    // Emitting the signal does not move Qt's own selection, which is still on row 0. The model can
    // reach row 3 only through the signal's argument, and it must be set before onDoubleClick
    // runs, since the handler reads it.
    emit table->cellDoubleClicked(3, 0);
    EXPECT_EQ(doubleClickedRow, 3);
}

// A calendar chooses single days, not weeks.
TEST(CalendarView, CellsAreChosenOneByOne) {
    qtfront::QtHost host;
    patrol::CalendarWindow calendar(SampleApp(), {1997, 4, 15});
    calendar.load(host);
    QWidget* widget = host.build(calendar);
    widget->show();
    QCoreApplication::processEvents();
    auto* table = widget->findChild<QTableWidget*>(QStringLiteral("grdcal"));
    ASSERT_NE(table, nullptr);
    // 1 April 1997 was a Tuesday, so with Sunday in column 0 the first row holds the 1st to the
    // 5th, the next the 6th to the 12th, and the 15th falls in row 2, column 2.
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(table->currentColumn(), 2);
    EXPECT_EQ(table->selectedItems().size(), 1);

    Click(table->viewport(), table->visualRect(table->model()->index(3, 5)).center());
    EXPECT_EQ(calendar.grdcal.selectedColumn(), 5);
    // The click left the selection on row 3, column 5, which is the 25th. The signal names row 1,
    // column 0, the Sunday of the second week, so the chosen date has to follow the signal's cell.
    emit table->cellDoubleClicked(1, 0);
    EXPECT_EQ(calendar.chosen(), (common::Date{1997, 4, 6}));
}

TEST_F(ViewSync, MenuBarMirrorsItemsAndRunsThem) {
    auto* bar = find<QMenuBar>("menubar");
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0]->text(), "ファイル(&F)");

    auto* open = find<QAction>("menuopen");
    EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    int opened = 0;
    sampler.menuopen.onClick = [&] { ++opened; };
    // Triggering the action and pressing its shortcut must each raise the model's event once,
    // which gives the count of 2.
    open->trigger();
    CtrlKey(widget, Qt::Key_O);
    EXPECT_EQ(opened, 2);

    auto* save = find<QAction>("menusave");
    int saved = 0;
    sampler.menusave.onClick = [&] { ++saved; };
    EXPECT_FALSE(save->isEnabled());
    CtrlKey(widget, Qt::Key_S);
    EXPECT_EQ(saved, 0) << "a disabled item's shortcut does nothing";
    sampler.menusave.setEnabled(true);
    EXPECT_TRUE(save->isEnabled());
    CtrlKey(widget, Qt::Key_S);
    EXPECT_EQ(saved, 1);

    auto* tool = find<QAction>("menutool");
    EXPECT_TRUE(tool->isChecked());
    // Triggering a checkable QAction flips its check mark by itself. The view has to put back the
    // model's state, which changes here through setChecked alone.
    tool->trigger();
    EXPECT_TRUE(tool->isChecked()) << "the check mark is the model's, not Qt's toggle";
    sampler.menutool.setChecked(false);
    EXPECT_FALSE(tool->isChecked());

    auto* sort = find<QAction>("menusort");
    EXPECT_TRUE(sort->isEnabled());
    // The submenu has no enabled state set in this test; it follows its items. It goes grey when
    // both are disabled and comes back as soon as one is enabled, although the other stays
    // disabled.
    sampler.menubydate.setEnabled(false);
    sampler.menubyauthor.setEnabled(false);
    EXPECT_FALSE(sort->isEnabled()) << "a submenu whose items are all disabled";
    sampler.menubyauthor.setEnabled(true);
    EXPECT_TRUE(sort->isEnabled());
}

TEST_F(ViewSync, OptionAndCheckButtonsMirrorTheModel) {
    auto* o2400 = find<QRadioButton>("opt2400bps");
    auto* o9600 = find<QRadioButton>("opt9600bps");
    EXPECT_TRUE(o9600->isChecked());
    o2400->click();
    EXPECT_TRUE(sampler.opt2400bps.value());
    EXPECT_FALSE(sampler.opt9600bps.value());
    EXPECT_FALSE(o9600->isChecked());
    o2400->click();
    EXPECT_TRUE(o2400->isChecked()) << "clicking the chosen option keeps it chosen";

    auto* save = find<QCheckBox>("chksave");
    // The box starts ticked, so this click unticks it; the model then ticks it again from its
    // side.
    save->click();
    EXPECT_FALSE(sampler.chksave.checked());
    sampler.chksave.setChecked(true);
    EXPECT_TRUE(save->isChecked());
}

TEST_F(ViewSync, ListAndComboSelectionsGoBothWays) {
    auto* forums = find<QListWidget>("lstforum");
    EXPECT_TRUE(forums->item(2)->isSelected());
    sampler.lstforum.setSelected(3, true);
    EXPECT_TRUE(forums->item(3)->isSelected());
    int clicks = 0;
    sampler.lstforum.onClick = [&] { ++clicks; };
    // Qt reports a selection change only when an item's state really changes, so the item has to
    // be selected beforehand. The earlier setSelected call on the model came before the handler
    // was attached and does not count.
    forums->item(0)->setSelected(false);
    EXPECT_FALSE(sampler.lstforum.selected(0));
    EXPECT_EQ(clicks, 1);

    auto* fonts = find<QComboBox>("cmbfont");
    sampler.cmbfont.setListIndex(2);
    EXPECT_EQ(fonts->currentIndex(), 2);
    // Qt sends activated for a choice made by the user, not for setCurrentIndex. Emitting it
    // leaves the widget's own index at 2, so the model's 1 must come from the argument.
    emit fonts->activated(1);
    EXPECT_EQ(sampler.cmbfont.listIndex(), 1);
    EXPECT_EQ(sampler.cmbfont.text(), "IPAPGothic");

    auto* phone = find<QComboBox>("cmbtel");
    ASSERT_TRUE(phone->isEditable());
    EXPECT_EQ(phone->currentText(), "03-1234-5678");
    phone->lineEdit()->clear();
    Type(phone->lineEdit(), "0120");
    EXPECT_EQ(sampler.cmbtel.text(), "0120");
    EXPECT_EQ(phone->count(), 2) << "typed text does not become an item";
}

TEST_F(ViewSync, SliderAndTimerFollowTheModel) {
    auto* slider = find<QSlider>("sldsize");
    EXPECT_EQ(slider->minimum(), 8);
    EXPECT_EQ(slider->maximum(), 16);
    // A slider's setValue emits valueChanged just as dragging does, so it stands in for the user
    // here; the call on the model below tests the other direction.
    slider->setValue(14);
    EXPECT_EQ(sampler.sldsize.value(), 14);
    EXPECT_EQ(find<QLabel>("lblsizeval")->text(), "14 pt") << "the model's change event ran";
    sampler.sldsize.setValue(9);
    EXPECT_EQ(slider->value(), 9);

    auto* timer = find<QTimer>("timclock");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    sampler.timclock.setEnabled(false);
    EXPECT_FALSE(timer->isActive());
    // The interval is changed while the timer is off, and switching it on must use the new 250
    // milliseconds, not the earlier 1000.
    sampler.timclock.setInterval(250);
    sampler.timclock.setEnabled(true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 250);
}

TEST_F(ViewSync, CommonPropertiesFollowTheModel) {
    // The names cover several kinds of control, among them a frame and a picture. Each one is made
    // enabled and visible again before the next, so that one control's state cannot affect the
    // checks of another.
    for (const char* name : {"swapply", "txtid", "lstforum", "grdtitle", "frmuser", "Image2"}) {
        SCOPED_TRACE(name);
        ui::Control& control = *sampler.find(name);
        QWidget* shown = find<QWidget>(name);
        control.setEnabled(false);
        EXPECT_FALSE(shown->isEnabled());
        control.setEnabled(true);
        EXPECT_TRUE(shown->isEnabled());
        control.setToolTip("説明の一行");
        EXPECT_EQ(shown->toolTip(), "説明の一行");
        control.setVisible(false);
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also be
        // false because of a hidden parent.
        EXPECT_TRUE(shown->isHidden());
        control.setVisible(true);
        EXPECT_FALSE(shown->isHidden());
    }
    sampler.swapply.setCaption("反映(&R)");
    EXPECT_EQ(find<QPushButton>("swapply")->text(), "反映(&R)");
    EXPECT_TRUE(find<QPushButton>("swok")->isDefault());
    EXPECT_EQ(find<QLabel>("lblid")->buddy(), find<QWidget>("txtid")) << "a label's mnemonic focuses its field";
}

TEST_F(ViewSync, PictureButtonsReportTheMouseAndShowThePressedState) {
    auto* image = find<qtfront::PictureButtonWidget>("Image3");
    int clicks = 0;
    sampler.Image3.onClick = [&] { ++clicks; };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), image->mapToGlobal(QPointF(5, 5)));
    // The event is delivered directly, so the test does not depend on where the real pointer is.
    // sendEvent returns after the handlers have run, so the status text can be read at once.
    QCoreApplication::sendEvent(image, &enter);
    EXPECT_EQ(find<QLabel>("lblstatus")->text(), "未読のログを参照します");

    Mouse(image, QEvent::MouseButtonPress, QPoint(10, 10));
    EXPECT_TRUE(image->pressed()) << "the window's mouse-down handler pressed it";
    Mouse(image, QEvent::MouseButtonRelease, QPoint(10, 10));
    EXPECT_FALSE(image->pressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ViewSync, DisabledPictureButtonsAreFlatAndGrey) {
    auto* image = find<qtfront::PictureButtonWidget>("Image3");
    // Whether the frame is raised (a white corner) and whether any pixel has a colour.
    auto look = [&] {
        const QImage drawn = image->grab().toImage();
        bool coloured = false;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                // The gap between a pixel's largest and smallest channel measures its colour. A
                // gap of up to 8 still passes as grey: (200, 195, 193) differs by 7 and is grey,
                // (200, 190, 180) differs by 20 and is coloured.
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 8)
                    coloured = true;
            }
        }
        return std::pair{drawn.pixelColor(0, 0) == QColor(Qt::white), coloured};
    };
    EXPECT_EQ(look(), std::pair(true, true)) << "enabled: raised, in colour";
    sampler.Image3.setEnabled(false);
    EXPECT_FALSE(image->isEnabled());
    EXPECT_EQ(look(), std::pair(false, false)) << "disabled: flat, grey";
}

TEST_F(ViewSync, FileControlsListTheFolderAndOpenSubfolders) {
    auto* dirs = find<QListWidget>("Dirsel");
    // The four entries are the parent ".." and three subfolders.
    ASSERT_EQ(dirs->count(), 4);
    EXPECT_EQ(dirs->item(0)->text(), "..");
    EXPECT_EQ(dirs->item(1)->text(), "ダウンロード");
    auto* files = find<QListWidget>("Filesel");
    ASSERT_EQ(files->count(), 3) << "only the *.log files";
    files->setCurrentRow(1);
    EXPECT_EQ(sampler.Filesel.fileName(), "0413.log");

    const std::string folder = sampler.Dirsel.path();
    emit dirs->itemDoubleClicked(dirs->item(1));
    EXPECT_EQ(sampler.Dirsel.path(), folder + "/ダウンロード");
    EXPECT_EQ(dirs->count(), 1);
    // Opening a folder refills the list, so the item is fetched anew here and not kept from
    // before. The subfolder has no folders of its own, which leaves ".." as item 0.
    emit dirs->itemDoubleClicked(dirs->item(0));
    EXPECT_EQ(sampler.Dirsel.path(), folder);

    auto* drives = find<QComboBox>("DRIVESEL");
    EXPECT_EQ(drives->itemText(0), "/");
    EXPECT_EQ(drives->currentText(), QString::fromStdString(sampler.DRIVESEL.drive()));
}

TEST(FileListView, SeveralFilesAreSelectedBothWays) {
    qtfront::QtHost host;
    app::FilePicker picker(SampleApp(), SamplerFolder(), {"*.log", "*.*"});
    picker.load(host);
    QWidget* widget = host.build(picker);
    widget->show();
    auto* files = widget->findChild<QListWidget*>("Filesel");
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The Select flag adds the row to the selection, where a plain setCurrentRow would replace it.
    files->setCurrentRow(2, QItemSelectionModel::Select);
    files->setCurrentRow(0, QItemSelectionModel::Select);
    // The rows were picked in the order 2, 0, yet the names come back in list order; the name
    // field instead follows the last pick, row 0.
    EXPECT_EQ(picker.Filesel.selectedFiles(), (std::vector<std::string>{"0412.log", "0414.log"}));
    EXPECT_EQ(picker.filename.text(), "0412.log") << "the file clicked last";
    picker.Filesel.setSelected(1, true);
    EXPECT_TRUE(files->item(1)->isSelected());

    emit files->itemDoubleClicked(files->item(1));
    EXPECT_FALSE(picker.isOpen());
    // The double click confirms the whole selection, including row 1 that the model added, and not
    // just the file under the pointer.
    EXPECT_EQ(picker.chosenFiles().size(), 3u);
}

}  // namespace
}  // namespace qttest
