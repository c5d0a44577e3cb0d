/*
 * Checks the file list control against four real files in the log folder. One list allows a single
 * selection and the other several; both belong to one window and add to the same click counter.
 * The tests cover which files a pattern lets through and how selections change.
 */
#include "ui/FileControls.h"

#include <gtest/gtest.h>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "ui/Window.h"

namespace ui {
namespace {

using Names = std::vector<std::string>;

class FileListTest : public testsupport::Sandbox {
protected:
    // The files are written before setPath so that they are there when a list is pointed at the
    // folder.
    FileListTest() {
        for (const char* name : {"a.LOG", "b.txt", "c.doc", "d.log"}) writeFile(common::JoinPath(logDir(), name), "x");
        for (FileList* list : {&single, &multi}) {
            list->setPath(logDir());
            list->onClick = [this] { ++clicks; };
        }
    }

    Window window{"files", "ファイル"};
    FileList single{window, "single"};
    FileList multi{window, "multi", true};
    int clicks = 0;
};

TEST_F(FileListTest, PatternsMayBeSeveralAndIgnoreCase) {
    const struct {
        const char* pattern;
        Names files;
    } cases[] = {
        {"*.log", {"a.LOG", "d.log"}},
        {"*.log;*.TXT", {"a.LOG", "b.txt", "d.log"}},
        {";*.doc;", {"c.doc"}},
        {"*.*", {"a.LOG", "b.txt", "c.doc", "d.log"}},
        {"", {}},
    };
    // Semicolons separate patterns and empty parts are skipped, so ";*.doc;" finds just c.doc,
    // while an entirely empty pattern finds nothing.
    for (const auto& c : cases) {
        single.setPattern(c.pattern);
        EXPECT_EQ(single.files(), c.files) << c.pattern;
    }
}

TEST_F(FileListTest, MultipleSelectionKeepsEachFileUntilTheListChanges) {
    // The order is a.LOG 0, b.txt 1, c.doc 2, d.log 3. The first four calls each click, and taking
    // b.txt back still leaves it as the current file. Index 9 is outside the list: no click, no
    // change.
    multi.setSelected(3, true);
    multi.setSelected(0, true);
    multi.setSelected(1, true);
    multi.setSelected(1, false);
    multi.setSelected(9, true);
    EXPECT_EQ(multi.selectedFiles(), (Names{"a.LOG", "d.log"}));
    EXPECT_EQ(multi.fileName(), "b.txt") << "the file touched last";
    EXPECT_EQ(clicks, 4);
    multi.refresh();
    EXPECT_TRUE(multi.selectedFiles().empty());
    EXPECT_EQ(multi.listIndex(), -1);

    single.setSelected(3, true);
    single.setSelected(0, true);
    EXPECT_EQ(single.selectedFiles(), Names{"a.LOG"}) << "a single selection moves";
    EXPECT_TRUE(single.selected(0));
    single.setSelected(0, false);
    EXPECT_EQ(single.listIndex(), -1);
    EXPECT_TRUE(single.selectedFiles().empty());
}

}  // namespace
}  // namespace ui
