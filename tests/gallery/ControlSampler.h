/*
 * Keeps a window's controls and menu items as public members, so that code holding the window can
 * reach each one by name. Members are constructed in the order written, before the constructor
 * body connects and fills them. Reordering them therefore changes the order in which the controls
 * are made with the window.
 */
#pragma once
// 画面部品の見本: one window with every kind of control and a menu bar, to
// see and check how the front ends render and sync them.
#include <string>

#include "ui/Control.h"
#include "ui/FileControls.h"
#include "ui/ListControls.h"
#include "ui/Window.h"

namespace gallery {

// The controls are constructed with a reference to this window and the handlers capture its
// address, so an instance has to stay where it was created.
class ControlSampler : public ui::Window {
public:
    // folder: where the drive, directory and file lists start.
    ControlSampler(bool mainWindow, const std::string& folder);

    // Unlike the controls, menu items are not given the window here; setUpMenus links them into
    // menus and hangs those on the menu bar.
    ui::MenuItem menufile{"menufile", "ファイル(&F)"};
    ui::MenuItem menuopen{"menuopen", "開く(&O)...", 'O'};
    ui::MenuItem menusave{"menusave", "保存(&S)", 'S'};
    ui::MenuItem menuquit{"menuquit", "終了(&Q)", 'Q'};
    ui::MenuItem menuview{"menuview", "表示(&V)"};
    ui::MenuItem menutool{"menutool", "ツールバー(&T)"};
    ui::MenuItem menusort{"menusort", "並べ替え(&R)"};
    ui::MenuItem menubydate{"menubydate", "日付順(&D)", 'D'};
    ui::MenuItem menubyauthor{"menubyauthor", "発言者順(&A)"};
    ui::MenuItem menuhelp{"menuhelp", "説明(&H)"};
    ui::MenuItem menuindex{"menuindex", "索引(&H)...", 'H'};

    ui::Frame toolpict{*this, "toolpict"};
    ui::PictureButton Image1{*this, "Image1", "patrol"};
    ui::PictureButton Image2{*this, "Image2", "library"};
    ui::PictureButton Image3{*this, "Image3", "unread"};
    ui::PictureButton Image4{*this, "Image4", "latest"};
    ui::PictureButton Image5{*this, "Image5", "past"};
    ui::PictureButton Image6{*this, "Image6", "mail"};
    ui::PictureButton Image7{*this, "Image7", "file"};
    ui::PictureButton Image8{*this, "Image8", "other"};
    ui::Label lblclock{*this, "lblclock"};
    // The handler adds one second for each tick, so the elapsed time shown is right only with this
    // interval.
    ui::Timer timclock{*this, "timclock", 1000};

    ui::Frame frmuser{*this, "frmuser", "利用者"};
    ui::Label lblid{*this, "lblid", "ユーザーID(&I):"};
    ui::TextBox txtid{*this, "txtid"};
    ui::Label lblpw{*this, "lblpw", "パスワード(&P):"};
    ui::TextBox txtpw{*this, "txtpw"};
    ui::Label lblfont{*this, "lblfont", "表示フォント(&O):"};
    ui::ComboBox cmbfont{*this, "cmbfont"};
    ui::Label lbltel{*this, "lbltel", "電話番号(&T):"};
    ui::ComboBox cmbtel{*this, "cmbtel", true};
    ui::CheckBox chksave{*this, "chksave", "パスワードを保存する(&W)"};

    ui::Frame frmbpsrate{*this, "frmbpsrate", "ﾎｽﾄﾓﾃﾞﾑ間ﾎﾞｰﾚｰﾄ"};
    // The option buttons take the address of frmbpsrate, which is declared ahead of them and so is
    // already constructed.
    ui::OptionButton opt2400bps{*this, "opt2400bps", "2400", &frmbpsrate};
    ui::OptionButton opt9600bps{*this, "opt9600bps", "9600", &frmbpsrate};
    ui::OptionButton opt14400bps{*this, "opt14400bps", "14.4K", &frmbpsrate};
    ui::OptionButton opt28800bps{*this, "opt28800bps", "28.8K", &frmbpsrate};
    ui::Label lblsize{*this, "lblsize", "文字の大きさ(&Z):"};
    // Runs from 8 to 16; the starting value of 10 set in fill() has to lie within that.
    ui::Slider sldsize{*this, "sldsize", 8, 16};
    ui::Label lblsizeval{*this, "lblsizeval"};

    ui::Label lbltitle{*this, "lbltitle", "レスポンスの一覧(&L):"};
    ui::Grid grdtitle{*this, "grdtitle"};
    ui::Label lblforum{*this, "lblforum", "巡回するフォーラム(&M):"};
    ui::ListBox lstforum{*this, "lstforum", true};
    ui::Label lblmsg{*this, "lblmsg", "発言の内容(&B):"};
    ui::TextBox txtmsg{*this, "txtmsg"};

    ui::Frame frmfile{*this, "frmfile", "ログファイルの指定"};
    ui::Label lbldrive{*this, "lbldrive", "ドライブ(&R):"};
    ui::DriveList DRIVESEL{*this, "DRIVESEL"};
    ui::Label lbldir{*this, "lbldir", "ディレクトリ(&D):"};
    ui::DirList Dirsel{*this, "Dirsel"};
    ui::Label lblfile{*this, "lblfile", "ファイル名(&N):"};
    ui::FileList Filesel{*this, "Filesel"};

    ui::Label lblstatus{*this, "lblstatus"};
    ui::Label lblcount{*this, "lblcount", "未送信: 発言 2件  電子メール 1件"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::Button swcan{*this, "swcan", "取消(&C)"};
    ui::Button swapply{*this, "swapply", "適用(&A)"};

    // Becomes true only through swcan; closing with swok or menuquit leaves it false, and nothing
    // resets it.
    bool cancelled = false;

private:
    // These three run once, from the constructor, before the layout is set. Calling setUpMenus
    // before fill or after it makes no difference, as they touch different members.
    void setUpMenus();
    void setUpToolBar();
    void fill(const std::string& folder);

    // Ticks of timclock so far, shown by lblclock.
    int m_seconds = 0;
};

// A folder with a few sub-folders and log files for the file controls.
std::string SamplerFolder();

}  // namespace gallery
