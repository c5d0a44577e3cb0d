#include "terminal/Terminal.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Process.h"
#include "platform/ProgramFiles.h"

namespace terminal {

std::string TerminalProgramPath(const settings::App& app) {
    return common::JoinPath(app.settings.hidetermdir, platform::kTerminalFileName);
}

bool TerminalProgramPresent(const settings::App& app) { return common::FileExists(TerminalProgramPath(app)); }

void StartTerminalAlone(settings::App& app) {
    if (!TerminalProgramPresent(app)) {
        app.host.message("秀termのディレクトリー指定が正しくありません。「設定-環境設定-ディレクトリーの指定」を確認してください。",
                         "TOVからの問題提示", ui::Icon::Information);
        return;
    }
    auto process = platform::Process::Start(TerminalProgramPath(app), {}, app.settings.hidetermdir,
                                            platform::WindowStyle::Normal);
    if (!process.started()) {
        app.host.message("既に秀termが起動しているか、よくわからない理由で何かが起きたかもしれない。", "TOVからの指摘",
                         ui::Icon::Exclamation);
    }
}

} // namespace terminal
