/*
 * Checks the order in which SystemDirectory looks for its folder: the given one, QUILLBAY_WINDIR,
 * quillbay under XDG_CONFIG_HOME, then .config/quillbay under HOME. A table feeds one
 * parameterised test, which builds a fresh TempDir, sets the three variables for the length of a
 * case and compares the result. A folder that is named but missing ends the search with nothing
 * found instead of falling through to the next source.
 */
#include "platform/SystemDirectory.h"

#include "TempDir.h"
#include "common/Path.h"
#include "platform/os/System.h"
#include "support/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

using platformtest::TempDir;

// Sets (or unsets, for nullopt) one variable and restores it afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // Copied before the change, because the pointer from getenv may not survive a change to
        // the environment.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            testsupport::SetEnvironment(name, value->c_str());
        else
            testsupport::UnsetEnvironment(name);
    }
    ~EnvVar() {
        // No old value means the variable was unset, which is not the same state as set to empty.
        if (m_old)
            testsupport::SetEnvironment(m_name, m_old->c_str());
        else
            testsupport::UnsetEnvironment(m_name);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Holds the pointer, not a copy, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Paths are relative to the test's folder, which holds "given/" and "windir/";
// an empty expectation means no folder is found.
struct Case {
    // Ends up in the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // For a variable, nullopt means unset and "" means set but empty; a given folder of nullopt is
    // passed as "".
    std::optional<std::string> given, windir, xdg, home;
    std::string expected;
};

const Case kCases[] = {
    {"GivenFolderFirst", "given/", "windir", "xdg", "home", "given"},
    {"EnvironmentNext", std::nullopt, "windir/", "xdg", "home", "windir"},
    {"EmptyEnvironmentIsUnset", std::nullopt, "", "xdg", "home", "xdg/quillbay"},
    {"MissingGivenFolderIsNone", "absent", "windir", "xdg", "home", ""},
    {"MissingWindirIsNone", std::nullopt, "absent", "xdg", "home", ""},
    {"XdgConfigHome", std::nullopt, std::nullopt, "xdg", "home", "xdg/quillbay"},
    {"HomeConfig", std::nullopt, std::nullopt, std::nullopt, "home", "home/.config/quillbay"},
    {"RelativeXdgIgnored", std::nullopt, std::nullopt, "relative", "home", "home/.config/quillbay"},
    {"NoneAtAll", std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
};

class SystemDirectoryTest : public testing::TestWithParam<Case> {};

TEST_P(SystemDirectoryTest, FindsTheFolderInOrder) {
    const Case& c = GetParam();
    TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "given");
    std::filesystem::create_directories(tmp.path() / "windir");
    // Moves a name into the temporary folder. An empty text stays empty, as joining it would name
    // the folder itself, and "relative" must stay relative for its case to mean anything.
    const auto inTmp = [&](const std::optional<std::string>& p) -> std::optional<std::string> {
        if (!p || p->empty() || *p == "relative") return p;
        return tmp / *p;
    };
    // All three are set or unset in each case, so the environment of whoever runs the tests cannot
    // decide the result.
    EnvVar windir("QUILLBAY_WINDIR", inTmp(c.windir));
    EnvVar xdg("XDG_CONFIG_HOME", inTmp(c.xdg));
    EnvVar home("HOME", inTmp(c.home));
    const std::string found = SystemDirectory(inTmp(c.given).value_or(""));

    // Neither given nor named: Windows has a folder of its own, the Windows directory.
    const bool named = c.given || (c.windir && !c.windir->empty());
    // An empty QUILLBAY_WINDIR counts as not named, so EmptyEnvironmentIsUnset takes this branch
    // on Windows too.
    if (os::kSeparator == '\\' && !named) {
        EXPECT_TRUE(common::SamePath(found, os::EnvironmentValue("SystemRoot"))) << found;
    } else if (c.expected.empty()) {
        EXPECT_EQ(found, "");
    } else {
        EXPECT_EQ(found, tmp / c.expected);
        // The test makes no "xdg" or "home" folder, so in those cases SystemDirectory itself must
        // have created the result.
        EXPECT_TRUE(std::filesystem::is_directory(found));
    }
    EXPECT_FALSE(std::filesystem::exists("relative"));  // a relative XDG folder is never made
}

INSTANTIATE_TEST_SUITE_P(Sources, SystemDirectoryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SystemDirectory, RelativeGivenFolderBecomesAbsolute) {
    TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "given");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(tmp.path());
    const std::string found = SystemDirectory("given");
    // Put back before the check: the current folder belongs to the whole process, and Windows
    // refuses to remove a folder that is in use as one.
    std::filesystem::current_path(before);

    EXPECT_EQ(found, tmp / "given");
}

}  // namespace
}  // namespace platform
