#include "store/LogName.h"

#include <algorithm>
#include <filesystem>

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

constexpr std::size_t kMaxLength = 8;

bool Dropped(char32_t c) {
    // The service's decoration, then what a file name cannot hold or a path would read.
    constexpr std::u32string_view kDropped = U". *\"\r\n\t\b/\\:<>|?";
    return kDropped.find(c) != std::u32string_view::npos || c < 0x20 || c == 0x7F;
}

// The program's own files and folders (any extension, any case; a forum
// owns L.dat, L.scr, the folder L and their companions), and the devices
// that a name with any extension opens on Windows.
constexpr std::string_view kReserved[] = {
    "forum",    "newrept",  "nnncheck", "userid",   "comment",  "email",    "upload",   "sendmail", "mail",
    "sysinfo",  "profile",  "tovlib",   "frmlist",  "tellist",  "tellist2", "quillbay", "quil_bay", "quilbay",
    "quilbay1", "quilbay2", "qlbay",    "tovinit",  "tovforum", "tovscrpt", "tovliblt", "tovpool",  "tov",
    "rcvchk",   "env",      "password", "variable", "phone",    "hideterm", "ascmail",  "ascinfo",  "getprof",
    "selfprof", "proffile", "profshow", "downfile", "pool",     "newfrm",   "readme",   "dummy",    "dum",
    "grid",     "grid32",   "con",      "prn",      "aux",      "nul",      "clock$",   "com1",     "com2",
    "com3",     "com4",     "com5",     "com6",     "com7",     "com8",     "com9",     "lpt1",     "lpt2",
    "lpt3",     "lpt4",     "lpt5",     "lpt6",     "lpt7",     "lpt8",     "lpt9",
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

// The kept characters of the ID and the counter's suffix, within eight characters.
std::string Variant(std::string_view forumId, int counter) {
    const std::string suffix = "~" + CounterText(counter);
    return KeptCharacters(forumId, kMaxLength - std::min(suffix.size(), kMaxLength)) + suffix;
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

LogNameTable::LogNameTable(const context::App& app) {
    const std::string path = app.dataPath(kForumChangeFile);
    if (!common::FileExists(path)) return;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (!common::IsValidRecord(line, 2)) continue;
        common::Fields fields = common::SplitRecord(line);
        m_changes.emplace(std::move(fields[0]), std::move(fields[1]));  // the first record of an ID counts
    }
}

std::string LogNameTable::logName(std::string_view forumId) const {
    const std::string id(forumId);
    auto known = m_known.find(id);
    if (known != m_known.end()) return known->second;
    auto changed = m_changes.find(id);
    std::string name = FilterLogName(changed != m_changes.end() ? std::string_view(changed->second) : forumId);
    m_known.emplace(id, name);
    return name;
}

std::string LogNameTable::makeUnique(context::App& app, std::string_view forumId) {
    std::string name = logName(forumId);
    if (taken(app, name)) {
        // Every ID whose first six kept characters match walks the same variants.
        int& counter = m_lastCounter[common::ToLowerAscii(KeptCharacters(forumId, kMaxLength - 2))];
        std::string candidate;
        do {
            candidate = Variant(forumId, ++counter);
            name = logName(candidate);
        } while (taken(app, name));
        const std::string id(forumId);
        // A record left from an earlier registration would hide the new one.
        if (m_changes.count(id) > 0) RemoveLogNameChanges(app, forumId);
        common::AppendLines(app.dataPath(kForumChangeFile), {common::FormatRecord({id, candidate})});
        m_changes[id] = candidate;
        m_known[id] = name;
    }
    m_inUse->insert(common::ToLowerAscii(name));
    return name;
}

bool LogNameTable::taken(const context::App& app, std::string_view name) {
    if (!m_inUse) loadNamesInUse(app);
    if (!IsUsableLogName(name)) return true;
    // The file itself too, for a list made since the names were read.
    return m_inUse->count(common::ToLowerAscii(name)) > 0 || common::FileExists(BaseNoteListPath(app, name));
}

void LogNameTable::loadNamesInUse(const context::App& app) {
    namespace fs = std::filesystem;
    m_inUse.emplace();
    std::error_code ec;
    for (fs::directory_iterator it(common::FsPath(app.dataPath("")), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = common::PathText(it->path().filename());
        if (name.size() > 4 && common::SameText(std::string_view(name).substr(name.size() - 4), ".dat"))
            m_inUse->insert(common::ToLowerAscii(name.substr(0, name.size() - 4)));
    }
}

std::string LogName(const context::App& app, std::string_view forumId) { return LogNameTable(app).logName(forumId); }

std::string UniqueLogName(context::App& app, std::string_view forumId) {
    return LogNameTable(app).makeUnique(app, forumId);
}

void RemoveLogNameChanges(context::App& app, std::string_view forumId) {
    const std::string path = app.dataPath(kForumChangeFile);
    if (!common::FileExists(path)) return;
    const common::Lines lines = common::ReadLines(path);
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const std::string& line : lines) {
            const common::Fields fields = common::SplitRecord(line);
            if (line.empty() || fields[0] == forumId) continue;
            out.write(common::FormatRecord(std::vector<common::RecordField>(fields.begin(), fields.end())));
        }
    });
}

std::string BaseNoteListPath(const context::App& app, std::string_view logName) {
    return app.dataPath(std::string(logName) + ".dat");
}

std::string StoreFolderPath(const context::App& app, std::string_view logName) {
    return app.dataPath(std::string(logName));
}

}  // namespace store
