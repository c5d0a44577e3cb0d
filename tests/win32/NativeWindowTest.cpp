// The Win32 front end keeps model and native controls in step both ways, and
// draws message text in the display font of the settings.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/HelpFile.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/Window.h"
#include "win32/Win32Check.h"
#include "win32/Win32Host.h"
#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32test {
namespace {

// One window with a control of each kind the tests need. Only txtbody uses the message font, which
// lets the font test compare it with txtname.
class Sample : public ui::Window {
public:
    Sample() : ui::Window("sample", "見本") {
        txtbody.setMultiLine(true);
        txtbody.setMessageFont(true);
        cmbkind.setItems({"全て", "未読"});
        setLayout(ui::Column({lblname, txtname, txtbody, chkall, cmbkind, grdlist, ui::ButtonRow({swok})}));
    }

    ui::Label lblname{*this, "lblname", "名前(&N)"};
    ui::TextBox txtname{*this, "txtname"};
    ui::TextBox txtbody{*this, "txtbody"};
    ui::CheckBox chkall{*this, "chkall", "全て(&A)"};
    ui::ComboBox cmbkind{*this, "cmbkind"};
    ui::Grid grdlist{*this, "grdlist"};
    ui::Button swok{*this, "swok", "OK"};
};

// The length leaves out the closing null, which GetWindowTextW writes all the same. For three
// characters the buffer holds four and is then cut back to three.
std::wstring TextOf(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(text.size() - 1);
    return text;
}

class NativeWindowTest : public testing::Test {
protected:
    // The window is loaded before its native view is built from it. The host keeps the view, so
    // the pointer is good only while host lives.
    void SetUp() override {
        window.load(host);
        view = &host.build(window);
    }
    void TearDown() override { window.close(); }

    // Finds the native control by the address of its model, not by name; nullptr if the view has
    // none for it.
    HWND native(const ui::Control& control) const {
        for (const auto& c : view->controls()) {
            if (&c->control() == &control) return c->hwnd();
        }
        return nullptr;
    }

    win32front::Win32Host host;
    Sample window;
    win32front::NativeWindow* view = nullptr;
};

TEST_F(NativeWindowTest, ShowsWhatTheModelHoldsAndHandsBackWhatIsTyped) {
    window.txtname.setText("ひろし");
    EXPECT_EQ(TextOf(native(window.txtname)), L"ひろし");
    // A single-line edit control notifies its parent of text set this way just as of typing, so
    // this stands for the user's input.
    SetWindowTextW(native(window.txtname), L"たろう");
    EXPECT_EQ(window.txtname.text(), "たろう");

    // Multi-line text keeps CR LF in the model; a lone LF is shown as a line end.
    window.txtbody.setText("一行目\n二行目");
    // An edit control breaks lines only at CR LF, so the lone LF must have been widened on its way
    // to the screen.
    EXPECT_EQ(TextOf(native(window.txtbody)), L"一行目\r\n二行目");
}

TEST_F(NativeWindowTest, ClicksAndChoicesReachTheModel) {
    int clicks = 0;
    window.swok.onClick = [&] { ++clicks; };
    // BM_CLICK presses and releases the button, so the parent gets the same notice as from the
    // mouse.
    SendMessageW(native(window.swok), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);

    SendMessageW(native(window.chkall), BM_CLICK, 0, 0);
    EXPECT_TRUE(window.chkall.checked());
    EXPECT_EQ(SendMessageW(native(window.chkall), BM_GETCHECK, 0, 0), BST_CHECKED);

    // The other direction: the model chooses, and the native list must follow.
    window.cmbkind.setListIndex(1);
    EXPECT_EQ(SendMessageW(native(window.cmbkind), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(TextOf(native(window.cmbkind)), L"未読");
}

// A caption that grows after the window was laid out takes the room it needs.
TEST_F(NativeWindowTest, ALongerCaptionMakesRoomForItself) {
    window.lblname.setCaption("名前(&N) と、あとから長くなった説明の文がここに続きます。まだ続きます。");
    EXPECT_TRUE(win32front::NativeLayoutProblems(*view).empty());
    // Hiding and showing the box again must leave a layout that still has no overlap or cut-off
    // text.
    window.chkall.setVisible(false);
    window.chkall.setVisible(true);
    EXPECT_TRUE(win32front::NativeLayoutProblems(*view).empty());
}

TEST_F(NativeWindowTest, TheGridIsAReportListOfTheModelsRows) {
    window.grdlist.setHeader({"日付", "題名"});
    window.grdlist.setRows({{"04/14", "モデム"}, {"04/15", "巡回"}});
    window.grdlist.setSelectedRow(1);
    HWND list = native(window.grdlist);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
    wchar_t cell[64] = {};
    LVITEMW item{};
    // Column 1 of row 1, both counted from 0. The row travels in the message's first parameter,
    // the column in the structure.
    item.iSubItem = 1;
    item.pszText = cell;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(cell, L"巡回");
    // The search starts after the given row, so -1 includes row 0. Row 1 is the one chosen in the
    // model.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
}

// Reads the font the control was given. GetObjectW returns it as requested, not the face the
// system may substitute when drawing. The height is handed out only if asked for.
std::wstring FaceOf(HWND hwnd, LONG* height = nullptr) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    if (height) *height = font.lfHeight;
    return font.lfFaceName;
}

TEST(NativeFonts, MessageTextTakesTheDisplayFontOtherTextTheSystemsUiFont) {
    NONCLIENTMETRICSW metrics{};
    // The system call checks this size and fails if it is not set.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));

    std::string fonttype = "IPAGothic";
    double fontsize = 15;
    win32front::Win32Host host;
    ui::WindowSettings settings;
    // The settings hold pointers, so changing the two variables later is enough to change what the
    // host reads.
    settings.fonttype = &fonttype;
    settings.fontsize = &fontsize;
    host.setWindowSettings(settings);
    Sample window;
    window.load(host);
    win32front::NativeWindow& view = host.build(window);
    HWND body = nullptr, name = nullptr;
    for (const auto& c : view.controls()) {
        if (&c->control() == &window.txtbody) body = c->hwnd();
        if (&c->control() == &window.txtname) name = c->hwnd();
    }
    LONG height = 0;
    EXPECT_EQ(FaceOf(body, &height), L"IPAGothic");
    HDC screen = GetDC(nullptr);
    // A negative height means the height of the characters without extra leading. 15 points at 96
    // dots per inch give -20.
    EXPECT_EQ(height, -MulDiv(15, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(FaceOf(name), metrics.lfMessageFont.lfFaceName);

    // "system" is the system's own font.
    fonttype = "system";
    fontsize = 0;
    // Setting the text makes the front end look at the font settings again; without it the control
    // would still have the old font.
    window.txtbody.setText("再描画");
    EXPECT_EQ(FaceOf(body), metrics.lfMessageFont.lfFaceName);
    window.close();
}

// Works the dialog of that title as the member would once it is open: run from
// a timer, which the dialog's own message loop dispatches.
std::function<void(HWND)> g_answer;
// A timer callback gets no pointer of the caller's, so title and answer are passed through these
// globals. That allows one awaited dialog at a time.
std::wstring g_title;

// Until the dialog is visible the timer simply fires again. It is stopped before the answer runs,
// because the answer may dispatch messages and would otherwise be started a second time.
void CALLBACK AnswerWhenOpen(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dialog = FindWindowW(nullptr, g_title.c_str());
    if (!dialog || !IsWindowVisible(dialog)) return;
    KillTimer(nullptr, id);
    g_answer(dialog);
}

// Call it before opening the dialog: the dialog call does not return until it is answered. Windows
// picks the timer's number, since no window owns it, and hands it to the callback.
void AnswerWith(const std::wstring& title, std::function<void(HWND)> answer) {
    g_title = title;
    g_answer = std::move(answer);
    SetTimer(nullptr, 0, 50, AnswerWhenOpen);
}

// Each search starts behind the child found before, so index counts direct children of that class
// from 0 in window order.
HWND ChildOfClass(HWND parent, const wchar_t* windowClass, int index = 0) {
    HWND child = nullptr;
    for (int i = 0; i <= index; ++i) child = FindWindowExW(parent, child, windowClass, nullptr);
    return child;
}

TEST(NativeDialogs, TheInputBoxGivesWhatWasTypedOrNothingWhenCancelled) {
    win32front::Win32Host host;
    AnswerWith(L"ユーザーID", [](HWND box) {
        // Replaces the whole default text "QLB", so the result is QLB00009 and not the two joined
        // together.
        SetWindowTextW(ChildOfClass(box, L"Edit"), L"QLB00009");
        SendMessageW(ChildOfClass(box, L"Button", 0), BM_CLICK, 0, 0);  // OK
    });
    EXPECT_EQ(host.inputBox("IDを入れてください", "ユーザーID", "QLB"), "QLB00009");
    // The second button cancels, which gives nullopt even though the box still holds its default
    // text.
    AnswerWith(L"ユーザーID", [](HWND box) { SendMessageW(ChildOfClass(box, L"Button", 1), BM_CLICK, 0, 0); });
    EXPECT_EQ(host.inputBox("IDを入れてください", "ユーザーID", "QLB"), std::nullopt);
}

TEST(NativeDialogs, AQuestionIsAnsweredByItsButtons) {
    win32front::Win32Host host;
    // The command number is the same whatever language the button captions are in, so no caption
    // has to be searched for.
    AnswerWith(L"確認", [](HWND box) { SendMessageW(box, WM_COMMAND, IDYES, 0); });
    EXPECT_TRUE(host.ask("削除しますか?", "確認"));
    AnswerWith(L"確認", [](HWND box) { SendMessageW(box, WM_COMMAND, IDNO, 0); });
    EXPECT_FALSE(host.ask("削除しますか?", "確認"));
}

// The help window lists the topics and shows the one asked for; closing hides it.
TEST(NativeHelp, ShowsTheTopicAskedForInAWindowOfItsOwn) {
    const std::string path = std::string(QUILLBAY_RELEASE_DIR) + "/quillbay.hlp";
    const auto help = platform::HelpFile::Load(path);
    ASSERT_TRUE(help.has_value());
    // The second topic, so that a window that merely opened on the first one would be noticed. The
    // call to at() throws if there are fewer than two.
    const platform::HelpTopic& topic = help->topics().at(1);
    win32front::Win32Host host;
    host.setHelpFile(path);
    host.showHelp(topic.number);
    HWND window = FindWindowW(nullptr, L"Quillbayの説明");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    std::wstring shown;
    // The callback cannot capture anything, so the string travels as the extra parameter.
    // Returning TRUE keeps the search going through the remaining children.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t name[16];
            GetClassNameW(child, name, 16);
            if (std::wstring(name) == L"Edit") *reinterpret_cast<std::wstring*>(data) = TextOf(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    ASSERT_FALSE(topic.lines.empty());
    // The expected line goes through the same removal of mnemonic marks as the text on show;
    // otherwise an ampersand in it could spoil the comparison.
    EXPECT_NE(shown.find(win32front::WithoutMnemonic(win32front::Wide(topic.lines.front()))),
              std::wstring::npos);
    host.closeHelp();
    EXPECT_FALSE(IsWindowVisible(window));
}

}  // namespace
}  // namespace win32test
