/*
 * Edits hideterm.ini as a list of lines: the file is read whole, rebuilt in memory and written
 * back in one go, and lines that do not concern the host are copied unchanged. AddHostEntry makes
 * a fresh entry, while UpdateHostSection changes the values of one that exists, so the section
 * must be there before the update. Both pass lines through a NewHostSection and call its finish
 * last, which keeps [_NewHost] right on either path. RegisterHost ties this to start-up: a missing
 * entry is written first, then the communication settings window opens.
 */
#include "terminal/HostEntry.h"

#include <algorithm>
#include <vector>

#include "common/KeyFile.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "terminal/AccessPoints.h"
#include "terminal/CommunicationSettings.h"
#include "terminal/TerminalSettings.h"
#include "ui/FatalError.h"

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
// Both brackets may stand anywhere in the line, so a header with blanks around it still ends the
// section before it.
bool IsSectionHeader(std::string_view line) { return Contains(line, "[") && Contains(line, "]"); }
bool IsHostHeader(std::string_view line) { return ContainsNoCase(line, std::string("[") + kHostName + "]"); }

// Our host in [_NewHost]: the header is followed by "TOVASCII=1", older
// copies of that line in the section are dropped, and a file without the
// section gets one at its end.
class NewHostSection {
public:
    // The [_NewHost] test comes first because that line is a section header too and would
    // otherwise just clear m_inside. An old TOVASCII=1 is dropped only while m_inside is set, so
    // an equal line in [HostList] survives.
    void copy(const std::string& line, Lines& out) {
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
        // The entry goes in before the first line without "=", such as a blank line or the next
        // header, so it stays with the other hosts. This has to happen before that line is copied.
        if (inList && !Contains(line, "=")) listEntry();
        if (Contains(line, kHostListHeader)) {
            inList = true;
            counter = 0;
        }
        newHost.copy(line, out);
        // The header itself counts as 1, so with two hosts listed the counter is 3 when the list
        // ends and the entry reads TOVASCII=3; an empty list gives TOVASCII=1.
        if (inList) ++counter;
    }
    // A host list that runs to the end of the file still gets the host.
    if (inList) listEntry();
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

// Takes the first host header, in upper or lower case. When there is none, header and end are both
// the number of lines, so a loop over the section runs zero times.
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
    const KeyValue keys[] = {{"DialNo=", PlainNumber(host.dialNo)},
                             {"DialNo2=", PlainNumber(host.dialNo2)},
                             {"Baudrate=", std::to_string(host.baudrate)}};
    const SectionRange section = FindHostSection(ini);
    auto keyIn = [&](std::size_t i) -> const KeyValue* {
        if (i <= section.header || i >= section.end) return nullptr;
        for (const KeyValue& k : keys) {
            // The "=" is part of the key, which keeps DialNo= from matching a DialNo2= line.
            if (ContainsNoCase(ini[i], k.key)) return &k;
        }
        return nullptr;
    };
    // Found before the copy starts, because missing keys are written at the header, ahead of the
    // section's other lines. The entries are addresses in keys; a line without a key adds a null,
    // which matches none of them.
    std::vector<const KeyValue*> present;
    for (std::size_t i = section.header + 1; i < section.end; ++i) present.push_back(keyIn(i));

    Lines out;
    NewHostSection newHost;
    for (std::size_t i = 0; i < ini.size(); ++i) {
        if (const KeyValue* k = keyIn(i)) {
            // The whole line is replaced: with a speed of 19200, "baudrate=9600" becomes
            // "Baudrate=19200". A key that occurs twice is updated in both places.
            out.push_back(std::string(k->key) + k->value);
            continue;
        }
        newHost.copy(ini[i], out);
        if (i != section.header) continue;
        // A key the section lacks goes right under its header.
        for (const KeyValue& k : keys) {
            if (std::find(present.begin(), present.end(), &k) == present.end())
                out.push_back(std::string(k.key) + k.value);
        }
    }
    newHost.finish(out);
    return out;
}

// Through hideterm.new; the previous file stays as hideterm.old.
void RewriteTerminalIni(settings::App& app, const Lines& lines) {
    common::RewriteLines(app.terminalIniPath(), lines, ".new", ".old");
}

}  // namespace

HostSettings ReadHostSettings(settings::App& app) {
    const Lines ini = common::ReadLines(app.terminalIniPath());
    const SectionRange section = FindHostSection(ini);
    HostSettings host;
    if (!section.found) return host;
    // Just the section's own lines are searched, so another host's Baudrate= is not taken for
    // ours.
    const Lines lines(ini.begin() + static_cast<std::ptrdiff_t>(section.header) + 1,
                      ini.begin() + static_cast<std::ptrdiff_t>(section.end));
    host.dialNo = common::FindKeyValue(lines, "DialNo=").value_or("");
    host.dialNo2 = common::FindKeyValue(lines, "DialNo2=").value_or("");
    host.baudrate = common::NumericValue(common::FindKeyValue(lines, "Baudrate=").value_or(""));
    return host;
}

// Does not look for an existing entry: a second call would add another list line and another
// section, so callers check first.
void WriteHostEntry(settings::App& app) {
    RewriteTerminalIni(app, AddHostEntry(common::ReadLines(app.terminalIniPath())));
}

void WriteHostSettings(settings::App& app, const HostSettings& host) {
    Lines ini = common::ReadLines(app.terminalIniPath());
    // A new entry stays in memory and is written together with the settings, so hideterm.old keeps
    // the file from before both steps.
    if (!FindHostSection(ini).found) ini = AddHostEntry(ini);
    RewriteTerminalIni(app, UpdateHostSection(ini, host));
}

void RegisterHost(settings::App& app) {
    try {
        // An entry whose patrol script is missing is completed by the window, not doubled.
        if (!HostEntryPresent(app)) WriteHostEntry(app);
    } catch (const common::FileError& error) {
        // Without a written entry the window is not opened.
        ui::ReportFatalError(app.host, error);
        return;
    }
    OpenCommunicationSettings(app, false);
}

}  // namespace terminal
