#pragma once
// frmupdate, "フォーラム登録処理": the progress of registering one log file.
// Once shown, it runs the keyword registration pass and the note split on
// the file and closes itself.
#include <string>

#include "settings/AppWindow.h"
#include "ui/Control.h"

namespace store {

class ForumUpdateWindow : public settings::AppWindow {
public:
    ForumUpdateWindow(settings::App& app, std::string logPath);

    ui::Label lblfrminsrt{*this, "lblfrminsrt", "フォーラム登録中"};
    ui::Label lblfilename{*this, "lblfilename"};
    ui::Label lblfrmname{*this, "lblfrmname"};
    // Starts the work once the window is on the screen.
    ui::Timer tmrstart{*this, "tmrstart", 1};

private:
    void run();

    std::string m_logPath;
};

}  // namespace store
