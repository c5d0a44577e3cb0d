// Forums whose IDs give one log name (FGEN.B0004 and FGEN.B0008 are both
// FGENB000), patrolled for the first time in a generated world: each comes
// home in its own capture, is filed under its own key and moves on its own
// patrol dates.
#include <gtest/gtest.h>

#include "app/StandinAppSandbox.h"
#include "app/Startup.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/TextFile.h"
#include "patrol/PatrolRun.h"
#include "patrol/PatrolStart.h"
#include "platform/Process.h"
#include "store/ForumRegistry.h"

namespace app {
namespace {

using common::JoinPath;

class LogNameCollisionTest : public testsupport::StandinAppSandbox {
protected:
    ~LogNameCollisionTest() override { printTranscriptOnFailure(); }

    bool generateWorld() {
        const std::string service = std::string(QUILLBAY_SERVICE_PROGRAM);
        if (!common::FileExists(service)) return false;
        platform::Process generate = platform::Process::Start(
            service, {"generate", serviceDir(), "--forums", "8", "--notes", "80", "--members", "10"}, "",
            platform::WindowStyle::Hidden);
        generate.wait();
        return generate.exitCode() == 0;
    }
    // The forum key of every newrept.dat record.
    std::vector<std::string> forumArrivals() const {
        std::vector<std::string> keys;
        for (const std::string& line : common::ReadLines(JoinPath(programDir(), "newrept.dat"))) {
            const std::string key = common::SplitRecord(line).at(0);
            if (key != "mail" && key != "sysinfo") keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(LogNameCollisionTest, EachForumComesHomeUnderItsOwnLogName) {
    if (!generateWorld()) GTEST_SKIP() << "needs quillbay-service built";
    ConnectOpeners(app);  // the real next-patrol dates
    // In forum.dat, with no base-note list yet, as on a first patrol.
    common::WriteLines(JoinPath(programDir(), "forum.dat"),
                       {R"("FGEN.B0004","四のフォーラム",1,"none","1997-04-15")",
                        R"("FGEN.B0008","八のフォーラム",1,"none","1997-04-15")"});
    for (int patrol = 1; patrol <= 2; ++patrol) {
        SCOPED_TRACE(patrol);
        const std::optional<patrol::PatrolChoice> choice = patrol::DueChoice(app, [](auto&&...) { return true; });
        ASSERT_TRUE(choice);
        ASSERT_TRUE(patrol::PreparePatrol(app, *choice));
        const patrol::PatrolResult result = patrol::RunPreparedPatrol(app, {});
        EXPECT_EQ(result.end, patrol::PatrolEnd::Completed);
        if (patrol == 1) {
            EXPECT_TRUE(result.report.unfiled.empty());  // the second brings nothing new
        }
        EXPECT_EQ(forumArrivals(), (std::vector<std::string>{"FGEN.B0004", "FGEN.B0008"}));
        for (const store::ForumRecord& forum : store::ReadForums(app)) {
            EXPECT_EQ(forum.lastPatrol, kToday) << forum.id;
        }
        EXPECT_TRUE(common::FileExists(JoinPath(programDir(), "FGENB000/FGENB000.log")));
        EXPECT_TRUE(common::FileExists(JoinPath(programDir(), "FGENB0~1/FGENB0~1.log")));
    }
}

}  // namespace
}  // namespace app
