#include "standin/HostSetup.h"

#include "common/KeyFile.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "standin/Folders.h"

#include <algorithm>

namespace standin {

namespace {

std::string Key(const common::Lines& lines, std::string_view key) {
    return common::Trim(common::FindKeyValue(lines, key).value_or(""));
}

std::string Unquoted(std::string_view text) {
    std::string t = common::Trim(text);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return common::Trim(t);
}

bool IsSectionHeader(const std::string& line) {
    std::string t = common::Trim(line);
    return t.starts_with('[') && t.ends_with(']');
}

}  // namespace

HostSetup ReadHostSetup(const std::string& iniPath, std::string_view host) {
    HostSetup setup;
    std::string name = Unquoted(host);
    if (!common::FileExists(iniPath)) {
        setup.error = iniPath + " がありません。";
        return setup;
    }
    common::Lines lines = common::ReadLines(iniPath);
    setup.logPath = common::StripTrailingSeparator(Key(lines, "LogPath="));
    setup.uploadPath = common::StripTrailingSeparator(Key(lines, "UploadPath="));
    setup.downloadPath = common::StripTrailingSeparator(Key(lines, "DownloadPath="));
    setup.scriptPath = common::StripTrailingSeparator(Key(lines, "ScriptPath="));
    if (setup.logPath.empty() || setup.uploadPath.empty() || setup.downloadPath.empty() || setup.scriptPath.empty()) {
        setup.error = "hideterm.ini に LogPath、UploadPath、DownloadPath、ScriptPath のどれかがありません。";
        return setup;
    }

    common::Lines section;
    bool inside = false;
    for (const auto& line : lines) {
        if (IsSectionHeader(line)) {
            std::string header = common::Trim(line);
            inside = !name.empty() && common::SameText(header.substr(1, header.size() - 2), name);
            if (inside) setup.hostName = header.substr(1, header.size() - 2);
        } else if (inside) {
            section.push_back(line);
        }
    }
    if (setup.hostName.empty()) {
        setup.error = "ホスト " + name + " が登録されていません。";
        return setup;
    }
    setup.dialNo = Key(section, "DialNo=");
    setup.dialNo2 = Key(section, "DialNo2=");
    setup.baudrate = Key(section, "Baudrate=");
    std::string script = Key(section, "ScriptFile=");
    auto found = FindFileIgnoringCase(setup.scriptPath, script);
    if (!found) {
        setup.error = "スクリプト " + script + " が " + setup.scriptPath + " にありません。";
        return setup;
    }
    setup.scriptFile = *found;
    return setup;
}

std::string Variables::get(std::string_view name) const {
    if (!common::FileExists(m_path)) return "";
    return Key(common::ReadLines(m_path), name);
}

void Variables::set(std::string_view name, const std::string& value) const {
    common::Lines lines = common::FileExists(m_path) ? common::ReadLines(m_path) : common::Lines{};
    std::string line = std::string(name) + value;
    bool replaced = false;
    for (auto& l : lines) {
        if (!replaced && common::ToLowerAscii(l).find(common::ToLowerAscii(name)) != std::string::npos) {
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
    std::string stamp = hostName + std::string(hostName.size() < 30 ? 30 - hostName.size() : 0, ' ') + date + " " +
                        common::TimeText(at);
    common::Lines lines = common::FileExists(path) ? common::ReadLines(path) : common::Lines{};
    bool replaced = false;
    for (auto& line : lines) {
        if (!replaced && common::SameText(common::Trim(common::Left(line, 30)), hostName)) {
            line = stamp;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(stamp);
    common::RewriteLines(path, lines);
}

}  // namespace standin
