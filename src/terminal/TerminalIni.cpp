/*
 * Holds hideterm.ini as a list of lines and edits it by building a new list, copying what it does
 * not change. AddHostEntry() and UpdateHostSection() both pass the copied lines through a
 * NewHostSection, so either edit also puts [_NewHost] in order. The values handed out are cached:
 * readValues() has to follow every change of m_lines. Edits stay in memory until write().
 */
#include "terminal/TerminalIni.h"

#include <algorithm>
#include <vector>

#include "common/KeyFile.h"
#include "common/Text.h"
#include "terminal/AccessPoints.h"

namespace terminal {

namespace {

using common::Lines;

constexpr std::string_view kHostListHeader = "[HostList]";
constexpr std::string_view kNewHostHeader = "[_NewHost]";
const std::string kNewHostLine = std::string(kHostName) + "=1";

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }
bool ContainsNoCase(std::string_view line, std::string_view text) {
    return Contains(common::ToLowerAscii(line), common::ToLowerAscii(text));
}
// Looks for the brackets anywhere in the line, so blanks around a header do not matter.
bool IsSectionHeader(std::string_view line) { return Contains(line, "[") && Contains(line, "]"); }
bool IsHostHeader(std::string_view line) { return ContainsNoCase(line, std::string("[") + kHostName + "]"); }

// Our host in [_NewHost]: the header is followed by "TOVASCII=1", older
// copies of that line in the section are dropped, and a file without the
// section gets one at its end.
class NewHostSection {
public:
    void copy(const std::string& line, Lines& out) {
        // Tested before the general header check, which would otherwise clear m_inside for this
        // very line. The section "[_NewHost]", "TOVASCII=1", "X=1" comes out unchanged: the host
        // line is added anew, the old one is dropped and X=1 is copied.
        if (Contains(line, kNewHostHeader)) {
            out.push_back(line);
            out.push_back(kNewHostLine);
            m_met = m_inside = true;
            return;
        }
        if (IsSectionHeader(line)) m_inside = false;
        if (m_inside && Contains(line, kNewHostLine)) return;
        out.push_back(line);
    }
    // To be called once, after the last line was copied; only then is it certain that the section
    // is missing.
    void finish(Lines& out) const {
        if (m_met) return;
        out.insert(out.end(), {"", std::string(kNewHostHeader), kNewHostLine});
    }

private:
    bool m_met = false;
    bool m_inside = false;
};

// Adds the host to the host list, numbered one after the hosts listed, and
// appends its section.
Lines AddHostEntry(const Lines& ini) {
    Lines out;
    NewHostSection newHost;
    bool inList = false;
    int counter = 0;
    auto listEntry = [&] {
        out.push_back(std::string(kHostName) + "=" + std::to_string(counter));
        inList = false;
    };
    for (const std::string& line : ini) {
        // The first line without "=" closes the list, be it blank or the next header. Our entry
        // goes in before that line is copied, so it stays inside the list.
        if (inList && !Contains(line, "=")) listEntry();
        if (Contains(line, kHostListHeader)) {
            inList = true;
            // Starts at 0 because the header itself is counted below. For the header, A=1 and B=2
            // the counter reaches 3, and the entry becomes TOVASCII=3; an empty list gives 1.
            counter = 0;
        }
        newHost.copy(line, out);
        if (inList) ++counter;
    }
    // A host list that runs to the end of the file still gets the host.
    if (inList) listEntry();
    // ScriptFile= names the script that the communication settings window installs. The leading
    // empty line sets the section off from whatever the file ended with.
    out.insert(out.end(),
               {"", "[" + std::string(kHostName) + "]", "Baudrate=19200", std::string("DialNo=") + kCentralDialNo,
                std::string("DialNo2=") + kCentralDialNo2, "AutoZmodem = yes", "ScriptFile=QUILBAY.SCR",
                "UploadProtocol=none transit zmodem ymodemg", "DownloadProtocol=transit zmodem ymodemg"});
    newHost.finish(out);
    return out;
}

struct SectionRange {
    std::size_t header, end;  // end: the next section's header or the end of the file
    bool found;
};

// Takes the first matching header, in upper or lower case. When there is none, header and end both
// lie past the last line, so loops over the section do nothing.
SectionRange FindHostSection(const Lines& ini) {
    for (std::size_t i = 0; i < ini.size(); ++i) {
        if (!IsHostHeader(ini[i])) continue;
        std::size_t end = i + 1;
        while (end < ini.size() && !IsSectionHeader(ini[end])) ++end;
        return {i, end, true};
    }
    return {ini.size(), ini.size(), false};
}

struct KeyValue {
    std::string_view key;
    std::string value;
};

Lines UpdateHostSection(const Lines& ini, const HostSettings& host) {
    // The "=" belongs to the key: without it "DialNo" would also match a "DialNo2=" line.
    const KeyValue keys[] = {{"DialNo=", PlainNumber(host.dialNo)},
                             {"DialNo2=", PlainNumber(host.dialNo2)},
                             {"Baudrate=", std::to_string(host.baudrate)}};
    const SectionRange section = FindHostSection(ini);
    auto keyIn = [&](std::size_t i) -> const KeyValue* {
        // Confines the match to the lines under our header, so that another host's DialNo= is
        // never rewritten.
        if (i <= section.header || i >= section.end) return nullptr;
        for (const KeyValue& k : keys) {
            if (ContainsNoCase(ini[i], k.key)) return &k;
        }
        return nullptr;
    };
    // Gathered before copying starts, because missing keys are written right after the header,
    // before the section's other lines are reached. Lines that hold no key add a null pointer,
    // which matches nothing.
    std::vector<const KeyValue*> present;
    for (std::size_t i = section.header + 1; i < section.end; ++i) present.push_back(keyIn(i));

    Lines out;
    NewHostSection newHost;
    for (std::size_t i = 0; i < ini.size(); ++i) {
        if (const KeyValue* k = keyIn(i)) {
            // The whole line is replaced, in its old place; a key that occurs twice gets the same
            // value both times.
            out.push_back(std::string(k->key) + k->value);
            continue;
        }
        newHost.copy(ini[i], out);
        if (i != section.header) continue;
        // A key the section lacks goes right under its header.
        for (const KeyValue& k : keys) {
            // Compares addresses, so k has to be a reference into keys and not a copy. A section
            // holding only Baudrate= gets DialNo= and DialNo2= under its header, and its Baudrate=
            // line is rewritten where it stands.
            if (std::find(present.begin(), present.end(), &k) == present.end())
                out.push_back(std::string(k.key) + k.value);
        }
    }
    newHost.finish(out);
    return out;
}

HostSettings ReadHostSection(const Lines& ini) {
    const SectionRange section = FindHostSection(ini);
    HostSettings host;
    if (!section.found) return host;
    // Only the section's own lines are searched, so a key of another host cannot stand in for a
    // missing one. The range is valid even for a header on the last line, where it is empty.
    const Lines lines(ini.begin() + static_cast<std::ptrdiff_t>(section.header) + 1,
                      ini.begin() + static_cast<std::ptrdiff_t>(section.end));
    host.dialNo = common::FindKeyValue(lines, "DialNo=").value_or("");
    host.dialNo2 = common::FindKeyValue(lines, "DialNo2=").value_or("");
    host.baudrate = common::NumericValue(common::FindKeyValue(lines, "Baudrate=").value_or(""));
    return host;
}

}  // namespace

TerminalIni::TerminalIni(Lines lines) : m_lines(std::move(lines)) { readValues(); }

// The text codec gives back the bytes it decoded, so lines the program leaves
// alone are written as the terminal wrote them.
TerminalIni TerminalIni::Read(const context::App& app) { return TerminalIni(common::ReadLines(app.terminalIniPath())); }

TerminalIni TerminalIni::ReadIfPresent(const context::App& app) {
    try {
        return Read(app);
    } catch (const common::FileError& error) {
        // Only a missing file counts as empty; a file that exists but cannot be read must not pass
        // for one without settings.
        if (error.kind() != common::FileError::Kind::NotFound) throw;
        return TerminalIni(Lines{});
    }
}

void TerminalIni::readValues() {
    // The folder keys are looked up in the whole file, unlike the host values, which come from our
    // section alone.
    m_folders = {common::FindKeyValue(m_lines, "ExeDir="), common::FindKeyValue(m_lines, "LogPath="),
                 common::FindKeyValue(m_lines, "UploadPath="), common::FindKeyValue(m_lines, "DownloadPath="),
                 common::FindKeyValue(m_lines, "ScriptPath=")};
    m_hostSection = common::FindKeyValue(m_lines, std::string("[") + kHostName).has_value();
    m_hostNameCount = m_hostNameLines = 0;
    m_scriptNamed = false;
    for (const std::string& line : m_lines) {
        // Adds one for each spelling the line holds, as given and in lower case, however often it
        // occurs. A line with both raises m_hostNameCount by 2 but m_hostNameLines by 1.
        const int names = Contains(line, kHostName) + Contains(line, common::ToLowerAscii(kHostName));
        m_hostNameCount += names;
        m_hostNameLines += names > 0;
        m_scriptNamed = m_scriptNamed || Contains(line, "QUILBAY.SCR") || Contains(line, "quilbay.scr");
    }
    m_host = ReadHostSection(m_lines);
}

// Does not look for an existing entry: a second call would append a second section, so the caller
// checks first.
void TerminalIni::addHostEntry() {
    m_lines = AddHostEntry(m_lines);
    readValues();
}

void TerminalIni::storeHostSettings(const HostSettings& host) {
    // UpdateHostSection() changes values only in a section that exists, so the entry has to be
    // added before it runs; its default numbers and speed are then overwritten.
    if (!FindHostSection(m_lines).found) m_lines = AddHostEntry(m_lines);
    m_lines = UpdateHostSection(m_lines, host);
    readValues();
}

void TerminalIni::write(const context::App& app) const {
    common::RewriteLines(app.terminalIniPath(), m_lines, ".new", ".old");
}

}  // namespace terminal
