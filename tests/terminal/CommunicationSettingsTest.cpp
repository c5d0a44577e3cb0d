/*
 * Drives the window that sets phone numbers and line speed for the TOVASCII host, and checks what
 * it leaves on disk. The fixture writes an access list, two connection scripts and a settings file
 * into a sandbox; a test then opens the window with a script that works its controls while it is
 * modal. Afterwards the settings file, its hideterm.old copy, the installed script and the
 * messages are compared with what is expected. A refused or cancelled window must leave the files
 * as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "TerminalSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "support/Bytes.h"
#include "terminal/CommunicationSettings.h"
#include "terminal/HostEntry.h"
#include "terminal/TerminalSettings.h"

namespace terminal {
namespace {

using common::JoinPath;
using Lines = std::vector<std::string>;
using Window = CommunicationSettingsWindow;

// The last field is the kind, which decides the script to install and which numbers may be paired.
// List positions count from 0: 0 to 2 are Tokyo numbers of kind 1, 3 and 4 are Osaka and Fukuoka
// of kind 2, and 5 is the packet network of kind 0. The third line has no quotes and must be read
// all the same; the last has too few fields and is dropped, which leaves six.
const Lines kAccessList = {
    R"x("東京","2400/9600","直通","03-3451-0101",1)x",
    R"x("東京","2400/9600","直通","03-3451-0102",1)x",
    R"x(東京,14400,直通,03-3451-0201,1)x",
    R"x("大阪","2400/9600","地方","06-451-0101",2)x",
    R"x("福岡","2400","地方","092-451-0101",2)x",
    R"x("東京(パケット網)","2400","パケット網","03-5820-0101",0)x",
    R"x(壊れた行,2400)x",
};

// Serves both as input and as expected output. Files are compared byte for byte, so the order of
// the keys and the blanks around "=" in AutoZmodem matter.
Lines HostSection(const std::string& dialNo, const std::string& dialNo2, const std::string& baudrate) {
    return {"[TOVASCII]",
            "Baudrate=" + baudrate,
            "DialNo=" + dialNo,
            "DialNo2=" + dialNo2,
            "AutoZmodem = yes",
            "ScriptFile=QUILBAY.SCR",
            "UploadProtocol=none transit zmodem ymodemg",
            "DownloadProtocol=transit zmodem ymodemg"};
}

// Each test starts with a host entry already in the settings but no installed script, so a
// quilbay.scr found later was put there by the code under test.
class CommunicationSettingsTest : public terminaltest::TerminalSandbox {
protected:
    CommunicationSettingsTest() {
        writeFile(app.dataPath("tellist.txt"), FileBytes(kAccessList));
        writeInstallation();
    }
    // Also called again by tests that spoil the installation. The digit in a script's name is the
    // kind it serves, and its content tells which one was installed. There is no quilbay0.scr, on
    // which the refusal test relies for kind 0.
    void writeInstallation() {
        writeFile(app.dataPath("quilbay1.scr"), "tokyo script\r\n");
        writeFile(app.dataPath("quilbay2.scr"), "area script\r\n");
        writeIni(ini("0334510101", "0334510102", "19200"));
    }
    // A complete settings file in which TOVASCII is already listed, so saving should change
    // nothing but the values passed here. Numbers are given as stored, without dashes.
    Lines ini(const std::string& dialNo, const std::string& dialNo2, const std::string& baudrate) const {
        Lines lines = environmentLines();
        for (const char* line : {"[HostList]", "TOVASCII=1", "", "[_NewHost]", "TOVASCII=1", ""}) {
            lines.push_back(line);
        }
        for (const std::string& line : HostSection(dialNo, dialNo2, baudrate)) lines.push_back(line);
        return lines;
    }
    // Opens the window and runs `script` in it while it is open; how it closed.
    ui::Closed open(bool cancellable, std::function<void(Window&)> script) {
        // The handler has to be in place before showModal, since the window is worked from inside
        // that call. The cast holds only because the window opened under this name is a
        // CommunicationSettingsWindow.
        host.onWindow("hidecntrolsetting", [script](ui::Window& w) { script(static_cast<Window&>(w)); });
        Window window(app, cancellable);
        return host.showModal(window);
    }
    // The installed copy has one name whatever the kind, without the digit of its source.
    std::string installedScript() const { return JoinPath(scriptDir(), "quilbay.scr"); }
    // Holds the settings as they were before the last rewrite; its absence shows that nothing was
    // rewritten.
    std::string oldIni() const { return JoinPath(systemDir(), "hideterm.old"); }
};

TEST_F(CommunicationSettingsTest, ShowsTheHostsSettingsAndCancelsWithoutWriting) {
    const std::string before = readFile(iniPath());
    const ui::Closed closed = open(true, [&](Window& w) {
        EXPECT_EQ(w.caption(), "通信環境の設定");
        EXPECT_EQ(w.cmbtelno1.items().size(), 6u) << "the broken line is left out";
        EXPECT_EQ(w.cmbtelno1.text(), "東京 03-3451-0101 (2400/9600)");
        EXPECT_EQ(w.lblarea1.caption(), "東京");
        EXPECT_EQ(w.lblspeed1.caption(), "2400/9600");
        EXPECT_EQ(w.lbltelno1.caption(), "03-3451-0101");
        EXPECT_EQ(w.cmbtelno2.text(), "東京 03-3451-0102 (2400/9600)");
        EXPECT_TRUE(w.opt19200bps.value());
        EXPECT_TRUE(w.swenvcan.enabled());
        w.swenvhelp.click();
        w.swenvcan.click();
        EXPECT_FALSE(w.isOpen());
    });
    // Checked after the window has closed: the help button asked for its topic once, and
    // cancelling asked for none.
    EXPECT_EQ(host.helpCalls(), std::vector<int>{3038});
    EXPECT_EQ(closed, ui::Closed::Cancelled);
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), before));
    EXPECT_FALSE(common::FileExists(installedScript()));
    EXPECT_TRUE(host.messages().empty());
}

// The command line opens no window: it says what the host entry keeps and where it is changed.
TEST_F(CommunicationSettingsTest, TheCommandLineSaysWhatTheHostEntryKeeps) {
    const Window w(app, false);
    EXPECT_EQ(
        w.commandLineNote(),
        "秀termのホスト「TOVASCII」は今の設定のままです: 第１回の電話番号 0334510101、第２回の電話番号 0334510102、ﾎｽﾄﾓﾃﾞﾑ間ﾎﾞｰﾚｰﾄ 19200。変えるには、デスクトップ版で「設定-通信環境設定」を開いてください。");
}

TEST_F(CommunicationSettingsTest, RegisteringTheHostAtStartUpOpensTheWindowThatCannotBeCancelled) {
    // Unlike the fixture's file, this one lists only HOSTA, so the host entry has to be created
    // before the window can show its numbers.
    Lines before = environmentLines();
    before.insert(before.end(), {"[HostList]", "HOSTA=1", ""});
    writeIni(before);
    // Connects the start-up check to the real registration; the Yes answers its question and so
    // leads to the window.
    app.open.registerHost = RegisterHost;
    host.answer(ui::Answer::Yes);
    host.onWindow("hidecntrolsetting", [](ui::Window& window) {
        auto& w = static_cast<Window&>(window);
        EXPECT_FALSE(w.swenvcan.enabled());
        EXPECT_EQ(w.lblarea1.caption(), "東京") << "the central numbers are on the access list";
        w.swenvok.click();
        EXPECT_FALSE(w.isOpen());
    });
    CheckHostEntry(app);

    EXPECT_EQ(host.opened(), std::vector<std::string>{"hidecntrolsetting"});
    Lines after = environmentLines();
    // TOVASCII takes the number after HOSTA=1. The first of the two blank lines was in the file
    // before, and the second is the one written ahead of the new section.
    after.insert(after.end(), {"[HostList]", "HOSTA=1", "TOVASCII=2", "", ""});
    for (const std::string& line : HostSection("0334510101", "0334510102", "19200")) after.push_back(line);
    after.insert(after.end(), {"", "[_NewHost]", "TOVASCII=1"});
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(after)));
    EXPECT_EQ(readFile(installedScript()), "tokyo script\r\n");
    EXPECT_EQ(host.messages().size(), 1u) << "only the question";
}

TEST_F(CommunicationSettingsTest, TheCloseBoxRegistersWhenTheWindowCannotBeCancelled) {
    EXPECT_EQ(open(false,
                   [](Window& w) {
                       // Positions 3 and 4 are both of kind 2. The first change alone pairs kind 2
                       // with the stored kind 1 number, but the pair agrees again by the time the
                       // window closes.
                       w.cmbtelno1.setListIndex(3);
                       w.cmbtelno2.setListIndex(4);
                       w.requestClose();
                       EXPECT_FALSE(w.isOpen());
                   }),
              ui::Closed::Confirmed);
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(ini("064510101", "0924510101", "19200"))));
    EXPECT_EQ(readFile(installedScript()), "area script\r\n") << "the script of the kind shown";

    // Removes what the first half installed; otherwise the last check could not tell whether the
    // cancelled window had installed a script.
    common::RemoveFile(installedScript());
    const std::string before = readFile(iniPath());
    EXPECT_EQ(open(true, [](Window& w) { w.requestClose(); }), ui::Closed::Cancelled);
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), before)) << "a cancellable window's close box cancels";
    EXPECT_FALSE(common::FileExists(installedScript()));
}

// The entry is there but quilbay.scr is not, and the start-up check treats that as incomplete too.
// Confirming unchanged values rewrites the same bytes and adds the script, after which a second
// check has nothing to ask.
TEST_F(CommunicationSettingsTest, AHostEntryWithoutItsScriptIsCompletedAtStartUp) {
    const std::string before = readFile(iniPath());
    app.open.registerHost = RegisterHost;
    host.answer(ui::Answer::Yes);
    host.onWindow("hidecntrolsetting", [](ui::Window& w) { static_cast<Window&>(w).swenvok.click(); });
    CheckHostEntry(app);
    EXPECT_EQ(host.opened(), std::vector<std::string>{"hidecntrolsetting"});
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), before)) << "the entry is not added twice";
    EXPECT_EQ(readFile(installedScript()), "tokyo script\r\n");

    // The first check's question must go, or the test for silence below would find it.
    host.clearMessages();
    CheckHostEntry(app);
    EXPECT_TRUE(host.messages().empty()) << "complete now";
}

TEST_F(CommunicationSettingsTest, RegisterStoresTheChoiceAndInstallsTheScriptOfItsKind) {
    const std::string before = readFile(iniPath());
    const ui::Closed closed = open(true, [](Window& w) {
        // Osaka is of kind 2, so the script expected below is quilbay2.scr, "area script".
        w.cmbtelno1.setListIndex(3);
        EXPECT_EQ(w.lblarea1.caption(), "大阪");
        // Typed with a blank where the list has a dash. Both come down to 0924510101, so the entry
        // is found, the label shows the list's spelling and the file gets the plain digits.
        w.cmbtelno2.setText("092 451-0101");
        EXPECT_EQ(w.lblarea2.caption(), "福岡") << "found by its number without dashes and blanks";
        EXPECT_EQ(w.lbltelno2.caption(), "092-451-0101");
        w.opt38400bps.setValue(true);
        w.swenvok.click();
        EXPECT_FALSE(w.isOpen());
    });
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(ini("064510101", "0924510101", "38400"))));
    // The copy holds the settings from before this rewrite, not the new ones.
    EXPECT_TRUE(testsupport::SameBytes(readFile(oldIni()), before));
    EXPECT_EQ(readFile(installedScript()), "area script\r\n");
    EXPECT_EQ(closed, ui::Closed::Confirmed);
}

// 28800 has no button of its own. Confirming without a choice must write 28800 back and not a
// default, while picking 9600 replaces it. Only an entry with no stored speed starts with 19200
// selected.
TEST_F(CommunicationSettingsTest, ASpeedNotOfferedIsKeptUnlessAnotherIsPicked) {
    const struct {
        const char* stored;
        std::function<void(Window&)> choose;
        const char* written;
    } cases[] = {
        {"28800", [](Window&) {}, "28800"},
        {"28800", [](Window& w) { w.opt9600bps.setValue(true); }, "9600"},
        {"", [](Window&) {}, "19200"},
    };
    for (const auto& c : cases) {
        // Each case writes its own settings first, since the case before has saved another speed.
        writeIni(ini("0334510101", "0334510102", c.stored));
        open(true, [&](Window& w) {
            EXPECT_EQ(w.opt19200bps.value(), std::string(c.stored).empty()) << c.stored;
            c.choose(w);
            w.swenvok.click();
        });
        EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(ini("0334510101", "0334510102", c.written))))
            << c.stored << " -> " << c.written;
    }
}

TEST_F(CommunicationSettingsTest, TheSecondNumberKeepsToTheKindOfTheFirst) {
    open(true, [&](Window& w) {
        // The first number is still the stored Tokyo one of kind 1, and position 3 is Osaka of
        // kind 2, so the choice is refused at once and the combo box goes back to its earlier
        // text.
        w.cmbtelno2.setListIndex(3);
        ASSERT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(host.messages()[0], (ui::Message{"東京直通はそれ以外の地方と複数の指定ができません。", "TOVの指摘",
                                                   ui::Icon::Exclamation}));
        EXPECT_EQ(w.cmbtelno2.text(), "東京 03-3451-0102 (2400/9600)") << "the refused entry is not taken";
        EXPECT_EQ(w.lblarea2.caption(), "東京");

        // A number that is not on the list has no known kind to conflict with, so it is accepted
        // as a second number. The label keeps it as typed, and the file gets 0120000101.
        w.cmbtelno2.setText("0120-00 0101");
        EXPECT_EQ(w.lblarea2.caption(), "不明");
        EXPECT_EQ(w.lblspeed2.caption(), "不明");
        EXPECT_EQ(w.lbltelno2.caption(), "0120-00 0101");
        w.opt57600bps.setValue(true);
        w.swenvok.click();
    });
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(ini("0334510101", "0120000101", "57600"))));

    // Changing the first number after the second does not get round the rule.
    writeIni(ini("0334510101", "0334510102", "19200"));
    host.clearMessages();
    open(true, [&](Window& w) {
        // Now the first number moves to kind 2 while the second stays at kind 1. The OK button has
        // to catch this; moving the second to Fukuoka, also kind 2, clears the conflict and the
        // next OK goes through.
        w.cmbtelno1.setListIndex(3);
        w.swenvok.click();
        EXPECT_TRUE(w.isOpen()) << "refused";
        w.cmbtelno2.setListIndex(4);
        w.swenvok.click();
        EXPECT_FALSE(w.isOpen());
    });
    // One message in all: the change of the first number and the refused OK together warn once,
    // and the corrected pair does not warn again.
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"東京直通はそれ以外の地方と複数の指定ができません。",
                                                          "TOVの指摘", ui::Icon::Exclamation}}));
    EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(ini("064510101", "0924510101", "19200"))));
}

// Every case fails at the OK button for a different reason, and must show exactly its own message,
// stay open, and touch neither the settings nor the scripts.
TEST_F(CommunicationSettingsTest, ARefusedRegistrationLeavesTheTerminalAsItWas) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void(Window&)> choose;
        ui::Message message;
    } cases[] = {
        {"a first number not on the access list",
         [this] { writeIni(ini("0399999999", "0334510102", "19200")); },
         [](Window&) {},
         {"電話番号の指定が正しくありません。", "TOVからの疑問", ui::Icon::Exclamation}},
        {"no script for the kind",
         [] {},
         [](Window& w) {
             // Both numbers go to the packet network, so the rule on mixed kinds is met at the end
             // and the missing quilbay0.scr is what stops the registration.
             w.cmbtelno1.setListIndex(5);
             w.cmbtelno2.setListIndex(5);
         },
         {"この電話番号の接続に使う秀termのスクリプト「quilbay0.scr」がQuillbayのディレクトリーにありません。秀termの設定は変更していません。別の電話番号を指定してください。",
          "TOVからの指摘", ui::Icon::Exclamation}},
        {"the script of the kind removed",
         [this] { common::RemoveFile(app.dataPath("quilbay1.scr")); },
         [](Window&) {},
         {"この電話番号の接続に使う秀termのスクリプト「quilbay1.scr」がQuillbayのディレクトリーにありません。秀termの設定は変更していません。別の電話番号を指定してください。",
          "TOVからの指摘", ui::Icon::Exclamation}},
        {"no script folder",
         [this] { std::filesystem::remove(scriptDir()); },
         [](Window&) {},
         {"秀termのスクリプトのディレクトリー(ScriptPath=)が見つかりません。秀termの設定は変更していません。秀termの環境設定を確認してください。",
          "TOVからの指摘", ui::Icon::Exclamation}},
    };
    for (const auto& c : cases) {
        // Undoes the case before, which may have changed the settings or removed a script.
        // `before` is read only after prepare, so that it includes the case's own change.
        writeInstallation();
        c.prepare();
        const std::string before = readFile(iniPath());
        host.clearMessages();
        open(true, [&](Window& w) {
            c.choose(w);
            w.swenvok.click();
            EXPECT_TRUE(w.isOpen()) << c.what;
            // The refusal leaves the window open, so the script has to close it itself.
            w.swenvcan.click();
        });
        EXPECT_EQ(host.messages(), std::vector<ui::Message>{c.message}) << c.what;
        EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), before)) << c.what;
        EXPECT_FALSE(common::FileExists(oldIni())) << c.what;
        EXPECT_FALSE(common::FileExists(installedScript())) << c.what;
    }
}

TEST_F(CommunicationSettingsTest, TheNewAccessListTakesOverFromItsDay) {
    // Other numbers and another speed than the old list, so the labels show which of the two lists
    // was read.
    const Lines newList = {R"x("東京","14400","直通","03-5456-0101",1)x",
                           R"x("東京","14400","直通","03-5456-0102",1)x"};
    // The change falls between 26 and 27 March 1995; the third date shows that a start long after
    // the day still switches.
    const struct {
        common::Date today;
        bool switched;
    } cases[] = {{{1995, 3, 26}, false}, {{1995, 3, 27}, true}, {{1997, 4, 15}, true}};
    for (const auto& c : cases) {
        const std::string label = common::DateText(c.today);
        // A switch turns tellist2.txt into tellist.txt and leaves a tellist.old, so all three
        // files are set back before each case.
        writeFile(app.dataPath("tellist.txt"), FileBytes(kAccessList));
        writeFile(app.dataPath("tellist2.txt"), FileBytes(newList));
        common::RemoveFile(app.dataPath("tellist.old"));
        // The window takes the date from the app's clock, so it has to be fixed before the window
        // opens.
        app.clock = common::Clock::Fixed({c.today});
        open(true, [&](Window& w) {
            // The settings still hold 0334510101 and 0334510102 in all cases, as the window is
            // cancelled each time; after the switch it shows the new list's numbers in their
            // place.
            EXPECT_EQ(w.lbltelno1.caption(), c.switched ? "03-5456-0101" : "03-3451-0101") << label;
            EXPECT_EQ(w.lbltelno2.caption(), c.switched ? "03-5456-0102" : "03-3451-0102") << label;
            EXPECT_EQ(w.lblspeed1.caption(), c.switched ? "14400" : "2400/9600") << label;
            w.swenvcan.click();
        });
        EXPECT_EQ(readFile(app.dataPath("tellist.txt")), FileBytes(c.switched ? newList : kAccessList)) << label;
        EXPECT_EQ(common::FileExists(app.dataPath("tellist.old")), c.switched) << label;
        EXPECT_EQ(common::FileExists(app.dataPath("tellist2.txt")), !c.switched) << label;
    }
}

// A missing list is no error: the combo boxes have no entries but show the stored number as plain
// digits, the area reads as unknown, and one information message asks for the numbers to be typed
// in.
TEST_F(CommunicationSettingsTest, WithoutTheAccessListNumbersAreTypedIn) {
    common::RemoveFile(app.dataPath("tellist.txt"));
    open(true, [](Window& w) {
        EXPECT_EQ(w.cmbtelno1.count(), 0);
        EXPECT_EQ(w.cmbtelno1.text(), "0334510101");
        EXPECT_EQ(w.lblarea1.caption(), "不明");
        w.swenvcan.click();
    });
    EXPECT_EQ(
        host.messages(),
        (std::vector<ui::Message>{
            {"アクセスポイントの一覧(tellist.txt)がQuillbayのディレクトリーにありません。電話番号を直接入力してください。",
             "TOVからの報告", ui::Icon::Information}}));
}

}  // namespace
}  // namespace terminal
