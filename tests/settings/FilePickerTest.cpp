/*
 * Exercises the file picker in a sandbox whose log folder holds a few small files. Each test
 * passes a script to choose, which opens the picker modally, lets the script work its controls,
 * and returns the chosen paths or nothing after a cancel. The scripts end by closing the picker,
 * and what it reported is read from the scripted host afterwards. HOME is redirected for the
 * lifetime of the fixture, because the drive list depends on it.
 */
#include "settings/FilePicker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "ui/ScriptedHost.h"
#include "support/System.h"
#include "platform/os/System.h"

namespace settings {
namespace {

using common::JoinPath;
using Names = std::vector<std::string>;

// The picker's second drive is the home folder; the tests make it the program folder.
class HomeOverride {
public:
    explicit HomeOverride(const std::string& home) {
        // The old value is copied into a string before HOME is changed, since the pointer from
        // getenv need not stay valid after that.
        if (const char* previous = std::getenv("HOME")) m_previous = previous;
        testsupport::SetEnvironment("HOME", home.c_str());
    }
    ~HomeOverride() {
        if (m_previous) {
            testsupport::SetEnvironment("HOME", m_previous->c_str());
        } else {
            testsupport::UnsetEnvironment("HOME");
        }
    }
    // A copy would restore HOME a second time when it is destroyed, perhaps while the override is
    // still wanted.
    HomeOverride(const HomeOverride&) = delete;
    HomeOverride& operator=(const HomeOverride&) = delete;

private:
    // Empty means HOME was not set at all, which the destructor must tell apart from a HOME set to
    // an empty string.
    std::optional<std::string> m_previous;
};

class FilePickerTest : public testsupport::Sandbox {
protected:
    FilePickerTest() : home(programDir()), app(host, systemDir()) {
        // The upper-case extension of a.LOG is there for the match without regard to case; d.doc
        // is the one file here that the first pattern leaves out.
        for (const char* name : {"a.LOG", "b.log", "c.txt", "d.doc"}) writeFile(JoinPath(logDir(), name), "x");
        writeFile(JoinPath(JoinPath(logDir(), "old"), "e.log"), "x");
        writeFile(JoinPath(programDir(), "quillbay.ini"), "x");
    }

    // Opens the picker on the log folder and runs `script` while it is open.
    std::optional<Names> choose(const std::function<void(FilePicker&)>& script, const std::string& folder = {}) {
        host.onWindow("filesellect", [&](ui::Window& w) { script(static_cast<FilePicker&>(w)); });
        return ChooseFiles(app, folder.empty() ? logDir() : folder, {"*.log;*.txt", "*.*"});
    }
    std::string log(const std::string& name) const { return JoinPath(logDir(), name); }

    // Order matters: members are built from top to bottom, so HOME is already redirected when app
    // is created, and it is restored only after app and host are gone.
    HomeOverride home;
    ui::ScriptedHost host;
    App app;
};

TEST_F(FilePickerTest, ListsByPatternWithoutRegardToCase) {
    choose([&](FilePicker& w) {
        EXPECT_EQ(w.DIRNAME.caption(), logDir());
        EXPECT_EQ(w.filename.text(), "*.log;*.txt");
        EXPECT_EQ(w.FILETYPECMB.items(), (Names{"*.log;*.txt", "*.*"}));
        EXPECT_EQ(w.Filesel.files(), (Names{"a.LOG", "b.log", "c.txt"}));

        // Choosing the second type puts its pattern into the filename box and filters the list
        // anew.
        w.FILETYPECMB.setListIndex(1);
        EXPECT_EQ(w.filename.text(), "*.*");
        EXPECT_EQ(w.Filesel.files(), (Names{"a.LOG", "b.log", "c.txt", "d.doc"}));

        w.filename.setText("?.DOC");
        w.SWOK.click();
        EXPECT_EQ(w.Filesel.files(), Names{"d.doc"}) << "a typed pattern only filters";
        EXPECT_TRUE(w.isOpen());
        w.SWCAN.click();
    });
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(FilePickerTest, FollowsTheDirectoryAndTheDrive) {
    choose([&](FilePicker& w) {
        // On Windows the drive is the folder's drive letter.
        EXPECT_EQ(w.DRIVESEL.drive(), os::kSeparator == '/' ? "/" : logDir().substr(0, 3))
            << "the log folder is not below the home folder";
        EXPECT_EQ(w.Dirsel.folders(), Names{"old"});
        w.Dirsel.open("old");
        EXPECT_EQ(w.DIRNAME.caption(), log("old"));
        EXPECT_EQ(w.Filesel.files(), Names{"e.log"});
        w.Dirsel.open("..");
        EXPECT_EQ(w.DIRNAME.caption(), logDir());
        EXPECT_EQ(w.Filesel.files().size(), 3u);

        // The default pattern would hide quillbay.ini, the file expected in the program folder
        // below, so every file is shown first.
        w.FILETYPECMB.setListIndex(1);
        if (os::kSeparator != '/') {  // no home folder among the drives
            w.SWCAN.click();
            return;
        }
        // The fixture made the program folder the home folder, so it is one of the drives;
        // choosing it moves the folder list, the caption and the files along.
        w.DRIVESEL.setDrive(programDir());
        EXPECT_EQ(w.Dirsel.path(), programDir());
        EXPECT_EQ(w.DIRNAME.caption(), programDir());
        EXPECT_EQ(w.Filesel.files(), Names{"quillbay.ini"});
        w.SWCAN.click();
    });
}

// Neither gone nor deeper exists, so the picker climbs two levels to the program folder.
TEST_F(FilePickerTest, OpensAtTheNearestFolderThatExists) {
    choose(
        [&](FilePicker& w) {
            EXPECT_EQ(w.DIRNAME.caption(), programDir());
            EXPECT_EQ(w.DRIVESEL.drive(), os::kSeparator == '/' ? programDir() : programDir().substr(0, 3));
            w.SWCAN.click();
        },
        JoinPath(JoinPath(programDir(), "gone"), "deeper"));
}

TEST_F(FilePickerTest, ReturnsTheSelectedFilesInListOrder) {
    const std::function<void(FilePicker&)> confirms[] = {
        [](FilePicker& w) { w.SWOK.click(); },
        [](FilePicker& w) { w.Filesel.doubleClick(); },
    };
    for (const auto& confirm : confirms) {
        const auto chosen = choose([&](FilePicker& w) {
            // Files are selected as 2, 1, 0 and then 1 is dropped again. The result is still a.LOG
            // before c.txt, so list position decides and not the order of the clicks.
            w.Filesel.setSelected(2, true);
            EXPECT_EQ(w.filename.text(), "c.txt") << "a click shows the file's name";
            w.Filesel.setSelected(1, true);
            w.Filesel.setSelected(0, true);
            w.Filesel.setSelected(1, false);
            confirm(w);
            EXPECT_FALSE(w.isOpen());
        });
        EXPECT_EQ(chosen, (Names{log("a.LOG"), log("c.txt")}));
    }
}

TEST_F(FilePickerTest, WithoutASelectionItWarnsAndStays) {
    const auto chosen = choose([&](FilePicker& w) {
        w.SWOK.click();
        EXPECT_TRUE(host.messages().empty()) << "the preset pattern in filename only filters";
        w.filename.setText("");
        w.SWOK.click();
        // A name typed into the box does not count as a selection: with nothing marked in the
        // list, the double click warns as well. Together with the empty name that makes the two
        // warnings expected below.
        w.filename.setText("b.log");
        w.Filesel.doubleClick();
        EXPECT_TRUE(w.isOpen());
        w.SWCAN.click();
    });
    const ui::Message warning{"ファイルが１つも選択されていません。", "TOVからの通告", ui::Icon::Exclamation};
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{warning, warning}));
    EXPECT_FALSE(chosen);
}

TEST_F(FilePickerTest, CancellingInAnyWayChoosesNothing) {
    const std::function<void(FilePicker&)> cancels[] = {
        [](FilePicker& w) { w.SWCAN.click(); },
        [](FilePicker& w) { w.requestClose(); },
    };
    for (const auto& cancel : cancels) {
        const auto chosen = choose([&](FilePicker& w) {
            // A file is marked before cancelling to show that the selection is discarded.
            w.Filesel.setSelected(0, true);
            cancel(w);
            EXPECT_FALSE(w.isOpen());
        });
        EXPECT_FALSE(chosen);
    }
}

TEST_F(FilePickerTest, HelpOpensItsTopic) {
    choose([](FilePicker& w) {
        w.SWHELP.click();
        w.SWCAN.click();
    });
    EXPECT_EQ(host.helpCalls(), std::vector<int>{3026});
}

}  // namespace
}  // namespace settings
