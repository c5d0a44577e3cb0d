/*
 * Tests the installation at a first start by queuing a user's answers, running Install, and
 * checking the messages, the copied files and the settings. The path runs from a possible backup,
 * through finding the release files, choosing the program directory and copying, to the terminal's
 * folder, the host registration and the user ID. Giving up at certain points throws
 * ui::ProgramEnd. Answers and inputs are consumed in the order they are asked for, so a test
 * queues them in that order before the call. Tables of cases share one sandbox and call reset
 * between cases.
 */
#include "app/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppSandbox.h"
#include "app/DirectoryPicker.h"
#include "app/InstallationFiles.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"

namespace app {
namespace {

using common::JoinPath;
using ui::Answer;

// A first start: no settings yet, the release files in their own folder, the
// terminal installed as the sandbox lays it out.
class InstallationTest : public testsupport::AppSandbox {
protected:
    // The sandbox comes with an installed program, so its settings, backup and program directory
    // are removed first to get back to a first start.
    InstallationTest() {
        common::RemoveFile(app.iniPath());
        common::RemoveFile(app.oldPath());
        std::filesystem::remove_all(programDir());
        app.settings = settings::Settings{};
        // Each release file holds its own name as its content, so a copy can be traced to its
        // source even when it is stored under another name.
        for (const std::string& name : InstallationFileNames(app)) writeFile(JoinPath(release(), name), name + "\r\n");
        app.installSource = release();
        ConnectOpeners(app);
        app.open.registerHost = [this](context::App&) { ++registrations; };
        app.open.terminalDirectory = [this](context::App&) { ++pickers; };
    }
    std::string release() const { return JoinPath(root(), "release"); }
    // Before the next case: no settings and no backup of the last one.
    void reset() {
        // The backup in the release folder matters after an installation in place, because a
        // quillbay.old there would be restored without a question and the next case's answers
        // would stay unused. The two counters and app.settings are not reset.
        host.clearMessages();
        common::RemoveFile(app.iniPath());
        common::RemoveFile(JoinPath(release(), "quillbay.old"));
        common::RemoveFile(app.oldPath());
    }
    // Continue, into the program directory.
    void intoProgramDirectory() {
        host.answer(Answer::OK);
        host.input(programDir());
        host.answer(Answer::OK);  // create it
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : host.messages()) out.push_back(m.text);
        return out;
    }
    // Matches a whole message text, not a part of one.
    bool shown(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Counts over the whole test, across all its cases.
    int registrations = 0;
    int pickers = 0;
};

TEST_F(InstallationTest, FirstStartCopiesTheReleaseAndWritesTheSettings) {
    intoProgramDirectory();
    Install(app);
    // Four messages but two queued answers: the plain notices about copying need none.
    EXPECT_EQ(
        texts(),
        (std::vector<std::string>{
            "このままインストール作業を続行していいですか?\rここでキャンセルを選択するとファイルの移動等を自分で行うことになります。",
            "ディレクトリが存在しません。\r" + programDir() + "を作成していいですか?",
            "インストール用ファイルをコピーします。", "ファイルのコピーを開始します。"}));
    for (const std::string& name : InstallationFileNames(app))
        EXPECT_EQ(readFile(JoinPath(programDir(), name)), name + "\r\n") << name;
    EXPECT_EQ(readFile(JoinPath(terminalDir(), "quilbay.scr")), "quilbay1.scr\r\n");
    EXPECT_EQ(registrations, 0) << "the sandbox's terminal knows the host";

    // A second App reads the file from disk, so these checks do not depend on what Install left in
    // memory.
    context::App loaded(host, systemDir());
    context::LoadSettings(loaded);
    const settings::Settings& s = loaded.settings;
    EXPECT_EQ(s.tovdir, programDir());
    EXPECT_EQ(s.hidetermdir, terminalDir());
    EXPECT_EQ(s.uploaddir, uploadDir()) << "the trailing separator is stripped";
    EXPECT_EQ(s.userid, "QLB12345");
    EXPECT_EQ(s.limitline, 60);
    EXPECT_EQ(s.basecount, 1);
    EXPECT_TRUE(common::FileExists(loaded.oldPath())) << "the first save backs up the dummy file";
}

// A quillbay.old is looked for in the current directory as well as in the release folder; either
// one is enough to skip the whole dialogue.
TEST_F(InstallationTest, ABackupRestoresTheSettingsWithoutAQuestion) {
    struct Case {
        bool inCurrentDirectory;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        const std::string folder = c.inCurrentDirectory ? JoinPath(root(), "here") : release();
        writeFile(JoinPath(folder, "quillbay.old"), "hndl=はなこ\r\n");
        // The current directory belongs to the whole process, so it is put back right after
        // Install and before any check.
        const auto here = std::filesystem::current_path();
        // In the second case nothing has been written to this folder, so it must be created before
        // it can become the current directory.
        std::filesystem::create_directories(JoinPath(root(), "here"));
        std::filesystem::current_path(JoinPath(root(), "here"));
        Install(app);
        std::filesystem::current_path(here);
        EXPECT_TRUE(host.messages().empty());
        EXPECT_EQ(readFile(app.iniPath()), "hndl=はなこ\r\n");
        // Both files go, since a backup or settings file left over would decide the next case.
        common::RemoveFile(JoinPath(folder, "quillbay.old"));
        common::RemoveFile(app.iniPath());
    }
}

// A readme.txt that cannot be replaced (here a folder of that name) is skipped and named; the later files are copied.
TEST_F(InstallationTest, ATargetThatCannotBeReplacedIsSkippedAndTheRestCopied) {
    // A file inside makes the folder non-empty. It also means the program directory exists, so no
    // answer for creating it is queued below.
    writeFile(JoinPath(JoinPath(programDir(), "readme.txt"), "kept"), "");
    writeFile(JoinPath(programDir(), "frmlist.txt"), "old\r\n");
    host.answer(Answer::OK);
    host.input(programDir());
    Install(app);
    for (const std::string& name : InstallationFileNames(app)) {
        if (name == "readme.txt") continue;
        EXPECT_EQ(readFile(JoinPath(programDir(), name)), name + "\r\n") << name;
    }
    const auto& messages = host.messages();
    // Found by its opening words, as the text goes on with the names of the skipped files.
    const auto skipped = std::find_if(messages.begin(), messages.end(), [](const ui::Message& m) {
        return m.text.starts_with("次のファイルは置き換えられなかったので、コピーしませんでした。\r");
    });
    ASSERT_NE(skipped, messages.end());
    EXPECT_NE(skipped->text.find(JoinPath(programDir(), "readme.txt")), std::string::npos) << skipped->text;
    EXPECT_EQ(skipped->icon, ui::Icon::Exclamation);
    EXPECT_TRUE(common::FileExists(app.iniPath())) << "the installation goes on";
}

TEST_F(InstallationTest, CancellingTheCopyInstallsInPlace) {
    host.answer(Answer::Cancel);
    Install(app);
    // Installing in place makes the folder of the release files the program directory itself.
    EXPECT_EQ(app.settings.tovdir, release());
    EXPECT_FALSE(std::filesystem::exists(programDir()));
    // The sandbox's own script is still there; a copy would have replaced its content with the
    // release file's name.
    EXPECT_EQ(readFile(JoinPath(terminalDir(), "quilbay.scr")), "patrol script\r\n") << "no file is copied";
    EXPECT_TRUE(shown(
        "カレントディレクトリを作業ディレクトリと看過して処理を続行します。\rなお、必要なファイル類は自分で移動して下さい。"));
}

TEST_F(InstallationTest, ProgramDirectoryAnswers) {
    struct Case {
        // std::nullopt is a cancelled input box, while "" is one confirmed with nothing in it.
        std::vector<std::optional<std::string>> inputs;
        std::vector<Answer> answers;
        std::string tovdir;  // empty: the program ends
        const char* message;
    };
    const std::string created = JoinPath(root(), "new/tov");
    // First case: the input is cancelled and going on without installing is accepted, so the
    // release folder is used. Second: an empty and a relative path are both turned down before the
    // absolute one is taken and created. Third: refusing to create the folder ends the program.
    const Case cases[] = {
        {{std::nullopt},
         {Answer::OK, Answer::OK},
         release(),
         "Quillbayをインストールするのを中止して処理を継続していいですか?"},
        {{"", "relative/tov", created},
         {Answer::OK, Answer::Cancel, Answer::OK},
         created,
         "ディレクトリ名が正しくないようです。"},
        {{programDir()}, {Answer::OK, Answer::Cancel}, "", "Quillbayを終了します。"},
    };
    for (const Case& c : cases) {
        reset();
        for (const auto& input : c.inputs) host.input(input);
        for (Answer answer : c.answers) host.answer(answer);
        if (c.tovdir.empty()) {
            EXPECT_THROW(Install(app), ui::ProgramEnd) << c.message;
        } else {
            Install(app);
            EXPECT_EQ(app.settings.tovdir, c.tovdir) << c.message;
        }
        EXPECT_TRUE(shown(c.message)) << c.message;
        // Catches a question that was expected but never asked.
        EXPECT_EQ(host.pendingAnswers(), 0) << c.message;
    }
}

TEST_F(InstallationTest, AFolderWithoutTheFilesIsAskedForAFewTimesThenTheInstallationStops) {
    // One file missing is enough for the folder not to count as the release folder.
    common::RemoveFile(JoinPath(release(), "readme.txt"));
    // Fills all the tries with an existing folder that lacks the files, so that the limit ends the
    // installation and no input is left for the second half.
    for (int i = 0; i < kFolderTries; ++i) host.input(root());
    EXPECT_THROW(Install(app), ui::ProgramEnd);
    EXPECT_EQ(host.messages().back().text, "Quillbayのファイルが見つからないので、インストールを中止します。");

    // The folder the user names in time is the release folder.
    host.clearMessages();
    // The content differs from the first release folder's, which shows below that the copy came
    // from the folder the user named.
    const std::string other = JoinPath(root(), "other");
    for (const std::string& name : InstallationFileNames(app)) writeFile(JoinPath(other, name), "other\r\n");
    // Queued before the other answers because the release files are looked for before the program
    // directory is asked for.
    host.input(other);
    intoProgramDirectory();
    Install(app);
    EXPECT_EQ(host.messages()[0].text, "Quillbayのファイルがカレントディレクトリに見つけられません。");
    EXPECT_EQ(readFile(JoinPath(programDir(), "readme.txt")), "other\r\n");
}

TEST_F(InstallationTest, TerminalSettingsDecideTheTerminalFolderAndTheHostQuestion) {
    struct Case {
        std::string hostLines;
        bool withExeDir;
        bool asked;
    };
    // The host counts as registered when TOVASCII appears twice on its list line, or once there
    // and again as a section of its own. A single mention in the list leads to the question.
    const Case cases[] = {
        {"[HostList]\r\nTOVASCII=1\r\n", true, true},  // named once only
        {"[HostList]\r\nTOVASCII=1 tovascii\r\n", true, false},
        {"[HostList]\r\nTOVASCII=1\r\n[TOVASCII]\r\n", false, false},
    };
    for (const Case& c : cases) {
        reset();
        const std::string exeDir = c.withExeDir ? "ExeDir=" + terminalDir() + "\r\n" : "";
        writeFile(terminalIni(),
                  exeDir + "DownloadPath=" + downloadDir() + "\r\nScriptPath=" + terminalDir() + "\r\n" + c.hostLines);
        host.answer(Answer::Cancel);
        // Queued only where the question is expected.
        if (c.asked) host.answer(Answer::Yes);
        Install(app);
        // Without ExeDir the terminal's folder is taken to be the parent of the download
        // directory, and the path is kept with its ".." unresolved.
        EXPECT_EQ(app.settings.hidetermdir, c.withExeDir ? terminalDir() : JoinPath(downloadDir(), ".."));
        EXPECT_EQ(
            shown("秀termのホスト一覧に「TOVASCII」が登録されていないようです。\r秀termにホスト登録していいですか?"),
            c.asked)
            << c.hostLines;
    }
    // The total over all three cases: just the first one asked, and it was answered with Yes.
    EXPECT_EQ(registrations, 1);
}

TEST_F(InstallationTest, AMissingTerminalEndsTheInstallation) {
    // With no settings file the terminal cannot be located, and the installation ends without
    // opening the picker.
    common::RemoveFile(terminalIni());
    host.answer(Answer::Cancel);
    EXPECT_THROW(Install(app), ui::ProgramEnd);
    EXPECT_EQ(host.messages().back().title, "TOVからの通告");

    // A terminal folder without the program: the picker, a few times, then the end.
    host.clearMessages();
    writeTerminalIni();
    // Now the settings name a folder, but the program is not in it. The counting picker changes
    // nothing, so every try fails until kFolderTries is reached.
    common::RemoveFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)));
    host.answer(Answer::Cancel);
    EXPECT_THROW(Install(app), ui::ProgramEnd);
    EXPECT_EQ(pickers, kFolderTries);
    EXPECT_EQ(host.messages().back().text, "秀termのプログラムが見つからないので、インストールを中止します。");
}

TEST_F(InstallationTest, AnUnreadableTerminalSettingsFileIsNoMissingTerminal) {
    common::RemoveFile(terminalIni());
    // The path exists but is not a file. The closing message has another title than for a missing
    // terminal and names the path with the reason.
    std::filesystem::create_directory(common::FsPath(terminalIni()));
    host.answer(Answer::Cancel);
    EXPECT_THROW(Install(app), ui::ProgramEnd);
    EXPECT_EQ(host.messages().back().title, "TOVからのお願い");
    EXPECT_NE(host.messages().back().text.find("\r\n" + terminalIni() + ": not a file"), std::string::npos)
        << host.messages().back().text;
}

TEST_F(InstallationTest, TheTerminalPickerFindsAMovedTerminal) {
    const std::string moved = JoinPath(root(), "moved");
    const std::string program(platform::kTerminalFileName);
    writeFile(JoinPath(moved, program), "");
    // The variables move along with the program, so no user ID has to be queued for the new
    // folder.
    writeFile(JoinPath(moved, "variable.txt"), readFile(JoinPath(terminalDir(), "variable.txt")));
    common::RemoveFile(JoinPath(terminalDir(), program));
    app.open = ProgramOpeners();
    app.open.registerHost = [this](context::App&) { ++registrations; };
    host.onWindow("hidedirsel2", [&](ui::Window& window) {
        auto& picker = static_cast<DirectoryPicker&>(window);
        EXPECT_EQ(picker.Dirsel.path(), terminalDir()) << "opens on the folder the terminal's settings give";
        picker.Dirsel.setPath(moved);
        picker.SWOK.click();
    });
    host.answer(Answer::Cancel);  // install in place
    Install(app);
    EXPECT_EQ(host.opened(), std::vector<std::string>{"hidedirsel2"});
    EXPECT_TRUE(shown("秀termのディレクトリーを指定して下さい。"));
    EXPECT_EQ(app.settings.hidetermdir, moved);
    // Loaded afresh to show that the chosen folder reached the file and was not overwritten by the
    // old one from the terminal's settings.
    context::App loaded(host, systemDir());
    context::LoadSettings(loaded);
    EXPECT_EQ(loaded.settings.hidetermdir, moved) << "the installation's own save keeps it";
}

TEST_F(InstallationTest, UserIdComesFromTheVariablesOrIsAsked) {
    struct Case {
        // std::nullopt means there is no variable.txt at all, as opposed to one without an ID.
        std::optional<std::string> variables;
        std::vector<std::optional<std::string>> inputs;
        std::string userid;
    };
    // An ASCIINETID line is used without asking. Otherwise the question is repeated until it gets
    // an ID: an empty input and a cancelled one are both followed by another try.
    const Case cases[] = {
        {"X=1\r\nASCIINETID=QLB77777\r\n", {}, "QLB77777"},
        {"X=1\r\n", {"", "QLB55555"}, "QLB55555"},
        {std::nullopt, {std::nullopt, "QLB66666"}, "QLB66666"},
    };
    for (const Case& c : cases) {
        reset();
        common::RemoveFile(JoinPath(terminalDir(), "variable.txt"));
        if (c.variables) writeFile(JoinPath(terminalDir(), "variable.txt"), *c.variables);
        host.answer(Answer::Cancel);
        for (const auto& input : c.inputs) host.input(input);
        Install(app);
        EXPECT_EQ(app.settings.userid, c.userid);
        // The notice depends on the file and not on the ID: the second case has a variable.txt
        // without an ID, and the notice stays away.
        EXPECT_EQ(
            shown(
                "あなたは秀termをインストールした直後のように見えます。\rこの場合、最初のアクセス時にユーザーIDとパスワードを秀termから聞いてきます。"),
            !c.variables);
    }
}

TEST_F(InstallationTest, TheOldestSettingsGiveTheRunningNumbers) {
    const std::string oldest = JoinPath(systemDir(), "quil_bay.ini");
    // The running numbers stand on lines eight to ten: 41, 42 and 43 become basecount, rescount
    // and mailcount.
    writeFile(oldest, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n41\r\n42\r\n43\r\n");
    host.answer(Answer::Cancel);
    Install(app);
    EXPECT_EQ(app.settings.basecount, 41);
    EXPECT_EQ(app.settings.rescount, 42);
    EXPECT_EQ(app.settings.mailcount, 43);
    // The old file is removed once its numbers are taken over.
    EXPECT_FALSE(common::FileExists(oldest));
    EXPECT_EQ(host.messages().back().title, "TOVからの感謝の言葉");
}

}  // namespace
}  // namespace app
