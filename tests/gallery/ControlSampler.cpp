/*
 * Builds a window of sample controls whose handlers change only the window itself or call its
 * host. The constructor sets up the menus, then the tool bar, then the sample contents, and
 * finally places the controls in a layout. The handlers capture `this` or a control's address, so
 * they are valid only while the window lives at the address where it was made. SamplerFolder
 * prepares a folder that can be passed in for the file lists.
 */
#include "ControlSampler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/Path.h"
#include "ui/Host.h"

namespace gallery {

using namespace ui;

ControlSampler::ControlSampler(bool mainWindow, const std::string& folder)
    : Window("ControlSampler", "画面部品の見本") {
    setMainWindow(mainWindow);
    setUpMenus();
    setUpToolBar();
    fill(folder);
    // Every control of the window has to appear in this tree to get a place; timclock is left out
    // because it has nothing to show, and the menus are attached by setMenuBar instead.
    setLayout(Column({
        Framed(toolpict, Row({Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Stretch(), lblclock})),
        Row({
            Column({
                Framed(frmuser,
                       Column({Form({{lblid, txtid}, {lblpw, txtpw}, {lblfont, cmbfont}, {lbltel, cmbtel}}), chksave})),
                Framed(frmbpsrate, Row({opt2400bps, opt9600bps, opt14400bps, opt28800bps})),
                Row({lblsize, sldsize, lblsizeval}),
                Stretch(),
            }),
            Column({lbltitle, grdtitle, Row({Column({lblforum, lstforum}), Column({lblmsg, txtmsg})})}),
        }),
        Framed(frmfile, Row({Column({lbldrive, DRIVESEL, lbldir, Dirsel}), Column({lblfile, Filesel})})),
        Row({lblstatus, Stretch(), lblcount}),
        Row({Stretch(), swok, swcan, swapply}),
    }));
}

// Items are attached by address and stay owned by the window. Nesting menusort in menuview makes a
// submenu; items without an onClick here, such as menutool with its check mark, only show their
// state.
void ControlSampler::setUpMenus() {
    menufile.setItems({&menuopen, &menusave, &menuquit});
    menusave.setEnabled(false);
    menuquit.setSeparatorBefore(true);
    menuquit.onClick = [this] { close(); };
    menusort.setItems({&menubydate, &menubyauthor});
    menuview.setItems({&menutool, &menusort});
    menutool.setChecked(true);
    menuhelp.setItems({&menuindex});
    menuindex.onClick = [this] { host()->showHelpIndex(); };
    setMenuBar({&menufile, &menuview, &menuhelp});
}

void ControlSampler::setUpToolBar() {
    const std::pair<PictureButton*, const char*> buttons[] = {
        {&Image1, "巡回スケジュールに沿って接続します"},
        {&Image2, "ライブラリからダウンロードします"},
        {&Image3, "未読のログを参照します"},
        {&Image4, "最新のログを参照します"},
        {&Image5, "過去のログを参照します"},
        {&Image6, "受信メールを参照します"},
        {&Image7, "ファイルを指定してログを参照します"},
        {&Image8, "見本の絵です"},
    };
    for (const auto& entry : buttons) {
        // Named copies: lambdas cannot capture structured bindings before clang 16.
        PictureButton* button = entry.first;
        // Points to a string literal, so the handler's copy stays valid after the table of buttons
        // is gone.
        const char* status = entry.second;
        button->onMouseDown = [button] { button->setPressed(true); };
        button->onMouseUp = [button] { button->setPressed(false); };
        button->onMouseEnter = [this, status] { lblstatus.setCaption(status); };
    }
    // Moving from a button onto the bar around it clears the hint that button left.
    toolpict.onMouseEnter = [this] { lblstatus.setCaption(""); };
    // Counts timer ticks rather than reading a clock; the increment comes first, so the first tick
    // shows 1.
    timclock.onTimer = [this] { lblclock.setCaption("経過 " + std::to_string(++m_seconds) + " 秒"); };
    lblclock.setCaption("経過 0 秒");
}

void ControlSampler::fill(const std::string& folder) {
    txtid.setSizeHint(16);
    txtid.setText("PXA01234");
    // Exactly the length of the sample ID set above.
    txtid.setMaxLength(8);
    txtpw.setSizeHint(16);
    txtpw.setMasked(true);
    txtpw.setText("secret");
    cmbfont.setItems({"IPAGothic", "IPAPGothic", "IPAMincho"});
    cmbfont.setListIndex(0);
    cmbtel.setItems({"03-1234-5678", "06-8765-4321"});
    cmbtel.setText("03-1234-5678");
    chksave.setChecked(true);
    opt9600bps.setValue(true);
    sldsize.setValue(10);
    sldsize.setSizeHint(12);
    // Written by hand because the value was set before onChange is attached below; it must match
    // the 10 given to the slider.
    lblsizeval.setCaption("10 pt");
    sldsize.onChange = [this] { lblsizeval.setCaption(std::to_string(sldsize.value()) + " pt"); };

    grdtitle.setHeader({"No.", "発言者", "タイトル", "日付"});
    // One width for each header column; 8 fits a date such as 97/04/12.
    grdtitle.setColumnWidths({4, 9, 26, 8});
    grdtitle.setSizeHint(0, 5);
    grdtitle.setRows({{"1", "PXA01234", "新しい巡回の設定について", "97/04/12"},
                      {"2", "MXB05678", "Re: 巡回の設定について", "97/04/13"},
                      {"3", "PYC00011", "ログの整理はどうしていますか", "97/04/14"},
                      {"4", "NXD24680", "Re: ログの整理", "97/04/15"}});
    grdtitle.setSelectedRow(1);

    lstforum.setItems({"(SIGPC) パソコン一般", "(SIGTRV) 旅の広場", "(SIGBK) 読書の部屋", "(SIGMUS) 音楽の館",
                       "(SIGCOOK) 料理フォーラム", "(SIGNET) 通信の談話室"});
    lstforum.setSelected(0, true);
    lstforum.setSelected(2, true);
    lstforum.setSizeHint(22, 5);
    txtmsg.setMultiLine(true);
    txtmsg.setMessageFont(true);
    txtmsg.setSizeHint(30, 5);
    txtmsg.setText(
        "皆さん、こんにちは。\r\n巡回の設定を見直しました。\r\n毎日の巡回が少し速くなります。\r\n\r\nよろしくお願いします。");

    DRIVESEL.setSizeHint(20);
    Dirsel.setSizeHint(20, 4);
    Dirsel.setPath(folder);
    Filesel.setSizeHint(20, 6);
    // Leaves メモ.txt out of the list when the folder is the one SamplerFolder fills, which has
    // three .log files.
    Filesel.setPattern("*.log");
    Filesel.setPath(folder);
    lblstatus.setSizeHint(36);

    swok.setDefault(true);
    swok.onClick = [this] { close(); };
    swcan.setCancel(true);
    swcan.onClick = [this] {
        // Set before close(), so whatever runs on closing already sees it.
        cancelled = true;
        close();
    };
    swapply.setToolTip("設定をすぐに反映します");
}

// Can be called again at any time: existing folders are accepted and the files are rewritten with
// the same contents.
std::string SamplerFolder() {
    namespace fs = std::filesystem;
    // Beside the sample installation when that has a drive of its own, as C:\DATA.
    const char* drive = std::getenv("QUILLBAY_SAMPLE_ROOT");
    // A variable that is set but empty counts as unset, and the folder then goes under the build
    // directory.
    const fs::path root = drive && *drive ? common::FsPath(drive) / "DATA"
                                          : common::FsPath(QUILLBAY_BUILD_DIR) / "screenshots" / "sampler-files";
    // Also creates root itself, which the files below need, as an ofstream does not create
    // folders.
    for (const char* folder : {"過去ログ", "送信済み", "ダウンロード"}) fs::create_directories(root / common::FsPath(folder));
    for (const char* file : {"0412.log", "0413.log", "0414.log", "メモ.txt"})
        std::ofstream(root / common::FsPath(file)) << "log\r\n";
    return common::PathText(root);
}

}  // namespace gallery
