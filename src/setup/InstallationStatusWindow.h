#pragma once
// frmenvironmentinit, "導入状況": how far the installation has got. The steps
// are judged in order up to the first one not done; 確認 gives that step's advice.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace setup {

class InstallationStatusWindow : public context::AppWindow {
public:
    explicit InstallationStatusWindow(context::App& app);

    ui::Label lblvercap{*this, "lblvercap", "秀termのインストール"};
    ui::Label lblver{*this, "lblver"};
    ui::Label lblhostcap{*this, "lblhostcap", "秀termのホスト登録"};
    ui::Label lblhost{*this, "lblhost"};
    ui::Label lblscriptcap{*this, "lblscriptcap", "スクリプト指定"};
    ui::Label lblscript{*this, "lblscript"};
    ui::Label lblforumfirstcap{*this, "lblforumfirstcap", "フォーラムの登録"};
    ui::Label lblforumfirst{*this, "lblforumfirst"};
    ui::Label lblforumupdatecap{*this, "lblforumupdatecap", "ログの登録"};
    ui::Label lblforumupdate{*this, "lblforumupdate"};
    ui::Label lblascnetcnctcap{*this, "lblascnetcnctcap", "ASCII netへの接続"};
    ui::Label lblascnetcnct{*this, "lblascnetcnct"};
    ui::Label lblslimemailcap{*this, "lblslimemailcap", "サポート係へ稼動報告"};
    ui::Label lblslimemail{*this, "lblslimemail"};
    ui::Button swokinstall{*this, "swokinstall", "確認(&E)"};
    ui::CancelButton swcaninstall{*this, "swcaninstall"};
    ui::HelpButton swhelpinstall{*this, "swhelpinstall"};

    const std::string& advice() const { return m_advice; }

protected:
    void onLoad() override;

private:
    std::string m_advice;
};

}  // namespace setup
