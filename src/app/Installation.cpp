/*
 * Carries out a first start as one run of Installer. Its steps write straight into app.settings
 * and pass what they find to later steps through m_source, m_scriptDir, m_copying and m_hostCount.
 * The order matters: the release folder is known before anything is copied from it, hideterm.ini
 * is read before the terminal, host and user ID steps use its values, and the settings are saved
 * last. A restored backup ends the run early. A file error inside guarded() lets the user go on,
 * other obstacles end the program with ui::ProgramEnd, and file errors outside both reach the
 * caller.
 */
#include "app/Installation.h"

#include <filesystem>
#include <functional>
#include <optional>

#include "app/InstallationFiles.h"
#include "common/Path.h"
#include "common/Permissions.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "terminal/TerminalIni.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

// On failure this overload gives an empty path instead of throwing. Both restoreBackup() and the
// search for the release files treat an empty folder as one that holds nothing.
std::string CurrentDirectory() {
    std::error_code ec;
    return common::StripTrailingSeparator(common::PathText(fs::current_path(ec)));
}

// Compares the text without a trailing separator: "/q/" equals "/q", but two spellings of one
// folder that differ otherwise count as different.
bool SameFolder(const std::string& a, const std::string& b) {
    return common::StripTrailingSeparator(a) == common::StripTrailingSeparator(b);
}

class Installer {
public:
    explicit Installer(context::App& app) : m_app(app), m_s(app.settings), m_host(app.host) {}

    void run() {
        // A failed restore goes to the caller's report: the settings it was to give are not there.
        if (restoreBackup(CurrentDirectory())) return;
        // m_home stays fixed from here on, as the folder to fall back to, while m_source follows
        // the user's answers.
        m_home = common::StripTrailingSeparator(m_app.installSource.empty() ? CurrentDirectory() : m_app.installSource);
        m_source = m_home;
        findReleaseFolder();
        // The release folder may be another one than the current directory by now, so it gets its
        // own look for a backup.
        if (restoreBackup(m_source)) return;
        // m_s refers to app.settings, so this resets the program's real settings. It has to come
        // before chooseProgramDirectory(), which stores the first new value.
        m_s = settings::Settings{};  // nothing of an earlier attempt carries over
        m_s.hndl.clear();
        chooseProgramDirectory();
        if (m_copying) guarded([&] { copyReleaseFiles(); });
        readTerminalSettings();
        findTerminalProgram();
        registerHost();
        takeUserId();
        guarded([&] { takeOldestSettings(); });
        setDefaults();
        // Tries out writing the settings file under guarded(), where the user can decide about a
        // failure; SaveSettings() below runs outside it.
        guarded([&] { common::WriteLines(m_app.iniPath(), {"dummy"}); });
        context::SaveSettings(m_app);
    }

private:
    // Any file error of a step: the user stops the program or goes on with the next step.
    void guarded(const std::function<void()>& step) {
        // Only file errors are caught. A ui::ProgramEnd thrown inside a step passes through and
        // ends the program.
        try {
            step();
        } catch (const common::FileError& error) {
            // The question is whether to stop, so Yes throws. After any other answer the advice is
            // shown and guarded() returns normally, with the rest of the failed step left undone.
            if (m_host.message(
                    std::string("致命的なエラーが発生し、現状では状況を分析できません。処理を中断してもいいですか?") +
                        "\r\n" + error.what(),
                    "TOVからの緊急通告", Icon::Stop, Buttons::YesNo) == Answer::Yes)
                throw ui::ProgramEnd{1};
            m_host.message(
                "極めて厳しい状況です。一度処理を中断することをお勧めします。現在のバージョンでは、対した環境設定情報をもっていないので、Quillbayのディレクトリ上のQUIL_BAY.INIというファイルの削除をした方がいいでしょう。",
                "TOVからの推奨", Icon::Exclamation);
        }
    }

    // True means the settings file is in place and the installation is over; false means no backup
    // lies there. The backup is copied, not moved, so it remains in its folder.
    bool restoreBackup(const std::string& folder) {
        const std::string backup = common::JoinPath(folder, "quillbay.old");
        if (folder.empty() || !common::FileExists(backup)) return false;
        common::CopyFile(backup, m_app.iniPath());
        common::MakeOwnerOnly(m_app.iniPath());
        return true;
    }

    // The release folder: the program's own folder, or one the user names, that holds every file.
    void findReleaseFolder() {
        // With kFolderTries at 3 the starting folder and three answers are tested: tries 0, 1 and
        // 2 each lead to a question, and a fourth failed test ends the program.
        for (int tries = 0; !MissingInstallationFiles(m_app, m_source).empty(); ++tries) {
            if (tries == kFolderTries) {
                m_host.message("Quillbayのファイルが見つからないので、インストールを中止します。", "TOVからの報告",
                               Icon::Stop);
                throw ui::ProgramEnd{1};
            }
            m_host.message("Quillbayのファイルがカレントディレクトリに見つけられません。", "TOVからの疑問",
                           Icon::Question);
            std::string answer = common::StripTrailingSeparator(common::Trim(
                m_host
                    .inputBox("Quillbayのファイルのあるディレクトリ名をフルパスで指定して下さい。\r例　C:\\QUILLBAY",
                              "インストール先の指定", m_source)
                    .value_or("")));
            // A cancelled box, an empty answer or a folder that does not exist leads back to
            // m_home and still uses up a try. An existing folder is accepted only for the next
            // test of its files.
            m_source = !answer.empty() && common::DirectoryExists(answer) ? answer : m_home;
        }
    }

    // Returns only with tovdir set, either to a directory the user named or, through
    // installInPlace(), to the release folder.
    void chooseProgramDirectory() {
        if (m_host.message(
                "このままインストール作業を続行していいですか?\rここでキャンセルを選択するとファイルの移動等を自分で行うことになります。",
                "TOVからの通告", Icon::Exclamation, Buttons::OKCancel) != Answer::OK) {
            installInPlace();
            m_host.message(
                "カレントディレクトリを作業ディレクトリと看過して処理を続行します。\rなお、必要なファイル類は自分で移動して下さい。",
                "TOVからの指示", Icon::Information);
            return;
        }
        // This loop has no limit on tries. It is left by a usable directory, by agreeing to
        // install in place, or by the ProgramEnd in enterProgramDirectory().
        for (;;) {
            std::string dir = common::StripTrailingSeparator(
                common::Trim(m_host.inputBox(kProgramDirectoryPrompt, "インストール先の指定", m_source).value_or("")));
            if (dir.empty()) {
                if (m_host.message("Quillbayをインストールするのを中止して処理を継続していいですか?", "TOVからの疑問",
                                   Icon::Exclamation, Buttons::OKCancel) == Answer::OK) {
                    installInPlace();
                    return;
                }
                continue;
            }
            if (enterProgramDirectory(dir)) return;
            m_host.message("ディレクトリ名が正しくないようです。", "TOVからの通告", Icon::Exclamation);
        }
    }

    // False when the name cannot be a program directory.
    bool enterProgramDirectory(const std::string& dir) {
        // A relative name would change its meaning with the current directory, and the setting
        // outlives this run.
        if (!common::FsPath(dir).is_absolute()) return false;
        std::error_code ec;
        // A name that exists but is a file skips the creation and fails the directory test below,
        // so the user is asked again. Refusing the creation, by contrast, ends the program.
        if (!fs::exists(common::FsPath(dir), ec)) {
            if (m_host.message("ディレクトリが存在しません。\r" + dir + "を作成していいですか?", "TOVからの警告",
                               Icon::Exclamation, Buttons::OKCancel) != Answer::OK) {
                m_host.message("Quillbayを終了します。", "TOVからの報告", Icon::Stop);
                throw ui::ProgramEnd{1};
            }
            fs::create_directories(common::FsPath(dir), ec);
        }
        // ec also carries a failed create_directories(). tovdir is stored only after this test, so
        // a rejected name leaves no trace in the settings.
        if (ec || !common::DirectoryExists(dir)) return false;
        m_s.tovdir = dir;
        return true;
    }

    // Clearing m_copying turns off two later steps: the copying of the release files and that of
    // the terminal script in registerHost().
    void installInPlace() {
        m_s.tovdir = m_source;
        m_copying = false;
    }

    void copyReleaseFiles() {
        m_host.message("インストール用ファイルをコピーします。", "TOVから親切な説明", Icon::Information);
        // Copying deletes each target before it reads the source, so with one folder for both the
        // release files would be lost.
        if (!SameFolder(m_source, m_s.tovdir)) CopyReleaseFiles(m_app, m_source);
    }

    // Both kinds of failure end the program, but with different advice: one for a missing
    // hideterm.ini, one for a file that cannot be used.
    void readTerminalSettings() {
        std::optional<terminal::TerminalIni> ini;
        try {
            ini = terminal::TerminalIni::Read(m_app);
        } catch (const common::FileError& error) {
            if (error.kind() == common::FileError::Kind::NotFound) {
                m_host.message(
                    "秀termがインストールされていないように見えます。もし、すでにインストールされているなら、秀termのディレクトリにあるhideterm.iniというファイルをwindowsのディレクトリに移動して下さい。とりあえず、処理を中断します。",
                    "TOVからの通告", Icon::Question);
                throw ui::ProgramEnd{1};
            }
            m_host.message(
                std::string(
                    "秀termの環境ﾌｧｲﾙが正しいﾄﾞﾗｲﾌﾞを指定していません。恐らくhideterm.iniを直接編集したか、別の端末のhideterm.iniをｺﾋﾟｰしてきたと思われます。秀termを起動して正しいﾃﾞｨﾚｸﾄﾘｰを設定してから、Quillbayを再起動してください。") +
                    "\r\n" + error.what(),
                "TOVからのお願い", Icon::Question);
            throw ui::ProgramEnd{1};
        }
        const terminal::TerminalFolders& folders = ini->folders();
        // An entry that hideterm.ini lacks leaves the setting at the default it got from the reset
        // in run().
        const auto take = [](const std::optional<std::string>& value, std::string& setting) {
            if (value) setting = common::StripTrailingSeparator(*value);
        };
        take(folders.exeDir, m_s.hidetermdir);
        take(folders.logPath, m_s.logdir);
        take(folders.uploadPath, m_s.uploaddir);
        take(folders.downloadPath, m_s.downloaddir);
        take(folders.scriptPath, m_scriptDir);
        m_hostCount = ini->hostNameCount();
    }

    void findTerminalProgram() {
        // Without ExeDir= the folder above the download directory is tried: "C:\hide\down" gives
        // "C:\hide\down\..". This needs downloaddir, so readTerminalSettings() has to come first.
        if (m_s.hidetermdir.empty()) m_s.hidetermdir = common::JoinPath(m_s.downloaddir, "..");
        for (int tries = 0; !common::FileExists(common::JoinPath(m_s.hidetermdir, platform::kTerminalFileName));
             ++tries) {
            if (tries == kFolderTries) {
                m_host.message("秀termのプログラムが見つからないので、インストールを中止します。", "TOVからの報告",
                               Icon::Stop);
                throw ui::ProgramEnd{1};
            }
            m_host.message("秀termのディレクトリーを指定して下さい。", "TOVからの依頼", Icon::Information);
            // The loop reads hidetermdir again after this call, so a directory stored there by the
            // picker is what gets tested next. The user is asked up to three times.
            m_app.open.terminalDirectory(m_app);
        }
    }

    void registerHost() {
        // The script goes first, so that the variant the registration chooses stays in place.
        if (m_copying) guarded([&] { InstallPatrolScript(m_source, m_scriptDir); });
        // The count was taken when hideterm.ini was read. With two or more host names the user is
        // not asked about registration.
        if (m_hostCount >= 2) return;
        if (m_host.ask(
                "秀termのホスト一覧に「TOVASCII」が登録されていないようです。\r秀termにホスト登録していいですか?",
                "TOVからの通告")) {
            m_app.open.registerHost(m_app);
        } else {
            m_host.message(
                "秀termに「TOVASCII」と言う名前のホストを登録し、スクリプトに「QUILBAY.SCR」を指定して下さい。",
                "TOVからの作業指示", Icon::Information);
        }
    }

    // Does not return an empty ID: a cancelled or blank box is shown again, without limit. The
    // form of the ID is not checked here.
    std::string askUserId() {
        for (;;) {
            std::string id = common::Trim(m_host.inputBox(kUserIdPrompt, "ユーザー登録", "net").value_or(""));
            if (!id.empty()) return id;
        }
    }

    void takeUserId() {
        const std::string variables = common::JoinPath(m_s.hidetermdir, "variable.txt");
        if (!common::FileExists(variables)) {
            m_host.message(
                "あなたは秀termをインストールした直後のように見えます。\rこの場合、最初のアクセス時にユーザーIDとパスワードを秀termから聞いてきます。",
                "TOVからの報告", Icon::Exclamation);
            m_s.userid = askUserId();
            return;
        }
        try {
            m_s.userid.clear();
            for (const std::string& line : common::ReadLines(variables)) {
                // The key is 11 characters long, so the value starts at the 12th:
                // "ASCIINETID=QLB12345" gives "QLB12345". If several lines hold the key, the last
                // one counts.
                if (line.find("ASCIINETID=") != std::string::npos) m_s.userid = common::Trim(common::Mid(line, 12, 8));
            }
        } catch (const common::FileError& error) {
            // The file is read whole before its first line is looked at, so after a failure userid
            // is still empty and a user who goes on is asked for it below.
            if (m_host.message(
                    std::string("秀termの永久関数の設定ファイルの取得に失敗しました。\rこのまま処理を継続しますか?") +
                        "\r\n" + error.what(),
                    "TOVからの報告", Icon::Information, Buttons::OKCancel) != Answer::OK)
                throw ui::ProgramEnd{1};
        }
        if (m_s.userid.empty()) m_s.userid = askUserId();
    }

    // The running numbers of the oldest release's settings, lines 8 to 10.
    void takeOldestSettings() {
        // The numbers are set before the old file is touched, so they are usable even when reading
        // it fails and guarded() goes on.
        m_s.basecount = m_s.rescount = m_s.mailcount = 1;
        const std::string oldest = common::JoinPath(m_app.systemDir, "quil_bay.ini");
        if (!common::FileExists(oldest)) return;
        const common::Lines lines = common::ReadLines(oldest);
        // Counts lines from 0, so number(7) reads the eighth line. A file that is too short gives
        // 1.
        auto number = [&](std::size_t line) { return line < lines.size() ? common::NumericValue(lines[line]) : 1; };
        m_s.basecount = number(7);
        m_s.rescount = number(8);
        m_s.mailcount = number(9);
        // Removed only after all three numbers are taken. If the removal fails, they are kept and
        // guarded() reports the error.
        common::RemoveFile(oldest);
        m_host.message("Quillbay ver0.5からの引続きのご愛用ありがとうございます。", "TOVからの感謝の言葉",
                       Icon::Information);
    }

    void setDefaults() {
        settings::ResetLogEnvironmentDefaults(m_s);
        m_s.header = true;
        m_s.headerres.clear();
        m_s.headermail.clear();
        m_s.tovbuster = m_s.tovbusterchan = m_s.tovbustersun = m_s.tovbusterkun = true;
        m_s.footer = false;
        m_s.footerbase.clear();
        m_s.footerres.clear();
        m_s.footermail.clear();
        m_s.tovadvok = true;
        m_s.deleteflg = false;
        m_s.limitline = 60;
    }

    context::App& m_app;
    settings::Settings& m_s;
    ui::Host& m_host;
    std::string m_home;    // the folder the program runs from
    std::string m_source;  // the release folder
    std::string m_scriptDir;
    // True until installInPlace() clears it.
    bool m_copying = true;
    int m_hostCount = 0;
};

}  // namespace

void Install(context::App& app) { Installer(app).run(); }

}  // namespace app
