// forumtoroku against the real terminal stand-in and the simulated service:
// the connection step starts the terminal and follows its marker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/Process.h"
#include "platform/ProgramFiles.h"
#include "store/ForumTorokuWindow.h"
#include "terminal/Terminal.h"
#include "store/StoreSandbox.h"
#include "support/System.h"

namespace store {
namespace {

using Lines = std::vector<std::string>;

class ForumTorokuConnectionTest : public testsupport::StoreSandbox {
protected:
    const std::string terminal = common::JoinPath(QUILLBAY_RELEASE_DIR, platform::kTerminalFileName);
    const std::string service = std::string(QUILLBAY_SERVICE_PROGRAM);
    const std::string serviceDir = common::JoinPath(root(), "service");

    // The variable belongs to the whole test process, so the service folder of this test must not
    // stay set for the next one.
    ~ForumTorokuConnectionTest() override {
        if (m_previousService)
            testsupport::SetEnvironment("QUILLBAY_SERVICE_DIR", m_previousService->c_str());
        else
            testsupport::UnsetEnvironment("QUILLBAY_SERVICE_DIR");
    }

    // Returns false when a program is missing or the seeding fails, and the test then skips.
    // Otherwise it leaves a seeded service folder, a terminal folder with its script and settings,
    // and the environment variable pointing at the former.
    bool install() {
        if (!common::FileExists(terminal) || !common::FileExists(service)) return false;
        platform::Process seed =
            platform::Process::Start(service, {"seed", serviceDir}, "", platform::WindowStyle::Hidden);
        seed.wait();
        if (seed.exitCode() != 0) return false;
        // Copied into a string before the next line sets the variable, since the pointer from
        // getenv may no longer hold the old value after that.
        if (const char* previous = std::getenv("QUILLBAY_SERVICE_DIR")) m_previousService = previous;
        testsupport::SetEnvironment("QUILLBAY_SERVICE_DIR", serviceDir.c_str());
        // The paths lead into the sandbox, so the terminal reads its instructions and leaves its
        // captures where the window looks for them. The entry under HostList names the section
        // that follows, and ScriptFile there names the script copied below under its new name.
        writeLines(common::JoinPath(systemDir(), "hideterm.ini"),
                   {"[Environment]", "ExeDir=" + terminalDir(), "LogPath=" + logDir(), "UploadPath=" + uploadDir(),
                    "DownloadPath=" + downloadDir(), "ScriptPath=" + terminalDir(), "[HostList]", "TOVASCII=1", "",
                    "[TOVASCII]", "DialNo=0334510101", "ScriptFile=QUILBAY.SCR"});
        common::CopyFile(common::JoinPath(QUILLBAY_RELEASE_DIR, "quilbay1.scr"),
                         common::JoinPath(terminalDir(), "quilbay.scr"));
        common::CopyFile(terminal, common::JoinPath(terminalDir(), platform::kTerminalFileName));
        writeLines(common::JoinPath(terminalDir(), "variable.txt"), {"ASCIINETID=QLB12345"});
        return true;
    }

private:
    std::optional<std::string> m_previousService;
};

TEST_F(ForumTorokuConnectionTest, TheTerminalFetchesTheIndexes) {
    if (!install()) GTEST_SKIP() << "needs the stand-in terminal and quillbay-service built";
    bool patrolSettings = false;
    app.open.connect = terminal::RunConnection;
    app.open.patrolSettings = [&](settings::App&) { patrolSettings = true; };
    ForumTorokuWindow window(app);
    window.load(host);
    // One entry has an id and a title, the other an id alone. The records below hold a title for
    // both, as FBOOK takes its own from the fetched index.
    for (const char* entry : {"(FCOMM)通信ソフトとモデムのフォーラム", "FBOOK"}) {
        window.txtnewfrmname.setText(entry);
        window.swinsert.click();
    }
    window.swend.click();

    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"フォーラムの登録が完了しました。続いてスケジュールの登録を行ってください。",
                                         "TOVからの説明", ui::Icon::Exclamation}}));
    EXPECT_TRUE(patrolSettings);
    EXPECT_FALSE(window.isOpen());
    EXPECT_FALSE(common::FileExists(common::JoinPath(uploadDir(), "tovinit.txt")));
    EXPECT_FALSE(common::FileExists(log("#1.ini")));
    EXPECT_EQ(lines(data("forum.dat")), (Lines{R"("FCOMM","通信ソフトとモデムのフォーラム",0,"none","none")",
                                               R"("FBOOK","本と雑誌のフォーラム",0,"none","none")"}));
    // The list opens with one record for the forum itself, so four base notes make five lines.
    EXPECT_EQ(lines(data("FCOMM.dat")).size(), 5u) << "the four base notes of the index";
}

}  // namespace
}  // namespace store
