#pragma once
// frmlogshow, "ログの分割状況": the progress of building a log view. Once
// shown, it builds the view and closes itself.
#include <memory>
#include <string>

#include "context/AppWindow.h"
#include "reader/LogView.h"
#include "ui/Control.h"

namespace reader {

class LogShowWindow : public context::AppWindow {
public:
    LogShowWindow(context::App& app, LogView& view);

    ui::Label lblfrmcap{*this, "lblfrmcap", "ログ分割処理中"};
    ui::Label lblfrmname{*this, "lblfrmname"};
    ui::Label lblfrmcnt{*this, "lblfrmcnt"};
    // Starts the work once the window is on the screen.
    ui::Timer tmrstart{*this, "tmrstart", 1};

    bool built() const { return m_built; }

private:
    void run();

    LogView& m_view;
    bool m_built = false;
};

// BuildLogView: the view of the forum in the log, built in frmlogshow; nullptr
// when the log holds no message of the forum.
std::unique_ptr<LogView> BuildLogView(context::App& app, const std::string& forumId, const std::string& forumTitle,
                                      const std::string& logPath);

}  // namespace reader
