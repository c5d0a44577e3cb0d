#include "outbox/UserIdTable.h"

#include <algorithm>

#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace outbox {

namespace {

constexpr std::size_t kFields = 3;

std::string FormatUserId(const UserIdRecord& record) {
    return common::FormatRecord({record.id, record.handle, record.state});
}

}  // namespace

bool IsUserId(std::string_view text) {
    const auto isIn = [](char c, char first, char last) { return c >= first && c <= last; };
    return text.size() == kUserIdLength &&
           std::all_of(text.begin(), text.begin() + 3, [&](char c) { return isIn(c, 'A', 'Z'); }) &&
           std::all_of(text.begin() + 3, text.end(), [&](char c) { return isIn(c, '0', '9'); });
}

UserIdTable UserIdTable::Load(const std::string& path) {
    UserIdTable table;
    if (!common::FileExists(path)) return table;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        Entry entry;
        if (common::IsValidRecord(line, kFields)) {
            common::Fields fields = common::SplitRecord(line);
            entry.record = {common::Trim(fields[0]), common::Trim(fields[1]), common::Trim(fields[2])};
            entry.valid = true;
            table.m_byId[entry.record.id].push_back(table.m_entries.size());
        } else {
            entry.line = std::move(line);
            table.m_damaged = true;
        }
        table.m_entries.push_back(std::move(entry));
    }
    return table;
}

std::vector<UserIdRecord> UserIdTable::records() const {
    std::vector<UserIdRecord> out;
    for (const Entry& entry : m_entries) {
        if (entry.valid && !entry.removed) out.push_back(entry.record);
    }
    return out;
}

void UserIdTable::add(std::string_view id, std::string_view handle, std::string_view state) {
    if (handle.find('"') != std::string_view::npos) return;
    UserIdRecord record{common::Trim(id), common::Trim(handle), common::Trim(state)};
    std::vector<std::size_t>& positions = m_byId[record.id];
    for (std::size_t position : positions) m_entries[position].removed = true;
    positions.assign(1, m_entries.size());
    Entry entry;
    entry.record = std::move(record);
    entry.valid = true;
    m_entries.push_back(std::move(entry));
    m_changed = true;
}

void UserIdTable::edit(const std::function<bool(UserIdRecord&)>& edit) {
    for (Entry& entry : m_entries) {
        if (entry.valid && !entry.removed && !edit(entry.record)) entry.removed = true;
    }
    m_changed = true;
}

void UserIdTable::save(const std::string& path) const {
    common::RewriteFile(path, [this](common::LineWriter& out) {
        for (const Entry& entry : m_entries) {
            if (entry.removed) continue;
            out.write(entry.valid ? FormatUserId(entry.record) : entry.line);
        }
    });
}

void AddUserId(context::App& app, std::string_view id, std::string_view handle, std::string_view state) {
    if (handle.find('"') != std::string_view::npos) return;
    const std::string path = app.dataPath(kUserIdFile);
    UserIdTable table = UserIdTable::Load(path);
    table.add(id, handle, state);
    table.save(path);
}

void RepairUserIdFile(context::App& app, int errorNumber) {
    const std::string path = app.dataPath(kUserIdFile);
    if (!common::FileExists(path)) return;
    app.host.message("ユーザーID情報不正につき修正中します" + std::to_string(errorNumber), "", ui::Icon::None);
    common::RepairRecordFile(path, {.fields = kFields, .keepOldSuffix = ".old"});
}

}  // namespace outbox
