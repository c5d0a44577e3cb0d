/*
 * Checks how CopyInstallationFiles upgrades an installed program from a separate release folder.
 * The fixture fills that folder with files that all hold the text "new", while the sandbox's
 * installed files hold other text, so a file's content tells whether it was copied. The tests
 * cover the full copy, the two refusals that leave the program directory as it was, and the
 * library list pool.txt, whose fate depends on its content.
 */
#include "app/InstallationFiles.h"

#include <gtest/gtest.h>

#include "app/AppSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"

namespace app {
namespace {

using common::JoinPath;

// An upgrade run from a new release folder beside the installed program.
class CopyInstallationFilesTest : public testsupport::AppSandbox {
protected:
    CopyInstallationFilesTest() {
        for (const std::string& name : InstallationFileNames(app)) writeFile(JoinPath(release(), name), "new\r\n");
        app.installSource = release();
    }
    std::string release() const { return JoinPath(root(), "release"); }
    std::string pool() const { return JoinPath(programDir(), "pool.txt"); }
};

TEST_F(CopyInstallationFilesTest, CopiesEveryFileAndThePatrolScript) {
    // The comma marks this as a list in the old form, which the copy replaces; the last test has
    // the counterpart without a comma, which is kept.
    writeFile(pool(), "\"FPC\",\"x\"\r\n");
    CopyInstallationFiles(app);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "ファイルのコピーを開始します。");
    for (const std::string& name : InstallationFileNames(app))
        EXPECT_EQ(readFile(JoinPath(programDir(), name)), "new\r\n") << name;
    EXPECT_EQ(readFile(JoinPath(terminalDir(), "quilbay.scr")), "new\r\n");
    EXPECT_EQ(readFile(pool()), "windows\r\n") << "an old library list starts afresh";
}

TEST_F(CopyInstallationFilesTest, NothingIsCopiedWhenItCannotBe) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* message;
    };
    // The trailing slash in the second case makes the two paths differ as text though they name
    // the same folder, so a plain string comparison would not recognise it.
    const Case cases[] = {
        {"a file missing", [&] { common::RemoveFile(JoinPath(release(), "readme.txt")); },
         "カレントディレクトリーにファイルがありません。"},
        {"run from the program directory", [&] { app.installSource = programDir() + "/"; },
         "やっぱり移動するのは止めました。"},
    };
    for (const Case& c : cases) {
        // Messages of the previous case are dropped, so that exactly one message can be demanded
        // of each refusal.
        host.clearMessages();
        c.arrange();
        CopyInstallationFiles(app);
        ASSERT_EQ(host.messages().size(), 1u) << c.what;
        EXPECT_EQ(host.messages()[0].text, c.message);
        // The sandbox's frmlist.txt holds its own name as text; "new" here would mean that copying
        // had begun before the check.
        EXPECT_EQ(readFile(JoinPath(programDir(), "frmlist.txt")), "frmlist.txt") << c.what;
    }
}

TEST_F(CopyInstallationFilesTest, ALibraryListWithoutACommaStays) {
    writeFile(pool(), "windows\r\nFPC\r\n");
    CopyInstallationFiles(app);
    EXPECT_EQ(readFile(pool()), "windows\r\nFPC\r\n");
}

}  // namespace
}  // namespace app
