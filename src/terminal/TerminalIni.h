#pragma once
// hideterm.ini, the terminal program's settings in the system directory, read
// and written here only. The program takes the terminal's folders and the
// service's host entry from it:
//   [Environment]  ExeDir=, LogPath=, UploadPath=, DownloadPath=, ScriptPath=
//   [HostList]     ... TOVASCII=<n>   the host's place in the terminal's host list
//   [_NewHost]     TOVASCII=1
//   [TOVASCII]     Baudrate=, DialNo=, DialNo2=, ..., ScriptFile=QUILBAY.SCR
// A key is found as common::FindKeyValue finds it: on the first line that
// holds it, in any letter case. A rewrite changes the host entry's lines only;
// every other line keeps the bytes the terminal wrote. It goes through
// hideterm.new and keeps the previous file as hideterm.old, both in the system
// directory. File errors throw common::FileError.
#include <optional>
#include <string>

#include "common/TextFile.h"
#include "context/App.h"

namespace terminal {

inline constexpr const char* kHostName = "TOVASCII";

struct HostSettings {
    std::string dialNo;
    std::string dialNo2;
    long long baudrate = 0;
};

// The terminal's folders, as written after their keys; nothing for a key the file lacks.
struct TerminalFolders {
    std::optional<std::string> exeDir;        // ExeDir=
    std::optional<std::string> logPath;       // LogPath=
    std::optional<std::string> uploadPath;    // UploadPath=
    std::optional<std::string> downloadPath;  // DownloadPath=
    std::optional<std::string> scriptPath;    // ScriptPath=
};

class TerminalIni {
public:
    // NotFound when the file is missing.
    static TerminalIni Read(const context::App& app);
    // A missing file reads as an empty one: no folder, no host entry.
    static TerminalIni ReadIfPresent(const context::App& app);

    const TerminalFolders& folders() const { return m_folders; }
    // A line holds "[TOVASCII" in any letter case.
    bool hostSection() const { return m_hostSection; }
    // The host's name on the lines: "TOVASCII" and "tovascii" each count once a line.
    int hostNameCount() const { return m_hostNameCount; }
    // The lines that hold "TOVASCII" or "tovascii".
    int hostNameLines() const { return m_hostNameLines; }
    // A line holds the patrol script's name, "QUILBAY.SCR" or "quilbay.scr".
    bool scriptNamed() const { return m_scriptNamed; }
    // The values of the host section; empty (0) for what it does not hold.
    const HostSettings& host() const { return m_host; }

    // Adds the entry with the central access numbers at 19200 bps.
    void addHostEntry();
    // Stores the numbers, with "-" and blanks removed, and the speed in the
    // host section; adds the entry first when the file has none.
    void storeHostSettings(const HostSettings& host);
    void write(const context::App& app) const;

private:
    explicit TerminalIni(common::Lines lines);
    void readValues();

    common::Lines m_lines;
    TerminalFolders m_folders;
    bool m_hostSection = false;
    int m_hostNameCount = 0;
    int m_hostNameLines = 0;
    bool m_scriptNamed = false;
    HostSettings m_host;
};

}  // namespace terminal
