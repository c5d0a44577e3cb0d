/*
 * Opens the file and directory pickers over a sandbox, plays clicks and typed names while a window
 * is open, and then checks the settings, the saved ini text and the messages shown. Tests of
 * DirectoryPicker go through pick(), which returns how the window closed. ReadLogFile and
 * ChooseDirectory open their windows themselves, so their scripts are registered with the host
 * under the window's name before the call. Answers to questions are likewise queued before the
 * window that asks them opens.
 */
#include "app/DirectoryPicker.h"

#include <gtest/gtest.h>

#include "app/DirectoryChooser.h"
#include "app/LogFilePicker.h"
#include "common/Path.h"
#include "context/SettingsWindowSandbox.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"

namespace app {
namespace {

using common::JoinPath;
using Kind = DirectoryPickerKind;
using Names = std::vector<std::string>;

const std::string kProgram(platform::kProgramFileName);
const std::string kTerminal(platform::kTerminalFileName);

class DirectoryPickerTest : public settingstest::SettingsWindowSandbox {
protected:
    // Each folder gets files that tell it apart. The folder other holds neither the program nor
    // the terminal, so the pickers that look for one of them must refuse it.
    DirectoryPickerTest() {
        writeFile(JoinPath(programDir(), kProgram), "x");
        writeFile(JoinPath(programDir(), "readme.txt"), "x");
        writeFile(JoinPath(terminalDir(), kTerminal), "x");
        writeFile(JoinPath(terminalDir(), "variable.txt"), "x");
        writeFile(JoinPath(logDir(), "0415.log"), "x");
        other = JoinPath(root(), "other");
        writeFile(JoinPath(other, "note.txt"), "x");
    }
    // Opens the picker on `folder` and runs `script` while it is open.
    ui::Closed pick(Kind kind, const std::string& folder, const std::function<void(DirectoryPicker&)>& script) {
        // The picker lives only for this call, so the script has to check the controls itself;
        // afterwards only the result, the settings and the messages are left.
        DirectoryPicker picker(app, kind, folder);
        return run<DirectoryPicker>(picker, script);
    }
    // Clicks the listed file of that name.
    static void clickFile(PickerWindow& w, const std::string& name) {
        // The index counts within the filtered list, so the current pattern must already let the
        // file through. Names are compared exactly, case included.
        const Names& files = w.Filesel.files();
        const auto found = std::find(files.begin(), files.end(), name);
        // A failed assertion leaves only this helper, and the calling script goes on with nothing
        // newly selected.
        ASSERT_NE(found, files.end()) << name;
        w.Filesel.setListIndex(static_cast<int>(found - files.begin()));
    }

    std::string other;
};

TEST_F(DirectoryPickerTest, EachMemberHasItsCaptionPatternsAndHelp) {
    struct Case {
        Kind kind;
        const char* name;
        const char* caption;
        Names patterns;
        std::string preset;
        int help;
    };
    // Each kind presets its first pattern, except Download, which lists the terminal's patterns
    // but starts with *.*. The two terminal kinds share caption, patterns and help topic and
    // differ in their name.
    const Case cases[] = {
        {Kind::Program,
         "tovdirsel",
         "Quillbayのディレクトリーの指定",
         {kProgram, "*.exe", "*.com", "*.*"},
         kProgram,
         3022},
        {Kind::Log, "logdirsel", "ログのディレクトリ", {"*.log", "*.txt", "*.doc", "*.*"}, "*.log", 3023},
        {Kind::Upload, "maildirsel", "アップロードのディレクトリ", {"*.log", "*.txt", "*.doc", "*.*"}, "*.log", 3024},
        {Kind::Terminal, "hidedirsel", "秀termのディレクトリ", {kTerminal, "*.exe", "*.com", "*.*"}, kTerminal, 3025},
        {Kind::TerminalAtInstallation,
         "hidedirsel2",
         "秀termのディレクトリ",
         {kTerminal, "*.exe", "*.com", "*.*"},
         kTerminal,
         3025},
        {Kind::Download,
         "downloaddirsel",
         "ダウンロードのディレクトリ",
         {kTerminal, "*.exe", "*.com", "*.*"},
         "*.*",
         3026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder passed is the terminal's for every kind, so for the log picker DIRNAME shows
        // that the argument counts and not the stored logdir.
        pick(c.kind, terminalDir(), [&](DirectoryPicker& w) {
            EXPECT_EQ(w.name(), c.name);
            EXPECT_EQ(w.caption(), c.caption);
            EXPECT_EQ(w.helpTopic(), c.help);
            EXPECT_EQ(w.FILETYPECMB.items(), c.patterns);
            EXPECT_EQ(w.FILETYPECMB.text(), c.preset);
            EXPECT_EQ(w.filename.text(), c.preset);
            EXPECT_EQ(w.DIRNAME.caption(), terminalDir());
            w.SWCAN.click();
        });
    }
}

TEST_F(DirectoryPickerTest, APatternTypedIntoTheFileNameOnlyRefilters) {
    pick(Kind::Log, programDir(), [&](DirectoryPicker& w) {
        // The preset *.log matches nothing in the program directory, so the list starts empty and
        // the change of pattern can be seen.
        EXPECT_EQ(w.Filesel.files(), Names{});
        w.filename.setText("*.txt");
        // With a pattern in the file name box, OK filters the list again. It neither closes the
        // window nor accepts the folder, so logdir is unchanged after the cancel.
        w.SWOK.click();
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.Filesel.files(), Names{"readme.txt"});
        w.SWCAN.click();
    });
    EXPECT_EQ(app.settings.logdir, logDir());
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(DirectoryPickerTest, TheProgramDirectoryMustHoldTheProgram) {
    EXPECT_EQ(pick(Kind::Program, other,
                   [&](DirectoryPicker& w) {
                       // The first OK is refused with one message because other does not hold the
                       // program. The window stays open, so the second OK can succeed from the
                       // right folder.
                       w.SWOK.click();
                       EXPECT_TRUE(w.isOpen());
                       w.Dirsel.setPath(programDir());
                       w.SWOK.click();
                       EXPECT_FALSE(w.isOpen());
                   }),
              ui::Closed::Confirmed);
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0], (ui::Message{"Quillbayの実行ﾌｧｲﾙがこのﾃﾞｨﾚｸﾄﾘｰにはありません。", "TOVから親切な忠告",
                                               ui::Icon::Exclamation}));
    EXPECT_EQ(app.settings.tovdir, programDir());
}

TEST_F(DirectoryPickerTest, DoubleClickingAnotherFileAsksFirst) {
    const ui::Message question{"Quillbayが指定されていませんが、よろしいですか?", "TOVから親切な忠告",
                               ui::Icon::Exclamation, ui::Buttons::OKCancel};
    // The setting starts out different from the folder picked, so that a change, or its absence,
    // shows.
    app.settings.tovdir = other;
    // Both answers are meant for the second window: Cancel for its first double click, OK for its
    // second. The first window must ask nothing, which the empty message list confirms.
    host.answer(ui::Answer::Cancel);
    host.answer(ui::Answer::OK);
    pick(Kind::Program, programDir(), [&](DirectoryPicker& w) {
        clickFile(w, kProgram);
        w.Filesel.doubleClick();  // the program itself: no question
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_TRUE(host.messages().empty());
    app.settings.tovdir = other;
    pick(Kind::Program, programDir(), [&](DirectoryPicker& w) {
        // Index 3 is *.*. The preset pattern is the program's own name and would not list
        // readme.txt.
        w.FILETYPECMB.setListIndex(3);
        clickFile(w, "readme.txt");
        w.Filesel.doubleClick();
        EXPECT_TRUE(w.isOpen()) << "Cancel keeps the window";
        EXPECT_EQ(app.settings.tovdir, other);
        // The file is still selected after the Cancel, so the same double click asks again and
        // this time gets the OK.
        w.Filesel.doubleClick();
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{question, question}));
    EXPECT_EQ(app.settings.tovdir, programDir());
    EXPECT_NE(ini().find("tovdir=" + programDir() + "\r\n"), std::string::npos);
}

TEST_F(DirectoryPickerTest, TheTerminalPickersCheckOrAsk) {
    // other is saved to the ini first, so that the checks below can tell whether a picker wrote
    // its choice there or only changed it in memory.
    app.settings.hidetermdir = other;
    save();
    // This kind checks the folder itself: without the terminal's program in it, OK brings a
    // message and no choice. Once accepted, the folder is both set and saved.
    pick(Kind::Terminal, other, [&](DirectoryPicker& w) {
        w.SWOK.click();
        EXPECT_TRUE(w.isOpen());
        w.Dirsel.setPath(terminalDir());
        w.SWOK.click();
    });
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"このﾃﾞｨﾚｸﾄﾘｰには秀termの実行ﾌｧｲﾙがありません。",
                                                          "TOVから親切な忠告", ui::Icon::Exclamation}}));
    EXPECT_EQ(app.settings.hidetermdir, terminalDir());
    EXPECT_NE(ini().find("hidetermdir=" + terminalDir() + "\r\n"), std::string::npos);

    app.settings.hidetermdir = other;
    save();
    host.answer(ui::Answer::OK);
    // This kind asks instead of refusing. The folder does hold the terminal, so the question comes
    // from the file chosen, variable.txt, and OK accepts the folder all the same.
    pick(Kind::TerminalAtInstallation, terminalDir(), [&](DirectoryPicker& w) {
        w.FILETYPECMB.setListIndex(3);
        clickFile(w, "variable.txt");
        w.SWOK.click();
    });
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.messages()[0].text, "秀termが指定されていませんが、よろしいですか?");
    // Here the choice reaches only the settings in memory, while the ini keeps the folder saved
    // before.
    EXPECT_EQ(app.settings.hidetermdir, terminalDir());
    EXPECT_NE(ini().find("hidetermdir=" + other + "\r\n"), std::string::npos) << "left to the next save";
}

TEST_F(DirectoryPickerTest, EachPickerStoresItsOwnSetting) {
    struct Case {
        Kind kind;
        std::string settings::Settings::*setting;
    };
    // Each case names its setting by a pointer to member, so one loop can check three different
    // fields.
    for (const Case& c :
         {Case{Kind::Log, &settings::Settings::logdir}, Case{Kind::Upload, &settings::Settings::uploaddir},
          Case{Kind::Download, &settings::Settings::downloaddir}}) {
        // The settings are copied before each round and put back after it, so a folder stored by
        // one picker cannot carry over into the next case.
        const settings::Settings before = app.settings;
        pick(c.kind, other, [&](DirectoryPicker& w) {
            w.FILETYPECMB.setListIndex(3);  // *.*
            clickFile(w, "note.txt");
            w.Filesel.doubleClick();
            EXPECT_FALSE(w.isOpen());
        });
        EXPECT_EQ(app.settings.*c.setting, other);
        EXPECT_EQ(app.settings.hidetermdir, before.hidetermdir);
        app.settings = before;
    }
    // Cancel must be reported as such and leave the download folder as the sandbox set it.
    EXPECT_EQ(pick(Kind::Download, other, [&](DirectoryPicker& w) { w.SWCAN.click(); }), ui::Closed::Cancelled);
    EXPECT_EQ(app.settings.downloaddir, downloadDir());
}

TEST_F(DirectoryPickerTest, TheLogFilePickerOpensTheChosenLog) {
    std::vector<std::string> shown;
    app.open.logFile = [&](context::App&, const std::string& path) { shown.push_back("reader " + path); };
    app.open.continuousLog = [&](context::App&, const std::string& path) { shown.push_back("continuous " + path); };
    const std::string log = JoinPath(logDir(), "0415.log");
    // OK and a double click both lead to the reader; swren leads to the continuous log.
    const std::function<void(LogFilePicker&)> scripts[] = {
        [](LogFilePicker& w) { w.SWOK.click(); },
        [](LogFilePicker& w) { w.Filesel.doubleClick(); },
        [](LogFilePicker& w) { w.swren.click(); },
    };
    for (const auto& script : scripts) {
        host.onWindow("FILESELG", [&](ui::Window& window) {
            // The cast is unchecked and relies on the name FILESELG belonging to a LogFilePicker.
            auto& w = static_cast<LogFilePicker&>(window);
            // The pattern is in capitals and the file is 0415.log, so the list must match without
            // regard to case.
            EXPECT_EQ(w.FILETYPECMB.text(), "*.LOG");
            EXPECT_EQ(w.Filesel.files(), Names{"0415.log"});
            clickFile(w, "0415.log");
            script(w);
            EXPECT_FALSE(w.isOpen());
        });
        ReadLogFile(app);
    }
    EXPECT_EQ(shown, (Names{"reader " + log, "reader " + log, "continuous " + log}));
}

TEST_F(DirectoryPickerTest, AWrongLogFileNameIsReported) {
    host.onWindow("FILESELG", [&](ui::Window& window) {
        auto& w = static_cast<LogFilePicker&>(window);
        // No such file exists. The name is reported and cleared, and the window stays open for
        // another try, so the script has to cancel it.
        w.filename.setText("gone.log");
        w.swren.click();
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.filename.text(), "");
        w.SWCAN.click();
    });
    ReadLogFile(app);
    EXPECT_EQ(host.messages(),
              (std::vector<ui::Message>{{"ファイルネームが正しくありません。", "TOVからの通告", ui::Icon::None}}));
}

TEST_F(DirectoryPickerTest, ThePlainDirectoryPickerHandsBackTheDirectory) {
    host.onWindow("dirsellect", [&](ui::Window& window) {
        auto& w = static_cast<DirectoryChooser&>(window);
        EXPECT_EQ(w.lblpath.caption(), programDir());
        // The way leads from the program directory up to the sandbox's root and down into other,
        // which works because both lie directly under the root.
        w.Dirsel.open("..");
        w.Dirsel.open("other");
        w.SWOK.click();
    });
    // The result ends with a separator, unlike the paths JoinPath gave above. A cancel returns
    // nullopt, so it cannot be mistaken for a directory.
    EXPECT_EQ(ChooseDirectory(app, programDir()), other + common::kSeparator);
    host.onWindow("dirsellect", [&](ui::Window& window) { static_cast<DirectoryChooser&>(window).SWCAN.click(); });
    EXPECT_EQ(ChooseDirectory(app, programDir()), std::nullopt);
}

}  // namespace
}  // namespace app
