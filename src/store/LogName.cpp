#include "store/LogName.h"

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/StoreFiles.h"

namespace store {

namespace {

constexpr std::size_t kMaxLength = 8;

bool Dropped(char32_t c) {
    // The service's decoration, then what a file name cannot hold or a path would read.
    constexpr std::u32string_view kDropped = U". *\"\r\n\t\b/\\:<>|?";
    return kDropped.find(c) != std::u32string_view::npos || c < 0x20 || c == 0x7F;
}

// Files and folders of the program directory that are not forums, and the
// devices that a name with any extension opens on Windows.
constexpr std::string_view kReserved[] = {
    "forum",  "newrept", "userid",  "comment",  "email", "upload", "sendmail", "mail", "sysinfo", "profile",
    "tovlib", "frmlist", "tellist", "quillbay", "con",   "prn",    "aux",      "nul",  "clock$",  "com1",
    "com2",   "com3",    "com4",    "com5",     "com6",  "com7",   "com8",     "com9", "lpt1",    "lpt2",
    "lpt3",   "lpt4",    "lpt5",    "lpt6",     "lpt7",  "lpt8",   "lpt9",
};

// 1 to 9, then A to Z, then two characters and more.
std::string CounterText(int counter) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    for (; counter > 0; counter /= 36) text.insert(text.begin(), kDigits[counter % 36]);
    return text;
}

// The characters of the text that a log name keeps, at most `limit` of them.
std::string KeptCharacters(std::string_view text, std::size_t limit) {
    std::string kept;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count < limit;) {
        const std::size_t begin = pos;
        if (Dropped(common::NextCodePoint(text, pos))) continue;
        kept.append(text.substr(begin, pos - begin));
        ++count;
    }
    return kept;
}

bool Taken(const settings::App& app, std::string_view logName) {
    return !IsUsableLogName(logName) || common::FileExists(BaseNoteListPath(app, logName));
}

}  // namespace

std::string FilterLogName(std::string_view text) { return KeptCharacters(text, kMaxLength); }

bool IsUsableLogName(std::string_view name) {
    if (!common::IsPlainFileName(name)) return false;
    for (std::string_view reserved : kReserved) {
        if (common::SameText(name, reserved)) return false;
    }
    return true;
}

LogNameTable::LogNameTable(const settings::App& app) { reload(app); }

void LogNameTable::reload(const settings::App& app) {
    m_changes.clear();
    m_known.clear();
    const std::string path = app.dataPath(kForumChangeFile);
    if (!common::FileExists(path)) return;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (!IsValidRecord(line, 2)) continue;
        common::Fields fields = common::SplitRecord(line);
        m_changes.emplace_back(common::ToLowerAscii(fields[0]), std::move(fields[1]));
    }
}

const std::string* LogNameTable::change(std::string_view forumId) const {
    const std::string key = common::ToLowerAscii(forumId);
    for (const auto& [id, name] : m_changes) {
        if (id == key) return &name;
    }
    return nullptr;
}

std::string LogNameTable::logName(std::string_view forumId) const {
    auto known = m_known.find(std::string(forumId));
    if (known != m_known.end()) return known->second;
    const std::string* changed = change(forumId);
    std::string name = FilterLogName(changed ? std::string_view(*changed) : forumId);
    m_known.emplace(std::string(forumId), name);
    return name;
}

std::string LogName(const settings::App& app, std::string_view forumId) { return LogNameTable(app).logName(forumId); }

std::string UniqueLogName(settings::App& app, std::string_view forumId) {
    const LogNameTable table(app);
    std::string candidate(forumId);
    for (int counter = 1; Taken(app, table.logName(candidate)); ++counter) {
        const std::string suffix = "~" + CounterText(counter);
        // Built from the kept characters, so that forum.chg holds the name as it is used.
        candidate = KeptCharacters(forumId, kMaxLength - std::min(suffix.size(), kMaxLength)) + suffix;
    }
    if (candidate != forumId) {
        // A record left from an earlier registration would hide the new one.
        if (table.hasChange(forumId)) RemoveLogNameChanges(app, forumId);
        common::AppendLines(app.dataPath(kForumChangeFile), {common::FormatRecord({std::string(forumId), candidate})});
    }
    return candidate;
}

void RemoveLogNameChanges(settings::App& app, std::string_view forumId) {
    const std::string path = app.dataPath(kForumChangeFile);
    if (!common::FileExists(path)) return;
    const common::Lines lines = common::ReadLines(path);
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const std::string& line : lines) {
            const common::Fields fields = common::SplitRecord(line);
            if (line.empty() || common::SameText(fields[0], forumId)) continue;
            out.write(common::FormatRecord(std::vector<common::RecordField>(fields.begin(), fields.end())));
        }
    });
}

std::string BaseNoteListPath(const settings::App& app, std::string_view logName) {
    return app.dataPath(std::string(logName) + ".dat");
}

std::string StoreFolderPath(const settings::App& app, std::string_view logName) {
    return app.dataPath(std::string(logName));
}

}  // namespace store
