// A patrol whose program dies during the connection, with the stand-in
// terminal killed together with it or left running: the next start, or the
// next patrol, files what the connection brought as after a dropped line,
// and no new connection adds to a capture that was not filed.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/StandinAppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/NoteQueue.h"
#include "patrol/PatrolRun.h"
#include "patrol/PostProcess.h"
#include "store/ForumRegistry.h"
#include "terminal/Terminal.h"

namespace app {
namespace {

using common::FileExists;
using common::JoinPath;

// Thrown out of the connection wait: the program stops there, as a kill
// stops it, and nothing of the patrol after that point runs.
struct ProgramKilled {};

class KilledConnectionTest : public testsupport::StandinAppSandbox {
protected:
    KilledConnectionTest() {
        store::RegisterForumFromIndex(app, "FCOMM", "通信フォーラム");
        store::UpdateForum(app, {"FCOMM", "通信フォーラム", "1", "none", "1997-04-15"});
        host.clearMessages();
    }
    ~KilledConnectionTest() override {
        if (m_terminal.started() && !m_terminal.hasEnded()) m_terminal.kill();
        printTranscriptOnFailure();
    }

    std::string log(const std::string& name) const { return JoinPath(logDir(), name); }
    std::string data(const std::string& name) const { return JoinPath(programDir(), name); }
    std::uintmax_t captureSize() const {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(log("FCOMM.log"), ec);
        return ec ? 0 : size;
    }

    patrol::PatrolChoice fcomm() const {
        patrol::PatrolChoice choice;
        choice.oneStep.push_back({"FCOMM", "通信フォーラム", ""});
        return choice;
    }

    // Starts a patrol of FCOMM with the terminal's fault switches and stops the
    // program once `killWhen` says so; the terminal is left as it is.
    void startAndKillProgram(const char* faults, const std::function<bool()>& killWhen) {
        ASSERT_TRUE(patrol::PreparePatrol(app, fcomm()));
        EnvOverride slow("QUILLBAY_STANDIN_FAULTS", faults);
        m_terminal = terminal::StartConnection(app);
        ASSERT_TRUE(m_terminal.started());
        patrol::PatrolRunOptions options;
        options.stopRequested = [&] {
            if (killWhen()) throw ProgramKilled{};
            return false;
        };
        EXPECT_THROW(patrol::FollowPatrol(app, m_terminal, options), ProgramKilled);
    }

    // Every line of the forum's past-log files, the files messages are filed into.
    common::Lines storedMessageLines() const {
        common::Lines lines;
        for (const auto& entry : std::filesystem::directory_iterator(data("FCOMM"))) {
            const std::string name = entry.path().filename().string();
            if (common::SameText(name, "FCOMM.log") || !common::SameText(entry.path().extension().string(), ".log"))
                continue;
            for (std::string& line : common::ReadLines(entry.path().string())) lines.push_back(std::move(line));
        }
        return lines;
    }

    platform::Process m_terminal;
};

TEST_F(KilledConnectionTest, ACaptureCutByAKillIsFiledAtTheNextStartAndNeverAddedTo) {
    ConnectOpeners(app);
    startAndKillProgram("slow=60", [this] { return captureSize() > 400; });
    m_terminal.kill();
    ASSERT_TRUE(FileExists(log("tov.txt"))) << "a killed terminal leaves its marker";
    ASSERT_TRUE(FileExists(log("FCOMM.log")));
    const std::string cutCapture = readFile(log("FCOMM.log"));

    PrepareSettings(app);  // the next start
    EXPECT_FALSE(FileExists(log("tov.txt"))) << "no running terminal holds it";
    EXPECT_FALSE(patrol::PostProcessInterrupted(app));
    EXPECT_FALSE(FileExists(log("FCOMM.log"))) << "filed before anything else runs";
    // Filed as cut: the store copy is the capture up to its last whole message.
    const std::string filed = readFile(data("FCOMM/FCOMM.log"));
    EXPECT_TRUE(common::StartsWith(cutCapture, filed) && filed.size() < cutCapture.size());
    EXPECT_NE(readFile(data("newrept.dat")).find("\"FCOMM\""), std::string::npos);

    ASSERT_TRUE(patrol::PreparePatrol(app, fcomm()));
    const patrol::PatrolResult result = patrol::RunPreparedPatrol(app, {});
    EXPECT_EQ(result.end, patrol::PatrolEnd::Completed);
    // The new capture went to the store copy after the cut one, whole and from its first line.
    const std::string stored = readFile(data("FCOMM/FCOMM.log"));
    ASSERT_TRUE(common::StartsWith(stored, filed));
    EXPECT_TRUE(common::StartsWith(stored.substr(filed.size()), "MENU>> read FCOMM\r\n"))
        << stored.substr(filed.size(), 200);
    for (const std::string& line : storedMessageLines()) {
        EXPECT_FALSE(common::StartsWith(line, "MENU>>")) << "a prompt filed as message text: " << line;
    }
}

TEST_F(KilledConnectionTest, AConnectionOfAnotherKindFilesTheKilledPatrolFirst) {
    ConnectOpeners(app);
    startAndKillProgram("slow=60", [this] { return captureSize() > 400; });
    m_terminal.kill();
    const std::string cutCapture = readFile(log("FCOMM.log"));

    // A library query, say, before any new start: the same script would read the forums again.
    EXPECT_TRUE(terminal::RunConnection(app, terminal::ConnectionStartFailure()));
    EXPECT_FALSE(FileExists(log("FCOMM.log")));
    const std::string filed = readFile(data("FCOMM/FCOMM.log"));
    EXPECT_TRUE(common::StartsWith(cutCapture, filed) && filed.size() < cutCapture.size())
        << "filed as cut, nothing added to the killed capture";
    EXPECT_FALSE(patrol::PostProcessInterrupted(app));
}

TEST_F(KilledConnectionTest, AMarkerThatARunningTerminalHoldsWaitsForItsEnd) {
    // The terminal hangs while connected and outlives the program.
    startAndKillProgram("hang=read-forums", [this] { return FileExists(log("tov.txt")); });
    const std::string instructions = readFile(JoinPath(uploadDir(), "tovforum.txt"));

    PrepareSettings(app);
    EXPECT_TRUE(FileExists(log("tov.txt")));
    EXPECT_TRUE(patrol::PostProcessInterrupted(app)) << "the run waits for its terminal";
    host.clearMessages();
    EXPECT_FALSE(patrol::PreparePatrol(app, fcomm()));
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].title, "TOVからの指摘");
    EXPECT_TRUE(patrol::PostProcessInterrupted(app));
    EXPECT_EQ(readFile(JoinPath(uploadDir(), "tovforum.txt")), instructions) << "nothing prepared";

    // Written while the run waited: the run's clean-up leaves it queued.
    outbox::QueueResponse(app, outbox::ResponseOrder{"FCOMM", 1, "モデムの選び方"}, {"待つ間に書きました。"});
    m_terminal.kill();
    host.clearMessages();
    EXPECT_TRUE(patrol::PreparePatrol(app, fcomm())) << "the stale marker's run is filed first";
    EXPECT_FALSE(FileExists(log("tov.txt")));
    EXPECT_FALSE(patrol::PostProcessInterrupted(app));
    EXPECT_EQ(common::ReadLines(JoinPath(uploadDir(), "upload.txt")), common::Lines{"FCOMM,R,1,res1.txt"});
    EXPECT_EQ(readFile(JoinPath(uploadDir(), "res1.txt")), readFile(data("comment/res1.txt")));
}

}  // namespace
}  // namespace app
