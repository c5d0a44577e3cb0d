/*
 * Keeps the user ID file in memory as one long text with a small entry for each line, and writes
 * it back whole. Load appends every line, add marks older records of an ID as removed and appends
 * the new one, and save skips what is removed. Removed entries stay in the text and the hash
 * index, so held can still find them. Lines that are not valid records travel through unchanged.
 */
#include "outbox/UserIdTable.h"

#include <algorithm>
#include <utility>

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
    // The length is tested first, so begin() + 3 stays inside the text. "QLB12345" passes;
    // "qlb12345" and "QLB1234" do not.
    return text.size() == kUserIdLength &&
           std::all_of(text.begin(), text.begin() + 3, [&](char c) { return isIn(c, 'A', 'Z'); }) &&
           std::all_of(text.begin() + 3, text.end(), [&](char c) { return isIn(c, '0', '9'); });
}

UserIdTable UserIdTable::Load(const std::string& path) {
    UserIdTable table;
    if (!common::FileExists(path)) return table;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (common::IsValidRecord(line, kFields)) {
            common::Fields fields = common::SplitRecord(line);
            table.append({common::Trim(fields[0]), common::Trim(fields[1]), common::Trim(fields[2])});
        } else {
            // The line is kept as read so that a later save does not lose it; only the flag tells
            // the caller of it.
            table.appendLine(line);
            table.m_damaged = true;
        }
    }
    return table;
}

std::vector<UserIdRecord> UserIdTable::records() const {
    std::vector<UserIdRecord> out;
    for (const Entry& entry : m_entries) {
        if (entry.valid && !entry.removed) out.push_back(record(entry));
    }
    return out;
}

bool UserIdTable::held(std::string_view id, std::string_view handle) const {
    const std::string trimmedId = common::Trim(id);
    const std::string trimmedHandle = common::Trim(handle);
    auto [first, last] = m_byId.equal_range(std::hash<std::string_view>{}(trimmedId));
    for (auto it = first; it != last; ++it) {
        const Entry& entry = m_entries[it->second];
        // Different IDs can share a hash, so the text itself is compared. Removed entries are
        // deliberately not skipped here, unlike in records().
        if (this->id(entry) == trimmedId && this->handle(entry) == trimmedHandle) return true;
    }
    return false;
}

void UserIdTable::add(std::string_view id, std::string_view handle, std::string_view state) {
    // A double quote would break the quoted fields of the file, so the table stays as it was,
    // m_changed included.
    if (handle.find('"') != std::string_view::npos) return;
    UserIdRecord record{common::Trim(id), common::Trim(handle), common::Trim(state)};
    auto [first, last] = m_byId.equal_range(std::hash<std::string_view>{}(record.id));
    for (auto it = first; it != last; ++it) {
        Entry& entry = m_entries[it->second];
        // Only marked, not erased: m_byId stores positions in m_entries, and erasing one would
        // shift all later ones.
        if (this->id(entry) == record.id) entry.removed = true;
    }
    append(record);
    m_changed = true;
}

// Builds a second table and replaces this one only at the end, so an exception from the callback
// leaves the table as it was. Append indexes each record under its ID as edited.
void UserIdTable::edit(const std::function<bool(UserIdRecord&)>& edit) {
    // The table is written anew: edited records take other lengths.
    UserIdTable edited;
    edited.m_damaged = m_damaged;
    for (const Entry& entry : m_entries) {
        if (entry.valid) {
            UserIdRecord kept = record(entry);
            // An entry removed earlier is not offered to the callback, but is still copied with
            // its mark so that held goes on finding it.
            const bool removed = entry.removed || !edit(kept);
            edited.append(kept);
            edited.m_entries.back().removed = removed;
        } else {
            edited.appendLine(id(entry));
            edited.m_entries.back().removed = entry.removed;
        }
    }
    edited.m_changed = true;
    *this = std::move(edited);
}

void UserIdTable::save(const std::string& path) const {
    common::RewriteFile(path, [this](common::LineWriter& out) {
        for (const Entry& entry : m_entries) {
            if (entry.removed) continue;
            out.write(entry.valid ? FormatUserId(record(entry)) : std::string(id(entry)));
        }
    });
}

void UserIdTable::append(const UserIdRecord& record) {
    Entry entry;
    // The three fields are stored without separators, the lengths alone divide them: "QLB12345",
    // "abc" and "none" at offset 0 take 8 + 3 + 4 characters, and the next entry starts at 15.
    entry.offset = m_text.size();
    entry.idLength = static_cast<std::uint32_t>(record.id.size());
    entry.handleLength = static_cast<std::uint32_t>(record.handle.size());
    entry.stateLength = static_cast<std::uint32_t>(record.state.size());
    entry.valid = true;
    m_text.append(record.id).append(record.handle).append(record.state);
    // The index must be taken before push_back, while size() is still the new entry's position.
    m_byId.emplace(std::hash<std::string_view>{}(record.id), m_entries.size());
    m_entries.push_back(entry);
}

// The line goes in whole under idLength with valid left false. It is not indexed, so neither held
// nor add ever matches it.
void UserIdTable::appendLine(std::string_view line) {
    Entry entry;
    entry.offset = m_text.size();
    entry.idLength = static_cast<std::uint32_t>(line.size());
    m_text.append(line);
    m_entries.push_back(entry);
}

// The view points into m_text and is lost once that text grows.
std::string_view UserIdTable::id(const Entry& entry) const {
    return std::string_view(m_text).substr(entry.offset, entry.idLength);
}

std::string_view UserIdTable::handle(const Entry& entry) const {
    return std::string_view(m_text).substr(entry.offset + entry.idLength, entry.handleLength);
}

UserIdRecord UserIdTable::record(const Entry& entry) const {
    const std::string_view text = std::string_view(m_text).substr(entry.offset);
    return {std::string(text.substr(0, entry.idLength)), std::string(text.substr(entry.idLength, entry.handleLength)),
            std::string(text.substr(entry.idLength + entry.handleLength, entry.stateLength))};
}

void AddUserId(context::App& app, std::string_view id, std::string_view handle, std::string_view state) {
    // Tested here as well as in add, to leave before the file is read and rewritten for nothing.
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
