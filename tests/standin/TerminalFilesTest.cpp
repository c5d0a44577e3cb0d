// The terminal's own files: who may read the ones holding passwords, and
// what a run that cannot connect says.
#include <gtest/gtest.h>

#include "common/Path.h"
#include "standin/Folders.h"
#include "standin/HostSetup.h"
#include "standin/StandinSandbox.h"
#include "standin/TerminalProgram.h"
#include "support/System.h"

#include <filesystem>
#include <sys/stat.h>

namespace standin {
namespace {

namespace fs = std::filesystem;

// True if group or others have any permission bit at all, not only the one for reading: 0600 gives
// false, 0640 and 0620 give true.
bool OthersMayRead(const std::string& path) {
    auto perms = fs::status(path).permissions();
    return (perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none;
}

class TerminalFilesTest : public StandinSandbox {
protected:
    // With the mask 022 a file created in the ordinary way gets 0644 and is open to others. Under
    // a strict mask such as 077 the checks would pass even if the code did nothing to restrict its
    // files.
    TerminalFilesTest() : m_umask(::umask(022)) {}
    // The mask belongs to the whole process, so it has to be put back for the tests that follow.
    ~TerminalFilesTest() override { ::umask(m_umask); }

private:
    mode_t m_umask;
};

TEST_F(TerminalFilesTest, FilesWithPasswordsAreTheOwnersFromTheFirstByte) {
    if (!testsupport::HasPermissionBits()) GTEST_SKIP() << testsupport::kNoPermissionBits;
    const std::string target = common::JoinPath(root(), "secret.txt");
    RewriteOwnerOnly(target, [&](common::LineWriter& out) {
        // The check runs inside the writer callback, ahead of the first write, since restricting
        // the file afterwards would leave a moment when others could open it.
        EXPECT_FALSE(OthersMayRead(common::CompanionPath(target, ".new"))) << "before anything is written";
        out.write("ASCIINETPW=~00");
    });
    EXPECT_FALSE(OthersMayRead(target));

    ASSERT_EQ(patrol(), kRunDone);
    EXPECT_FALSE(OthersMayRead(common::JoinPath(terminalDir(), "variable.txt")));
    EXPECT_FALSE(OthersMayRead(common::JoinPath(serviceDir(), "service.txt")));
}

TEST_F(TerminalFilesTest, AnUnknownHostSaysWhyOnStandardError) {
    testing::internal::CaptureStderr();
    TerminalPlaces places{systemDir(), terminalDir(), serviceDir()};
    // RunHost is called directly because patrol() runs the registered host only.
    EXPECT_EQ(RunHost("foo", places, common::Clock::FromEnvironment(), nullptr), kRunNotConnected);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "hideterm: ホスト foo が登録されていません。\n");
}

}  // namespace
}  // namespace standin
