// The fault switches in a run of this process; the crash needs a child
// process and is in EndToEndTest.cpp.
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/StandinSandbox.h"
#include "standin/Terminal.h"

#include <algorithm>

namespace standin {
namespace {

class FaultsTest : public StandinSandbox {
protected:
    FaultsTest() { upload("tovforum.txt", {"FCOMM,FCOMM.log", "bye"}); }

    // The capture's lines as raw bytes.
    std::vector<std::string> rawLines(const std::string& name) const {
        std::vector<std::string> lines;
        common::LineReader reader(logPath(name));
        for (std::string bytes; reader.nextBytes(bytes);) lines.push_back(bytes);
        return lines;
    }
};

TEST_F(FaultsTest, GarbleNoisesEveryFourthLineOfTheNamedCapture) {
    ASSERT_EQ(patrol("garble=FCOMM.log"), kRunDone);
    auto lines = rawLines("FCOMM.log");
    ASSERT_EQ(lines.size(), 33u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool noisy = lines[i].find("\x80\xFF\xFD") != std::string::npos;
        EXPECT_EQ(noisy, i % 4 == 3) << i << ": " << lines[i];
    }
    for (const auto& line : rawLines("ascmail.log"))
        EXPECT_EQ(line.find('\xFF'), std::string::npos) << "other captures stay clean";
}

TEST_F(FaultsTest, ADroppedLineCutsTheCaptureAndKeepsEverythingUnread) {
    upload("upload.txt", {"FCOMM,R,4,res1.txt"});
    upload("res1.txt", {"後で送る"});
    EXPECT_EQ(patrol("drop=5"), kRunDropped);
    EXPECT_EQ(captured("FCOMM.log")->size(), 5u);
    EXPECT_FALSE(captured("ascmail.log")) << "the rest of the script did not run";
    EXPECT_TRUE(uploaded("upload.txt"));
    EXPECT_FALSE(common::FileExists(logPath("tov.txt")));
    EXPECT_EQ(transcript().back(), "NO CARRIER");

    common::RemoveFile(logPath("FCOMM.log"));
    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_EQ(captured("FCOMM.log")->size(), 33u) << "the same notes come again";
    EXPECT_FALSE(uploaded("upload.txt"));
}

TEST_F(FaultsTest, NoMarkerFromTheFaultsFile) {
    common::WriteLines(common::JoinPath(serviceDir(), "faults.txt"), {"; test switches", "no-marker", "sparkle"});
    ASSERT_EQ(patrol(), kRunDone);
    auto log = transcript();
    EXPECT_NE(std::find(log.begin(), log.end(), "no-marker: tov.txt is not created"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "no such fault switch: sparkle"), log.end());
    EXPECT_TRUE(captured("FCOMM.log")) << "the patrol itself runs";
}

}  // namespace
}  // namespace standin
