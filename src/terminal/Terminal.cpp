#include "terminal/Terminal.h"

#include <chrono>
#include <thread>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"

namespace terminal {

namespace {

// Often enough for a progress window to answer at once, seldom enough not to spin.
constexpr std::chrono::milliseconds kMarkerPollInterval{50};

void ReportAbnormalEnd(settings::App& app) {
    app.host.message(
        "秀termが接続の終わりを知らせないまま終了しました。ASCII netとの接続は正常に終わらなかったようです。",
        "TOVからの警告", ui::Icon::Exclamation);
}

}  // namespace

std::string TerminalProgramPath(const settings::App& app) {
    return common::JoinPath(app.settings.hidetermdir, platform::kTerminalFileName);
}

// An empty directory never stands for the current folder.
bool TerminalProgramPresent(const settings::App& app) {
    return !app.settings.hidetermdir.empty() && common::FileExists(TerminalProgramPath(app));
}

void StartTerminalAlone(settings::App& app) {
    if (!TerminalProgramPresent(app)) {
        app.host.message(
            "秀termのディレクトリー指定が正しくありません。「設定-環境設定-ディレクトリーの指定」を確認してください。",
            "TOVからの問題提示", ui::Icon::Information);
        return;
    }
    auto process =
        platform::Process::Start(TerminalProgramPath(app), {}, app.settings.hidetermdir, platform::WindowStyle::Normal);
    if (!process.started()) {
        app.host.message("既に秀termが起動しているか、よくわからない理由で何かが起きたかもしれない。", "TOVからの指摘",
                         ui::Icon::Exclamation);
    }
}

const ui::Message& ConnectionStartFailure() {
    static const ui::Message failure{"既に秀termが起動しているか、秀termのホスト名がtovasciiで登録されていません。",
                                     "TOVからの指摘", ui::Icon::Exclamation};
    return failure;
}

platform::Process StartConnection(settings::App& app, const ui::Message& failure) {
    // The terminal takes the host name with its quotes, as typed on its command line.
    auto process = platform::Process::Start(TerminalProgramPath(app), {"\"tovascii\""}, app.settings.hidetermdir,
                                            platform::WindowStyle::Minimized);
    if (!process.started()) app.host.message(failure.text, failure.title, failure.icon, failure.buttons);
    return process;
}

std::string ConnectionMarkerPath(const settings::App& app) { return common::JoinPath(app.settings.logdir, "tov.txt"); }

ConnectionEnd WaitForConnection(settings::App& app, platform::Process& terminal, const ConnectionPoll& poll) {
    const std::string marker = ConnectionMarkerPath(app);
    bool connected = false;
    for (;;) {
        // Asked before looking at the marker: a terminal that removed it and then
        // ended has finished normally.
        const bool ended = terminal.hasEnded();
        const bool present = common::FileExists(marker);
        if (present) connected = true;
        if (connected && !present) return ConnectionEnd::Normal;
        if (ended) {
            try {
                common::RemoveFile(marker);
            } catch (const common::FileError&) {
                // The message below says enough; the next connection overwrites it.
            }
            ReportAbnormalEnd(app);
            return ConnectionEnd::EndedAbnormally;
        }
        app.host.yield();
        if (poll && !poll(connected ? ConnectionPhase::Connected : ConnectionPhase::Connecting)) {
            return ConnectionEnd::Cancelled;
        }
        std::this_thread::sleep_for(kMarkerPollInterval);
    }
}

}  // namespace terminal
