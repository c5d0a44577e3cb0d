// The programs with windows themselves, started as a user would: without a
// display, and the desktop program drawing a picture when start-up has
// something to say.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/Sandbox.h"

namespace qttest {
namespace {

struct ProgramRun {
    int status = -1;
    std::string output;  // standard output and error
};

// A program (a path) with the given environment changes (env's arguments) and
// its own arguments, its input empty.
ProgramRun RunProgram(const std::string& program, const std::string& environment, const std::string& args) {
    const std::string command = "env " + environment + " timeout 60 '" + program + "' " + args + " </dev/null 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

ProgramRun RunQuillbay(const std::string& environment, const std::string& args) {
    return RunProgram(QUILLBAY_RELEASE_DIR "/quillbay", environment, args);
}

class DesktopProgramTest : public testsupport::Sandbox {};

TEST_F(DesktopProgramTest, WithoutADisplayItSaysHowToGoOn) {
    const ProgramRun run = RunQuillbay("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("there is no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("QT_QPA_PLATFORM=offscreen quillbay --screenshot"), std::string::npos);
}

// Started from the desktop program's menu (a window style), the terminal opens its
// window; a display that cannot be reached ends it with its own words, not an abort.
TEST_F(DesktopProgramTest, TheTerminalWithoutADisplayItCanReachSaysSo) {
    const std::string program = terminalDir() + "/hideterm";
    std::filesystem::copy_file(QUILLBAY_RELEASE_DIR "/hideterm", program);
    const ProgramRun run =
        RunProgram(program, "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 QUILLBAY_WINDOW_STYLE=normal", "");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(run.output.starts_with("hideterm: there is no display to open the terminal window on")) << run.output;
    EXPECT_EQ(run.output.find("qt.qpa"), std::string::npos) << "Qt's own warnings stay out: " << run.output;
}

TEST_F(DesktopProgramTest, ASystemDirectoryThatIsNotThereIsNamed) {
    const std::string folder = root() + "/no such";
    const ProgramRun run = RunQuillbay("", "--windows-dir '" + folder + "' forums");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(
        run.output,
        folder +
            ": このフォルダーがありません(--windows-dir で指定されたもの)。\nTOVの悲鳴: Windows ﾃﾞｨﾚｸﾄﾘが発見出来ません。\n");
}

// The system directory has no settings yet: the installation asks its first question, which no one answers.
// Qt's own warnings (here that XDG_RUNTIME_DIR is not set) do not reach the member's terminal.
TEST_F(DesktopProgramTest, AScreenshotRunPrintsAStartUpMessageAndEnds) {
    const ProgramRun run =
        RunQuillbay("-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen", "--screenshot '" + root() + "/main.png'");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_TRUE(run.output.starts_with("TOVからの通告: このままインストール作業を続行していいですか?")) << run.output;
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
}

// A picture is written only into a folder that is there: none is made for it.
TEST_F(DesktopProgramTest, AScreenshotIntoAFolderThatIsNotThereIsRefused) {
    const std::string folder = root() + "/no such";
    const ProgramRun run = RunQuillbay("QT_QPA_PLATFORM=offscreen", "--screenshot '" + folder + "/x.png'");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, folder + "/x.png: the folder " + folder + " does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace qttest
