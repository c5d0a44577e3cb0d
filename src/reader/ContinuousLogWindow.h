#pragma once
// cmntnt2, "ログの連続表示": a whole log file as plain text, cut at
// logmaxline= characters; a cut log also opens whole in the external editor.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace reader {

class ContinuousLogWindow : public context::AppWindow {
public:
    ContinuousLogWindow(context::App& app, std::string logPath);

    ui::Label titlelabel{*this, "titlelabel"};
    ui::TextBox cmntTxt2{*this, "cmntTxt2"};
    ui::Button swend{*this, "swend", "終了"};
    ui::HelpButton swhelp{*this, "swhelp", "説明"};

protected:
    void onLoad() override;

private:
    std::string m_logPath;
};

// Opens cmntnt2 modally on the log.
void ShowContinuousLog(context::App& app, const std::string& logPath);

}  // namespace reader
