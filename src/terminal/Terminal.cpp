#include "terminal/Terminal.h"

#include <chrono>
#include <thread>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/FileLock.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "terminal/StallWatch.h"

namespace terminal {

namespace {

// Often enough for a progress window to answer at once, seldom enough not to spin.
constexpr std::chrono::milliseconds kMarkerPollInterval{50};
// How long a terminal that removed its marker is given to end, so that its
// exit status can tell a dropped line from a finished patrol.
constexpr int kEndPolls = 20;

void ReportAbnormalEnd(context::App& app) {
    app.host.message(
        "秀termが接続の終わりを知らせないまま終了しました。ASCII netとの接続は正常に終わらなかったようです。",
        "TOVからの警告", ui::Icon::Exclamation);
}

// The terminal's exit statuses that tell why it stopped; any other failure is a dropped line.
constexpr int kNeverConnected = 1;
constexpr int kLoginRefused = 2;
constexpr int kFileNotWritten = 4;

void ReportFailedEnd(context::App& app, int status) {
    std::string text;
    switch (status) {
        case kNeverConnected:
            text =
                "ASCII netに接続できませんでした(応答がないか、接続先が見つかりません)。「設定-通信環境設定」の電話番号を確認してください。";
            break;
        case kLoginRefused:
            text =
                "ASCII netがログインを受け付けませんでした。ユーザーIDとパスワード、「設定-通信環境設定」の電話番号(接続方法)を確認してください。";
            break;
        case kFileNotWritten:
            text = "秀termがファイルを書き込めなくなったので、接続を打ち切りました。ログのディレクトリー(" +
                   app.settings.logdir + ")などの空きを確認してください。届いた分のログは取り込みます。";
            break;
        default:
            text =
                "回線が途中で切れたようです!秀termが異常終了しました。届いた分のログは取り込みますが、切れた最後のメッセージは既読にしないので、次の巡回でもう一度取ってきます。";
            break;
    }
    app.host.message(text, "TOVからの警告", ui::Icon::Exclamation);
}

bool EndedWithFailure(platform::Process& terminal) { return terminal.hasEnded() && terminal.exitCode() > 0; }

// After the marker has gone: the terminal's exit status, when it ends soon, says
// whether the line dropped. A terminal that stays open has finished normally.
ConnectionEnd EndAfterMarker(context::App& app, platform::Process& terminal) {
    for (int i = 0; i < kEndPolls && !terminal.hasEnded(); ++i) {
        app.host.yield();
        std::this_thread::sleep_for(kMarkerPollInterval);
    }
    if (!EndedWithFailure(terminal)) return ConnectionEnd::Normal;
    ReportFailedEnd(app, terminal.exitCode());
    return ConnectionEnd::EndedAbnormally;
}

}  // namespace

std::string TerminalProgramPath(const context::App& app) {
    return common::JoinPath(app.settings.hidetermdir, platform::kTerminalFileName);
}

// An empty directory never stands for the current folder.
bool TerminalProgramPresent(const context::App& app) {
    return !app.settings.hidetermdir.empty() && common::FileExists(TerminalProgramPath(app));
}

void StartTerminalAlone(context::App& app) {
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

platform::Process StartConnection(context::App& app, const ui::Message& failure) {
    if (!app.open.fileEarlierConnection(app)) {
        app.host.message(failure.text, failure.title, failure.icon, failure.buttons);
        return {};
    }
    // The terminal takes the host name with its quotes, as typed on its command line.
    auto process = platform::Process::Start(TerminalProgramPath(app), {"\"tovascii\""}, app.settings.hidetermdir,
                                            platform::WindowStyle::Minimized);
    if (!process.started()) app.host.message(failure.text, failure.title, failure.icon, failure.buttons);
    return process;
}

std::string ConnectionMarkerPath(const context::App& app) { return common::JoinPath(app.settings.logdir, "tov.txt"); }

bool ConnectionMarkerHeld(const context::App& app) { return platform::FileLockHeld(ConnectionMarkerPath(app)); }

ConnectionEnd WaitForConnection(context::App& app, platform::Process& terminal, const ConnectionPoll& poll) {
    const std::string marker = ConnectionMarkerPath(app);
    bool connected = false;
    for (;;) {
        // Asked before looking at the marker: a terminal that removed it and then
        // ended has finished normally.
        const bool ended = terminal.hasEnded();
        const bool present = common::FileExists(marker);
        if (present) connected = true;
        if (connected && !present) return EndAfterMarker(app, terminal);
        if (ended) {
            try {
                common::RemoveFile(marker);
            } catch (const common::FileError&) {
                // The message below says enough; the next connection overwrites it.
            }
            if (EndedWithFailure(terminal)) {
                ReportFailedEnd(app, terminal.exitCode());
            } else {
                ReportAbnormalEnd(app);
            }
            return ConnectionEnd::EndedAbnormally;
        }
        app.host.yield();
        if (poll && !poll(connected ? ConnectionPhase::Connected : ConnectionPhase::Connecting)) {
            return ConnectionEnd::Cancelled;
        }
        std::this_thread::sleep_for(kMarkerPollInterval);
    }
}

bool RunConnection(context::App& app, const ui::Message& startFailure) {
    return RunWatchedConnection(app, startFailure, WatchOptions{});
}

bool RunWatchedConnection(context::App& app, const ui::Message& startFailure, const WatchOptions& watch) {
    platform::Process process = StartConnection(app, startFailure);
    if (!process.started()) return false;
    // An abnormal end is reported by the wait, a hung terminal is ended; what
    // did arrive still counts.
    WatchConnection(app, process, watch);
    // The mail and information it brought are filed now, for the member to read.
    app.open.fileEarlierConnection(app);
    return true;
}

}  // namespace terminal
