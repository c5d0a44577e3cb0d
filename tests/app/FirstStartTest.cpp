// A new user's first start from the release folder: the terminal is
// installed, the system directory holds nothing of Quillbay yet.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Commands.h"
#include "app/FirstStartAnswers.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "support/Sandbox.h"
#include "ui/ConsoleHost.h"
#include "ui/ScriptedHost.h"

namespace app {
namespace {

using common::JoinPath;

// Starts from the bare sandbox with nothing of Quillbay's settings written; the constructor adds
// just what an installed terminal would have.
class FirstStartTest : public testsupport::Sandbox {
protected:
    FirstStartTest() {
        writeFile(JoinPath(terminalDir(), std::string(platform::kTerminalFileName)), "terminal");
        // No host list is written here, and no variables file either, so the installation has to
        // offer the host registration and ask for the user ID.
        writeFile(JoinPath(systemDir(), "hideterm.ini"),
                  "[Environment]\r\nExeDir=" + terminalDir() + "\r\nLogPath=" + logDir() + "\r\nUploadPath=" +
                      uploadDir() + "\r\nDownloadPath=" + downloadDir() + "\r\nScriptPath=" + terminalDir() + "\r\n");
    }
    // Gives the path without creating the folder, which is why the scripted answers include one
    // for creating it.
    std::string programDirectory() const { return JoinPath(root(), "quillbay"); }
};

TEST_F(FirstStartTest, InstallsRegistersTheHostAsksForTheUserIdAndOpensTheMainWindow) {
    ui::ScriptedHost host;
    context::App app(host, systemDir());
    app.installSource = QUILLBAY_RELEASE_DIR;
    ConnectOpeners(app);
    // Answers are queued ahead and taken in order, so they must follow the order in which StartUp
    // asks.
    testsupport::AnswerFirstStart(host, programDirectory(), "QLB12345");

    StartUp(app);
    MainWindow window(app);
    host.open(window);

    std::vector<std::string> titles;
    for (const auto& m : host.messages()) titles.push_back(m.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"TOVからの通告", "TOVからの警告", "TOVから親切な説明", "TOVの説明",
                                                "TOVからの通告", "TOVからの報告"}));
    // Nothing left over means that the questions expected by AnswerFirstStart were really asked.
    EXPECT_EQ(host.pendingAnswers(), 0);
    // The main window does not appear in this list although it went through host.open, so its own
    // isOpen is checked instead.
    EXPECT_EQ(host.opened(), std::vector<std::string>{"hidecntrolsetting"});
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(app.settings.tovdir, programDirectory());
    EXPECT_EQ(app.settings.userid, "QLB12345");
    EXPECT_NE(readFile(JoinPath(systemDir(), "hideterm.ini")).find("[TOVASCII]"), std::string::npos);
    // The script changes its name on the way: quilbay1.scr in the release becomes quilbay.scr in
    // the terminal's folder.
    EXPECT_EQ(readFile(JoinPath(terminalDir(), "quilbay.scr")),
              readFile(JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr")));
    EXPECT_TRUE(common::FileExists(JoinPath(programDirectory(), "readme.txt")));
    EXPECT_TRUE(common::FileExists(JoinPath(programDirectory(), "grid32.ocx")));
}

// Runs the install command without a scripted user: questions get one fixed reply, and the rest
// must come from options.
TEST_F(FirstStartTest, TheInstallCommandAnswersFromItsOptions) {
    struct Case {
        ui::ConsoleHost::Reply reply;
        std::vector<std::string> options;
        int status;
        std::string tovdir;  // empty: not installed
        // An empty string matches whatever was printed, since ends_with("") is true; such cases
        // check the status and the settings file alone.
        std::string says;    // the end of what the command printed
    };
    // The cases share one system directory, so the order matters. The refused ones must leave no
    // settings file, and the successful one stands last because an installation would make any
    // later case fail as installed already.
    const Case cases[] = {
        {ui::ConsoleHost::Reply::None, {}, kUsageExit, "", "(no answer given: run again with --yes or --no)\n"},
        // nor has the program directory, nor the user ID the terminal does not hold: each names its option
        {ui::ConsoleHost::Reply::Yes,
         {"--user-id", "QLB00001"},
         kUsageExit,
         "",
         "コマンドラインでは --to DIR で指定してください。\n"},
        {ui::ConsoleHost::Reply::Yes,
         {"--to", JoinPath(root(), "partly")},
         kUsageExit,
         "",
         "ユーザーIDを入力して下さい。\nコマンドラインでは --user-id ID で指定してください。\n"},
        {ui::ConsoleHost::Reply::Yes, {"--nonsense"}, kUsageExit, "", ""},
        // what is no user ID (here with a line of its own for quillbay.ini) is refused before anything is written
        {ui::ConsoleHost::Reply::Yes,
         {"--to", JoinPath(root(), "quillbay"), "--user-id", "QLB00001\r\ntovdir=/elsewhere"},
         kUsageExit,
         "",
         ""},
        {ui::ConsoleHost::Reply::Yes,
         {"--to", JoinPath(root(), "quillbay"), "--user-id", "../../ab"},
         kUsageExit,
         "",
         ""},
        {ui::ConsoleHost::Reply::Yes,
         {"--to", JoinPath(root(), "quillbay"), "--user-id", "QLB00001"},
         0,
         JoinPath(root(), "quillbay"),
         ""},
    };
    for (const Case& c : cases) {
        std::ostringstream messages, out, err;
        ui::ConsoleHost host(c.reply, messages);
        context::App app(host, systemDir());
        ConnectOpeners(app);
        std::vector<std::string> args{"install", "--from", QUILLBAY_RELEASE_DIR};
        args.insert(args.end(), c.options.begin(), c.options.end());
        int status = 0;
        // A refusal may come back as a return value or as a ProgramEnd thrown from a question;
        // both are brought to one status for the comparison.
        try {
            status = RunCommand(app, args, out, err);
        } catch (const ui::ProgramEnd& end) {
            status = end.exitCode;
        }
        EXPECT_EQ(status, c.status) << messages.str() << err.str();
        EXPECT_TRUE(messages.str().ends_with(c.says)) << messages.str();
        EXPECT_EQ(common::FileExists(app.iniPath()), !c.tovdir.empty());
        if (c.tovdir.empty()) continue;
        // Reads the settings back from the file, so the checks below cover what was written to
        // disk.
        context::LoadSettings(app);
        EXPECT_EQ(app.settings.tovdir, c.tovdir);
        EXPECT_EQ(app.settings.userid, "QLB00001");
        EXPECT_EQ(out.str(), "installed into " + c.tovdir + "\n");
        // The same arguments now fail with 1, because the settings file exists. It comes after the
        // check of out, which this call also writes to.
        EXPECT_EQ(RunCommand(app, args, out, err), 1) << "installed already";
    }
}

}  // namespace
}  // namespace app
