/*
 * Checks how settings are read from hideterm.ini in the system folder and script variables from
 * variable.txt in the terminal folder. Both readers return the text after the key and report
 * through the shared app.errorFlag, 0 for found and 1 for not found, so the flag must be read
 * before the next lookup replaces it.
 */
#include <gtest/gtest.h>

#include "common/Path.h"
#include "support/Sandbox.h"
#include "terminal/TerminalSettings.h"
#include "ui/ScriptedHost.h"

namespace terminal {
namespace {

class TerminalSettingsTest : public testsupport::Sandbox {
protected:
    // Members are built in declaration order, so host exists before app takes it.
    TerminalSettingsTest() : app(host, systemDir()) { app.settings.hidetermdir = terminalDir(); }
    ui::ScriptedHost host;
    settings::App app;
};

TEST_F(TerminalSettingsTest, KeysAreFoundWithoutRegardToCaseAndSetTheErrorFlag) {
    writeFile(common::JoinPath(systemDir(), "hideterm.ini"),
              "[Environment]\r\nexedir=C:\\HIDETERM\r\nLogPath=C:\\HIDETERM\\LOG\r\n[tovascii]\r\n");
    const struct {
        const char* key;
        const char* value;
        int flag;
    } cases[] = {
        {"ExeDir=", "C:\\HIDETERM", 0},
        {"LogPath=", "C:\\HIDETERM\\LOG", 0},
        {"UploadPath=", "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTerminalSetting(app, c.key), c.value) << c.key;
        EXPECT_EQ(app.errorFlag, c.flag) << c.key;
    }
    // The file written above spells the section [tovascii] in lower case.
    EXPECT_TRUE(HostEntryPresent(app)) << "the host section counts in any letter case";

    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), "");
    EXPECT_EQ(app.errorFlag, 1) << "no variable.txt";
    writeFile(common::JoinPath(terminalDir(), "variable.txt"), "ASCIINETID=QLB12345\r\n");
    EXPECT_EQ(ReadScriptVariable(app, "ASCIINETID="), "QLB12345");
    EXPECT_EQ(app.errorFlag, 0);
}

}  // namespace
}  // namespace terminal
