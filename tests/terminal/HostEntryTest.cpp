/*
 * Checks how the TOVASCII host is written into the terminal's settings file and read back. Each
 * rewrite case sets up a whole file, runs WriteHostEntry or WriteHostSettings on it and compares
 * the result byte for byte, so untouched lines and their order count as well. The previous file
 * must remain as hideterm.old, and no hideterm.new may be left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TerminalSandbox.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "support/Bytes.h"
#include "terminal/HostEntry.h"
#include "terminal/TerminalSettings.h"

namespace terminal {
namespace {

using common::JoinPath;
using Lines = std::vector<std::string>;

// Joins the parts in order without adding anything between them; blank lines have to be in the
// parts.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What a newly added host gets, with the default numbers and speed. The leading blank line sets it
// off from whatever stood last in the file.
const Lines kNewSection = {"",
                           "[TOVASCII]",
                           "Baudrate=19200",
                           "DialNo=0334510101",
                           "DialNo2=0334510102",
                           "AutoZmodem = yes",
                           "ScriptFile=QUILBAY.SCR",
                           "UploadProtocol=none transit zmodem ymodemg",
                           "DownloadProtocol=transit zmodem ymodemg"};
// Expected only where the file had no [_NewHost]; otherwise TOVASCII=1 goes directly below the
// header already there.
const Lines kNewHostAtEnd = {"", "[_NewHost]", "TOVASCII=1"};

class HostEntryTest : public terminaltest::TerminalSandbox {};

TEST_F(HostEntryTest, RewritesTheTerminalSettingsThroughNewAndOld) {
    // The host's number in [HostList] follows on from the entries there: after HOSTA=1 and HOSTB=2
    // it becomes 3. The new line goes after the last entry, ahead of a blank line or the next
    // header.
    const struct {
        const char* what;
        Lines before;
        std::function<void(context::App&)> rewrite;
        Lines after;
    } cases[] = {
        {"host list followed by a section header",
         {"; 秀termの環境設定", "[HostList]", "HOSTA=1", "HOSTB=2", "[HOSTA]", "DialNo=0312345678", "[_NewHost]",
          "HOSTA=1"},
         WriteHostEntry,
         Join({{"; 秀termの環境設定", "[HostList]", "HOSTA=1", "HOSTB=2", "TOVASCII=3", "[HOSTA]", "DialNo=0312345678",
                "[_NewHost]", "TOVASCII=1", "HOSTA=1"},
               kNewSection})},
        {"host list to the end of the file",
         {"[_NewHost]", "HOSTA=1", "[HostList]", "HOSTA=1"},
         WriteHostEntry,
         Join({{"[_NewHost]", "TOVASCII=1", "HOSTA=1", "[HostList]", "HOSTA=1", "TOVASCII=2"}, kNewSection})},
        {"no [_NewHost]",
         {"[HostList]", "HOSTA=1", "", "[HOSTA]", "Baudrate=2400"},
         WriteHostEntry,
         Join({{"[HostList]", "HOSTA=1", "TOVASCII=2", "", "[HOSTA]", "Baudrate=2400"}, kNewSection, kNewHostAtEnd})},
        {"an old copy of the host in [_NewHost] goes; a host of a similar name stays",
         {"[_NewHost]", "HOSTA=1", "TOVASCII=1", "[HostList]", "MYTOVASCII=1", "HOSTA=2"},
         WriteHostEntry,
         Join({{"[_NewHost]", "TOVASCII=1", "HOSTA=1", "[HostList]", "MYTOVASCII=1", "HOSTA=2", "TOVASCII=3"},
               kNewSection})},
        {"numbers with dashes and blanks, 57.6K",
         Join({{"[HostList]", "TOVASCII=1", "[_NewHost]", "TOVASCII=1"}, kNewSection}),
         [](context::App& app) {
             // Dashes and blanks are dropped wherever they stand: "06-451 - 0101" is stored as
             // 064510101. The entry exists already, so only the three values change.
             WriteHostSettings(app, {"06-451 - 0101", " 0878-51-0101", 57600});
         },
         {"[HostList]", "TOVASCII=1", "[_NewHost]", "TOVASCII=1", "", "[TOVASCII]", "Baudrate=57600",
          "DialNo=064510101", "DialNo2=0878510101", "AutoZmodem = yes", "ScriptFile=QUILBAY.SCR",
          "UploadProtocol=none transit zmodem ymodemg", "DownloadProtocol=transit zmodem ymodemg"}},
        {"38.4K in a section in small letters that lacks a key; other sections untouched",
         {"[tovascii]", "DialNo=0334510101", "Baudrate=2400", "[HOSTA]", "DialNo=0312345678", "DialNo2=0312345679"},
         [](context::App& app) {
             // The header is matched without regard to case and keeps its small letters. DialNo
             // and Baudrate are replaced where they stand, and the missing DialNo2 goes in
             // directly below the header. HOSTA's keys of the same names must stay as they are.
             WriteHostSettings(app, {"03-3451-0201", "03-3451-0102", 38400});
         },
         Join({{"[tovascii]", "DialNo2=0334510102", "DialNo=0334510201", "Baudrate=38400", "[HOSTA]",
                "DialNo=0312345678", "DialNo2=0312345679"},
               kNewHostAtEnd})},
        {"settings stored without a host entry add the entry first",
         {"[HostList]", "HOSTA=1", ""},
         [](context::App& app) {
             // With no [TOVASCII] section to change, the whole entry is added first and then given
             // these values, so 9600 appears in place of the default 19200. The two blank lines
             // are the file's own and the new section's.
             WriteHostSettings(app, {"092-451-0101", "092-451-0101", 9600});
         },
         {"[HostList]", "HOSTA=1", "TOVASCII=2", "", "", "[TOVASCII]", "Baudrate=9600", "DialNo=0924510101",
          "DialNo2=0924510101", "AutoZmodem = yes", "ScriptFile=QUILBAY.SCR",
          "UploadProtocol=none transit zmodem ymodemg", "DownloadProtocol=transit zmodem ymodemg", "", "[_NewHost]",
          "TOVASCII=1"}},
    };
    for (const auto& c : cases) {
        writeIni(c.before);
        c.rewrite(app);
        EXPECT_TRUE(testsupport::SameBytes(readFile(iniPath()), FileBytes(c.after))) << c.what;
        // Every case runs in the same folder, so this also shows that the copy from the case
        // before is replaced.
        EXPECT_TRUE(testsupport::SameBytes(readFile(JoinPath(systemDir(), "hideterm.old")), FileBytes(c.before)))
            << c.what;
        EXPECT_FALSE(common::FileExists(JoinPath(systemDir(), "hideterm.new"))) << c.what;
    }
}

TEST_F(HostEntryTest, ReadsTheHostSectionOnly) {
    // The same keys stand in a section before and in one after, so a reader that ignored where the
    // section begins or ends would return a wrong number. DialNo2 also comes before DialNo, so the
    // order of the keys must not matter.
    writeIni({"[HOSTA]", "DialNo=0312345678", "Baudrate=2400", "[TOVASCII]", "DialNo2=06-451-0101", "DialNo=0334510101",
              "Baudrate=57600", "[HOSTB]", "DialNo=0399999999"});
    HostSettings host = ReadHostSettings(app);
    EXPECT_EQ(host.dialNo, "0334510101");
    // Reading keeps the dashes as stored; only writing drops them.
    EXPECT_EQ(host.dialNo2, "06-451-0101");
    EXPECT_EQ(host.baudrate, 57600);

    // Without the section the values come back empty and 0, and HOSTA's number is not taken
    // instead.
    writeIni({"[HOSTA]", "DialNo=0312345678"});
    host = ReadHostSettings(app);
    EXPECT_EQ(host.dialNo, "");
    EXPECT_EQ(host.baudrate, 0);
}

}  // namespace
}  // namespace terminal
