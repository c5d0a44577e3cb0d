/*
 * Checks what is read out of a hideterm.ini and what a rewrite leaves in it. Each test puts a file
 * in the sandbox's system folder, reads it with TerminalIni::Read and looks at the result. The
 * rewrite test goes further: it stores host settings in the object, writes it back and compares
 * the whole file byte for byte.
 */
#include <gtest/gtest.h>

#include "TerminalSandbox.h"
#include "support/Bytes.h"
#include "terminal/TerminalIni.h"

namespace terminal {
namespace {

class TerminalIniTest : public terminaltest::TerminalSandbox {};

TEST_F(TerminalIniTest, TakesTheFirstLineOfEachKeyInAnyCase) {
    writeIni({"[Environment]", "EXEDIR=C:\\HIDETERM\\", "LogPath=C:\\LOG", "UploadPath=", "[HOSTA]",
              "LogPath=C:\\OTHER", "[HostList]", "TOVASCII=1 tovascii", "[TovAscii]"});
    const TerminalIni ini = TerminalIni::Read(app);
    EXPECT_EQ(ini.folders().exeDir, "C:\\HIDETERM\\") << "as written";
    EXPECT_EQ(ini.folders().logPath, "C:\\LOG");
    EXPECT_EQ(ini.folders().uploadPath, "") << "present, empty";
    EXPECT_EQ(ini.folders().downloadPath, std::nullopt);
    EXPECT_EQ(ini.folders().scriptPath, std::nullopt);
    EXPECT_TRUE(ini.hostSection());
    // The line "TOVASCII=1 tovascii" gives two names and "[TovAscii]" none, though that mixed
    // spelling does count as the host section above.
    EXPECT_EQ(ini.hostNameCount(), 2) << "each spelling once a line; other spellings not";
    EXPECT_EQ(ini.hostNameLines(), 1) << "a line with both spellings is one line";
    EXPECT_FALSE(ini.scriptNamed());
}

TEST_F(TerminalIniTest, TheScriptIsNamedInEitherSpellingOnAnyLine) {
    // A comment line counts as well; mixed case does not, nor does a name that lacks its last
    // letter.
    const struct {
        const char* line;
        bool named;
    } cases[] = {{"ScriptFile=QUILBAY.SCR", true},
                 {"; quilbay.scr", true},
                 {"ScriptFile=Quilbay.scr", false},
                 {"ScriptFile=QUILBAY.SC", false}};
    for (const auto& c : cases) {
        writeIni({"[Environment]", c.line});
        EXPECT_EQ(TerminalIni::Read(app).scriptNamed(), c.named) << c.line;
    }
}

// Only the host entry's lines change: the terminal's other lines keep their
// bytes, the codes CP932 has twice and bytes that are no CP932 at all.
TEST_F(TerminalIniTest, ARewriteKeepsTheBytesOfEveryOtherLine) {
    // Raw bytes for writeFile, because writeIni encodes text as CP932 and cannot produce bytes
    // that are none. The DialNo under [HOSTA] belongs to another host and must survive too.
    const std::string head =
        "; \x8f\x47\x74\x65\x72\x6d\r\n"            // 秀term
        "[Environment]\r\nExeDir=C:\\\xee\xe0\r\n"  // 髙 by its NEC-selected IBM code
        "LogPath=C:\\\xfb\xfc\\LOG\r\n"             // 髙 by its IBM code
        "Memo=\x80\xa0\xfd\r\n"                     // no CP932
        "[HOSTA]\r\nDialNo=0312345678\r\n";
    writeFile(iniPath(), head + "[TOVASCII]\r\nDialNo=1\r\nDialNo2=2\r\nBaudrate=2400\r\n[_NewHost]\r\nTOVASCII=1\r\n");
    TerminalIni ini = TerminalIni::Read(app);
    // The hyphens do not reach the file: 03-3451-0201 ends as DialNo=0334510201.
    ini.storeHostSettings({"03-3451-0201", "03-3451-0102", 38400});
    EXPECT_EQ(ini.host().baudrate, 38400) << "the values follow the change";
    ini.write(app);
    EXPECT_TRUE(testsupport::SameBytes(
        readFile(iniPath()),
        head +
            "[TOVASCII]\r\nDialNo=0334510201\r\nDialNo2=0334510102\r\nBaudrate=38400\r\n[_NewHost]\r\nTOVASCII=1\r\n"));
}

}  // namespace
}  // namespace terminal
