/*
 * Shows a log as one block of text and, when that text had to be cut, also starts the configured
 * editor on the file. The constructor only arranges the controls; the file is read when the window
 * loads, line by line until the limit is passed.
 */
#include "reader/ContinuousLogWindow.h"

#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/Process.h"
#include "settings/Settings.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace reader {

ContinuousLogWindow::ContinuousLogWindow(context::App& app, std::string logPath)
    : AppWindow(app, "cmntnt2", "ログの連続表示"), m_logPath(std::move(logPath)) {
    setHelpTopic(3056);
    titlelabel.setCaption(m_logPath);
    titlelabel.setSizeHint(64);
    ui::MakeMessageText(cmntTxt2, 80, 24);
    swend.onClick = [this] { close(); };
    setLayout(ui::Column({titlelabel, cmntTxt2, ui::ButtonRow({swend, swhelp})}));
}

void ContinuousLogWindow::onLoad() {
    std::string text;
    bool cut = false;
    ui::ReportingFileErrors(m_app.host, [&] {
        // A negative limit counts as 0; cast directly, it would become a huge unsigned number.
        const std::size_t limit = static_cast<std::size_t>(std::max(0LL, m_app.settings.logmaxline));
        std::size_t length = 0;
        common::LineReader reader(m_logPath);
        for (std::string line; reader.next(line);) {
            // Tested before a line is added, so the line that crosses the limit is kept whole.
            // With a limit of 10 and lines of 6 characters, length goes 0, 8, 16: two lines are
            // shown and the third sets the cut.
            if (length > limit) {
                cut = true;
                break;
            }
            if (length > 0) text += "\r\n";
            text += line;
            length += common::CharLength(line) + 2;
        }
    });
    cmntTxt2.setText(std::move(text));
    const std::string& editor = m_app.settings.editor;
    if (cut && !editor.empty() && common::FileExists(editor))
        platform::Process::Start(editor, {m_logPath}, "", platform::WindowStyle::Normal);  // a failure is ignored
}

void ShowContinuousLog(context::App& app, const std::string& logPath) {
    ContinuousLogWindow window(app, logPath);
    app.host.showModal(window);
}

}  // namespace reader
