#include "standin/HostSetup.h"

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "standin/Folders.h"
#include "standin/StrictReading.h"

#include <algorithm>

namespace standin {

// Stops at the first problem and puts its reason in `error`; fields filled before that keep their
// values, so check `error` before using any of them.
HostSetup ReadHostSetup(const std::string& iniPath, std::string_view host) {
    HostSetup setup;
    std::string name = common::Trim(host);
    // The size check stops a lone double quote from serving as both the opening and the closing
    // one, which would make size() - 2 wrap around.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = common::Trim(name.substr(1, name.size() - 2));
    if (!common::FileExists(iniPath)) {
        setup.error = iniPath + " がありません。";
        return setup;
    }
    IniFile ini(common::ReadLines(iniPath));
    auto path = [&](const char* key) { return common::StripTrailingSeparator(ini.value("Environment", key)); };
    setup.logPath = path("LogPath");
    setup.uploadPath = path("UploadPath");
    setup.downloadPath = path("DownloadPath");
    setup.scriptPath = path("ScriptPath");
    if (setup.logPath.empty() || setup.uploadPath.empty() || setup.downloadPath.empty() || setup.scriptPath.empty()) {
        setup.error =
            "hideterm.ini の [Environment] に LogPath、UploadPath、DownloadPath、ScriptPath のどれかがありません。";
        return setup;
    }
    // An empty name is turned away before the lookup, as it would match a "[]" header.
    auto section = name.empty() ? std::nullopt : ini.section(name);
    if (!section) {
        setup.error = "ホスト " + name + " が登録されていません。";
        return setup;
    }
    setup.hostName = *section;
    setup.dialNo = ini.value(*section, "DialNo");
    setup.dialNo2 = ini.value(*section, "DialNo2");
    setup.baudrate = ini.value(*section, "Baudrate");
    std::string script = ini.value(*section, "ScriptFile");
    auto found = FindFileIgnoringCase(setup.scriptPath, script);
    if (!found) {
        setup.error = "スクリプト " + script + " が " + setup.scriptPath + " にありません。";
        return setup;
    }
    setup.scriptFile = *found;
    return setup;
}

// Reads the file anew on each call, so it sees what set() wrote; a missing file and a missing
// variable both give "".
std::string Variables::get(std::string_view name) const {
    if (!common::FileExists(m_path)) return "";
    return LineValue(common::ReadLines(m_path), name);
}

void Variables::set(std::string_view name, const std::string& value) const {
    common::Lines lines = common::FileExists(m_path) ? common::ReadLines(m_path) : common::Lines{};
    // Nothing is put between the two, so `name` must bring its own "=", as kUserId does.
    std::string line = std::string(name) + value;
    bool replaced = false;
    for (auto& l : lines) {
        if (!replaced && BeginsWithName(l, name)) {
            l = line;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(line);
    RewriteOwnerOnly(m_path, [&](common::LineWriter& out) {
        for (const auto& l : lines) out.write(l);
    });
}

void StampPhone(const std::string& path, const std::string& hostName, const common::DateTime& at) {
    std::string date = common::DateText(at.date);
    std::replace(date.begin(), date.end(), '-', '/');
    // Pads the name to 30 so that the date starts in column 31: 8 characters get 22 blanks. The
    // test keeps the subtraction from wrapping for longer names.
    std::string stamp = hostName + std::string(hostName.size() < 30 ? 30 - hostName.size() : 0, ' ') + date + " " +
                        common::TimeText(at);
    common::Lines lines = common::FileExists(path) ? common::ReadLines(path) : common::Lines{};
    bool replaced = false;
    for (auto& line : lines) {
        // Compares the whole name column, so a host "NET" does not take over the line of "NET2".
        if (!replaced && common::SameText(common::Trim(common::Left(line, 30)), hostName)) {
            line = stamp;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(stamp);
    common::RewriteLines(path, lines);
}

}  // namespace standin
