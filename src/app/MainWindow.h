/*
 * Declares the main window with its menu items and controls as public members, initialised in
 * place with name and caption. The constructor links the items into menus and gives them their
 * actions; until then they are unconnected objects. The private helpers set up the tool bar and
 * show the product information, and the two overrides tie the window to its activation and
 * unloading.
 */
#pragma once
// QUILL_BAY, the main window: the menu bar, the tool bar of seven picture
// buttons with their status line, and the count of unsent items.
#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/Menu.h"

namespace app {

class MainWindow : public context::AppWindow {
public:
    // The context is handed on to the base class, and the actions use it for as long as the window
    // lives.
    explicit MainWindow(context::App& app);

    // 設定(&C)
    ui::MenuItem MENUCFG{"MENUCFG", "設定(&C)"};
    // Opens a submenu and has no action of its own; its six items follow.
    ui::MenuItem menuenv{"menuenv", "環境設定(&E)"};
    ui::MenuItem menusystem{"menusystem", "システム設定(&S)"};
    ui::MenuItem MENULOGENV{"MENULOGENV", "参照設定(&V)"};
    ui::MenuItem MENUEDITENV{"MENUEDITENV", "更新設定(&E)"};
    // The character after the caption is separate from the & letter inside it and may differ, as
    // with 'V' and &N for menunewlogview. No two items of this window share one, which a new item
    // has to respect.
    ui::MenuItem MENUJUNKAIENV{"MENUJUNKAIENV", "巡回設定(&C)", 'C'};
    ui::MenuItem MENULIBFNC{"MENULIBFNC", "ライブラリ設定(&L)"};
    ui::MenuItem MENUDIR{"MENUDIR", "ディレクトリ指定(&D)"};
    ui::MenuItem menuforumset{"menuforumset", "ログ登録(&L)..."};
    ui::MenuItem menuforuminit{"menuforuminit", "フォーラム登録(&F)..."};
    // The second submenu of the settings menu, holding the two table items below.
    ui::MenuItem menutblsetting{"menutblsetting", "テーブル(&T)"};
    ui::MenuItem menuuserid{"menuuserid", "ユーザーIDテーブル(&I)"};
    ui::MenuItem menuforumsetting{"menuforumsetting", "フォーラム情報(&F)"};
    ui::MenuItem MENUSCEDULE{"MENUSCEDULE", "巡回スケジュール設定(&S)...", 'S'};
    ui::MenuItem menunetwork{"menunetwork", "ネットワーク設定(&N)..."};
    ui::MenuItem menuenvcommunication{"menuenvcommunication", "通信環境設定(&C)..."};
    ui::MenuItem menuoldverlog{"menuoldverlog", "旧バージョンのログを移行(&O)..."};
    ui::MenuItem MENUQUIT{"MENUQUIT", "終了(&Q)...", 'Q'};
    // 編集(&E)
    ui::MenuItem menuedit{"menuedit", "編集(&E)"};
    ui::MenuItem MENUMAKEBASE{"MENUMAKEBASE", "ベースノートの作成(&B)...", 'B'};
    ui::MenuItem MENUMAKERES{"MENUMAKERES", "レスポンスの作成(&R)...", 'R'};
    ui::MenuItem menueditcmnt{"menueditcmnt", "コメントの修正(&E)...", 'E'};
    ui::MenuItem MENUMEDIT{"MENUMEDIT", "電子メールの作成(&M)...", 'M'};
    ui::MenuItem menumailedit{"menumailedit", "電子メールの修正(&N)..."};
    // 参照(&V)
    ui::MenuItem MENUBRO{"MENUBRO", "参照(&V)"};
    ui::MenuItem menunewlogview{"menunewlogview", "未読発言を参照(&N)...", 'V'};
    ui::MenuItem menunewlogshow{"menunewlogshow", "最新のログを参照(&L)..."};
    ui::MenuItem MENUPASTLOGVIEW{"MENUPASTLOGVIEW", "過去のログを参照(&V)..."};
    ui::MenuItem MENUMBRO{"MENUMBRO", "受信メールの参照(&M)..."};
    ui::MenuItem menusendmail{"menusendmail", "送信メールの参照(&S)..."};
    ui::MenuItem menuowncommentview{"menuowncommentview", "自分の発言を参照(&C)..."};
    ui::MenuItem MENUINFBRO{"MENUINFBRO", "インフォメーションの参照(&I)..."};
    ui::MenuItem MENUFILELOG{"MENUFILELOG", "ファイル指定してログを参照(&F)...", 'F'};
    ui::MenuItem MENULOGVIEW{"MENULOGVIEW", "ver0.8Xのログを参照(&L)..."};
    ui::MenuItem menusearch{"menusearch", "検索(&K)...", 'K'};
    // アクセス(&A)
    ui::MenuItem MUNEACESS{"MUNEACESS", "アクセス(&A)"};
    ui::MenuItem MENUACHIDEJ{"MENUACHIDEJ", "ASCII netに接続(&A)...", 'A'};
    // The second step of a two-step patrol again, for a member who cancelled it.
    ui::MenuItem menujunkaiset{"menujunkaiset", "巡回ベースノートの指定(&B)..."};
    // Starts the terminal without a patrol. Its character is 'T' because 'H' belongs to the help
    // index.
    ui::MenuItem MENUACHIDEY{"MENUACHIDEY", "秀termを起動(&H)...", 'T'};
    ui::MenuItem MENULIBHYO{"MENULIBHYO", "ﾗｲﾌﾞﾗﾘの一覧取得の指定(&L)...", 'L'};
    ui::MenuItem MENULIBDOWN{"MENULIBDOWN", "ﾗｲﾌﾞﾗﾘからのﾀﾞｳﾝﾛｰﾄﾞを指定(&D)..", 'D'};
    // 説明(&H)
    ui::MenuItem MENUHELPT{"MENUHELPT", "説明(&H)"};
    ui::MenuItem MENUHELPIDX{"MENUHELPIDX", "索引(&H)...", 'H'};
    ui::MenuItem MENUGROHELP{"MENUGROHELP", "説明(&G)..."};
    ui::MenuItem menuinstst{"menuinstst", "導入状況(&I)..."};
    ui::MenuItem MENUPROHELP{"MENUPROHELP", "製品情報(&P)..."};
    ui::MenuItem menuslimemail{"menuslimemail", "サポート係にメール送付..."};

    // The controls take *this, which works because the base class is complete before these members
    // are constructed. The frame is declared ahead of the buttons that the layout puts inside it.
    ui::Frame toolpict{*this, "toolpict"};
    // The buttons are numbered by their place in the tool bar, from left to right; their texts
    // come from the table in the source file and not from here.
    ui::PictureButton Image1{*this, "Image1", "patrol"};
    ui::PictureButton Image2{*this, "Image2", "library"};
    ui::PictureButton Image3{*this, "Image3", "unread"};
    ui::PictureButton Image4{*this, "Image4", "latest"};
    ui::PictureButton Image5{*this, "Image5", "past"};
    ui::PictureButton Image6{*this, "Image6", "mail"};
    ui::PictureButton Image7{*this, "Image7", "file"};
    // Shows the text of the button under the mouse and is empty over the frame.
    ui::Label lblstatus{*this, "lblstatus"};
    // Rewritten at each activation of the window.
    ui::Label lblcount{*this, "lblcount"};

protected:
    void onActivate() override;
    void onUnload() override;

private:
    // Called once by the constructor, after the menus are complete and before the layout is set.
    void setUpToolBar();
    void showProductInformation();
};

}  // namespace app
