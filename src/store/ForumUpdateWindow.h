#pragma once
// frmupdate, "フォーラム登録処理": the progress of registering one log file.
// Once shown, it runs the keyword registration pass and the note split on
// the file and closes itself.
#include <functional>
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"

namespace store {

class ForumUpdateWindow : public context::AppWindow {
public:
    ForumUpdateWindow(context::App& app, std::string logPath);

    ui::Label lblfrminsrt{*this, "lblfrminsrt", "フォーラム登録中"};
    ui::Label lblfilename{*this, "lblfilename"};
    ui::Label lblfrmname{*this, "lblfrmname"};
    // Starts the work once the window is on the screen.
    ui::Timer tmrstart{*this, "tmrstart", 1};

    // The file was registered and split to the end.
    bool done() const { return m_done; }

private:
    void run();

    std::string m_logPath;
    bool m_done = false;
};

// Registers each log file in turn through the progress window, calls
// `afterEach` with the file and whether it was done, then reports the end.
void RegisterLogFiles(context::App& app, const std::vector<std::string>& paths,
                      const std::function<void(const std::string& path, bool done)>& afterEach);

}  // namespace store
