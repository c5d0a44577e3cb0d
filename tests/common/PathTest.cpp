/*
 * Checks the functions that take path texts apart, join them, match them against wildcards and
 * pass them to the file system. Expected values are built with the platform's own separator, so
 * most cases hold on each platform, and those that need a backslash are skipped elsewhere. Texts
 * are UTF-8, and Japanese names run through the cases to show that characters are not cut or
 * changed.
 */
#include "common/Path.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// This is a string because "dir" + kSeparator would move a pointer by the character's value
// instead of joining text.
const std::string S(1, kSeparator);

TEST(PathTest, FileNamePart) {
    EXPECT_EQ(FileNamePart("dir" + S + "sub" + S + "a.log"), "a.log");
    EXPECT_EQ(FileNamePart("a.log"), "a.log");
    // A path that ends in a separator has an empty name, not the name of its last folder.
    EXPECT_EQ(FileNamePart("dir" + S), "");
    EXPECT_EQ(FileNamePart(""), "");
    EXPECT_EQ(FileNamePart("ログ" + S + "日本.txt"), "日本.txt");
}

TEST(PathTest, StripTrailingSeparatorRemovesOne) {
    EXPECT_EQ(StripTrailingSeparator("dir" + S), "dir");
    EXPECT_EQ(StripTrailingSeparator("dir" + S + S), "dir" + S);
    EXPECT_EQ(StripTrailingSeparator("dir"), "dir");
    EXPECT_EQ(StripTrailingSeparator(""), "");
    EXPECT_EQ(StripTrailingSeparator(S), S);  // the root stays the root
}

TEST(PathTest, JoinPath) {
    EXPECT_EQ(JoinPath("dir", "a.txt"), "dir" + S + "a.txt");
    EXPECT_EQ(JoinPath("dir" + S, "a.txt"), "dir" + S + "a.txt");
    // An empty folder adds no separator, which would turn a relative name into one at the root.
    EXPECT_EQ(JoinPath("", "a.txt"), "a.txt");
    EXPECT_EQ(JoinPath(JoinPath("a", "b"), "c"), "a" + S + "b" + S + "c");
}

// Drives, UNC names and both slashes, as Windows reads them; elsewhere they are plain names.
TEST(PathTest, WindowsPathsWhereTheSeparatorIsABackslash) {
    if (kSeparator != '\\') GTEST_SKIP() << "drive letters and UNC names are Windows paths";
    // Each row goes through both functions. "C:\" keeps its separator, since "C:" alone means the
    // current folder of that drive, while "C:\TOV\" loses it.
    const struct {
        const char* path;
        const char* name;
        const char* stripped;
    } cases[] = {
        {"C:\\", "", "C:\\"},
        {"C:\\TOV\\", "", "C:\\TOV"},
        {"C:\\TOV\\a.log", "a.log", "C:\\TOV\\a.log"},
        {"C:a.log", "a.log", "C:a.log"},
        {"C:", "", "C:"},
        {"d:/tov/a.log", "a.log", "d:/tov/a.log"},
        {"\\\\server\\share\\", "", "\\\\server\\share"},
        {"\\\\server\\share\\はなこ テスト\\x.txt", "x.txt", "\\\\server\\share\\はなこ テスト\\x.txt"},
        {"\\", "", "\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(StripTrailingSeparator(c.path), c.stripped) << c.path;
    }
    // Joining also turns the forward slashes of both parts into backslashes.
    EXPECT_EQ(JoinPath("C:/Users/はなこ", "TOV/mail"), "C:\\Users\\はなこ\\TOV\\mail");
    EXPECT_TRUE(SamePath("c:\\tov\\", "C:\\TOV"));
}

TEST(PathTest, IsPlainFileName) {
    // The last name sits at the length limit: 250 bytes pass, and the 251 in the list below fail.
    const std::string good[] = {"a.txt", "ASCMAIL.LOG", "日本語.dat", "a..b", ".hidden", "a b", std::string(250, 'x')};
    for (const auto& name : good) EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Longer than a folder entry can be: the file system refuses it.
    const std::string bad[] = {"",      ".",
                               "..",    "a/b",
                               "a\\b",  "/",
                               "\\",    "c:x",
                               "C:",    "..\\x",
                               "../x",  "a\tb",
                               "a\nb",  std::string("a\0b", 3),
                               "a\x7f", std::string(251, 'x')};
    // The name holding a zero byte is built with its length of 3. Without it the text would end at
    // the zero and be "a", a good name.
    for (const auto& name : bad) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(PathTest, MatchesPattern) {
    // Letter case is ignored, and "*.*" also takes names without a dot. For "abcbcd" against
    // "a*bcd" the first "bc" is followed by "b", so the star has to give up that try and take "bc"
    // itself before the rest fits.
    const PatternCase cases[] = {
        {"a.log", "*.LOG", true},
        {"A.LOG", "*.log", true},
        {"a.log.bak", "*.log", false},
        {"a.lo", "*.log", false},
        {"readme", "*.*", true},
        {"a.b.c", "*.*", true},
        {"", "*", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"あc", "?c", true},  // ? takes a whole character
        {"あc", "??c", false},
        {"日本.txt", "日*.TXT", true},
        {"forum01.log", "forum??.log", true},
        {"forum1.log", "forum??.log", false},
        {"abcbcd", "a*bcd", true},
        {"abcbce", "a*bcd", false},
        {"readme", "read*.*", true},
        {"readme", "*.txt", false},
        {"x", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(PathTest, PathTextsReachTheFileSystemAsUtf8) {
    const std::string text = JoinPath(JoinPath("ログ", "日本"), "ｶﾀｶﾅ.log");
    const std::filesystem::path path = FsPath(text);
    EXPECT_TRUE(path.filename().u8string() == u8"ｶﾀｶﾅ.log");
    // PathText undoes FsPath for a part of a path as well as for the whole.
    EXPECT_EQ(PathText(path.parent_path().filename()), "日本");
    EXPECT_EQ(PathText(path), text);
}

}  // namespace
}  // namespace common
