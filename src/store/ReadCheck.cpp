/*
 * Decides whether a response is new by comparing its number and date with the last ones recorded
 * for its base note. check() keeps the state of one note in members; when another note comes, that
 * state goes into the records of its folder, held in memory. A folder's records are read on first
 * use and written back when the folder falls out of recent use or at end(). forgetLast() takes
 * back the latest check() before its state is stored.
 */
#include "store/ReadCheck.h"

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/NoteHeader.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

// A number as the file holds it: a blank before the digits.
std::string NumberText(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string FieldOf(const common::Fields& record, std::size_t i) {
    return i < record.size() ? record[i] : std::string();
}

std::string ReadCheckPath(const std::string& folder) { return common::JoinPath(folder, kReadCheckFile); }

// A missing file counts as one without records. Empty lines are dropped here and so vanish at the
// next rewrite.
std::vector<common::Fields> ReadRecords(const std::string& path) {
    std::vector<common::Fields> records;
    if (!common::FileExists(path)) return records;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (!line.empty()) records.push_back(common::SplitRecord(line));
    }
    return records;
}

void WriteRecords(const std::string& path, const std::vector<common::Fields>& records) {
    common::RewriteFile(path, [&records](common::LineWriter& out) {
        for (const common::Fields& record : records)
            out.write(common::FormatRecord(std::vector<common::RecordField>(record.begin(), record.end())));
    });
}

}  // namespace

// Turns mm/dd/yy into a key that sorts as text: 03/15/98 becomes 1998-03-15 when FullYear() puts
// 98 in 1998. A date with a hyphen or of another length passes unchanged.
std::string ReadCheckDateKey(std::string_view date) {
    if (date.find('-') != std::string_view::npos || date.size() != 8) return std::string(date);
    const std::string_view yy = date.substr(6, 2);
    const std::string century = std::to_string(common::FullYear(static_cast<int>(common::NumericValue(yy))) / 100);
    return century + std::string(yy) + "-" + std::string(date.substr(0, 2)) + "-" + std::string(date.substr(3, 2));
}

ReadCheck::ReadCheck(const context::App& app, const LogNameTable& logNames) : m_app(app), m_logNames(logNames) {}

// True means the message is to be stored. Response number 0 passes without touching the record,
// and the undo is cleared first, so forgetLast() then changes nothing.
bool ReadCheck::check(std::string_view forumId, long long number, std::string_view date, std::string_view response) {
    m_undo.reset();
    const long long r = common::NumericValue(response);
    if (r == 0) return true;
    const std::string key = ReadCheckDateKey(date);
    if (m_active && forumId == m_forum && number == m_number) {
        // Both number and date must be covered for a refusal. After response 12 of 03/15/98,
        // number 5 of the same day is refused, but number 5 of 04/01/98 is accepted and becomes
        // the new last response.
        if (m_recorded && r <= m_lastResponse && key <= ReadCheckDateKey(m_lastDate)) return false;
        m_undo = Undo{m_recorded, m_lastResponse, m_lastDate};
        record(r, date);
        return true;
    }
    // Must come before m_number and m_state change, since the old note's state is stored under
    // them.
    if (m_active) storeState();
    m_active = true;
    m_forum = std::string(forumId);
    m_number = number;
    m_recorded = false;
    const std::string logName = m_logNames.logName(forumId);
    // Without a usable log name there is no folder: repeats are still caught while the same note
    // continues, but nothing is kept after it.
    openFolder(IsUsableLogName(logName) ? StoreFolderPath(m_app, logName) : std::string());
    if (const common::Fields* stored = storedRecord(number)) {
        m_recorded = true;
        m_lastResponse = common::NumericValue(FieldOf(*stored, 1));
        m_lastDate = FieldOf(*stored, 2);
        if (r <= m_lastResponse && key <= ReadCheckDateKey(m_lastDate)) return false;
    }
    // Taken after the stored record is loaded, so that an undo returns to this note's values and
    // not to those of the note before.
    m_undo = Undo{m_recorded, m_lastResponse, m_lastDate};
    record(r, date);
    return true;
}

// Goes back one step; a second call does nothing. If the note had no record before, m_recorded is
// false again and storeState() writes none.
void ReadCheck::forgetLast() {
    if (!m_undo) return;
    m_recorded = m_undo->recorded;
    m_lastResponse = m_undo->lastResponse;
    m_lastDate = m_undo->lastDate;
    m_undo.reset();
}

void ReadCheck::record(long long response, std::string_view date) {
    m_recorded = true;
    m_lastResponse = response;
    m_lastDate = std::string(date);
}

// The current note must enter its folder's records before saveFolders() writes and drops them.
void ReadCheck::end() {
    if (m_active) storeState();
    saveFolders();
    m_active = false;
}

void ReadCheck::storeState() {
    if (!m_state || !m_recorded) return;
    common::Fields state{NumberText(m_number), NumberText(m_lastResponse), m_lastDate};
    auto found = m_state->byNumber.find(m_number);
    // A file may hold several records of one number. All get the new state, so they agree
    // whichever is read later.
    if (found != m_state->byNumber.end()) {
        for (std::size_t i : found->second) m_state->records[i] = state;
    } else {
        m_state->byNumber[m_number].push_back(m_state->records.size());
        m_state->records.push_back(std::move(state));
    }
    m_state->dirty = true;
}

void ReadCheck::openFolder(const std::string& folder) {
    if (folder.empty()) {
        m_state = nullptr;
        return;
    }
    // Adding this folder to the recent ones may push out another, which is saved and dropped to
    // bound the memory held.
    if (auto unused = m_recentFolders.use(folder)) saveFolder(*unused);
    auto [found, first] = m_folders.try_emplace(folder);
    m_state = &found->second;
    if (!first) return;
    m_state->records = ReadRecords(ReadCheckPath(folder));
    for (std::size_t i = 0; i < m_state->records.size(); ++i) {
        m_state->byNumber[common::NumericValue(m_state->records[i][0])].push_back(i);
    }
}

void ReadCheck::saveFolders() {
    while (!m_folders.empty()) saveFolder(m_folders.begin()->first);
    m_recentFolders.clear();
    m_state = nullptr;
}

void ReadCheck::saveFolder(const std::string& folder) {
    auto found = m_folders.find(folder);
    if (found == m_folders.end()) return;
    if (found->second.dirty) {
        EnsureFolder(folder);
        WriteRecords(ReadCheckPath(folder), found->second.records);
    }
    // Cleared before the erase, which would leave it dangling.
    if (m_state == &found->second) m_state = nullptr;
    // The erase comes last because saveFolders() passes the key of this very entry as `folder`.
    m_folders.erase(found);
}

const common::Fields* ReadCheck::storedRecord(long long number) const {
    if (!m_state) return nullptr;
    auto found = m_state->byNumber.find(number);
    return found == m_state->byNumber.end() ? nullptr : &m_state->records[found->second.front()];
}

std::vector<common::Fields> ReadCheckRecords(const std::string& folder) { return ReadRecords(ReadCheckPath(folder)); }

// False for a response numbered above the note's count, such as 15 of 12, or dated after today.
// `today` must have the yyyy-mm-dd form of the key, as the two are compared as text.
bool MovesReadState(std::string_view line2, std::string_view date, std::string_view today) {
    const long long count = ResponseCount(line2);
    if (count > 0 && common::NumericValue(ResponseNumber(line2)) > count) return false;
    return ReadCheckDateKey(date) <= today;
}

void ResetReadChecks(const std::string& folder, const std::set<long long>& numbers) {
    const std::string path = ReadCheckPath(folder);
    if (numbers.empty() || !common::FileExists(path)) return;
    std::vector<common::Fields> records;
    for (common::Fields& record : ReadRecords(path)) {
        const long long number = common::NumericValue(record[0]);
        // Records without a usable number are left out of the rewritten file.
        if (number == 0) continue;
        // With 0 as the last response, check() accepts any response from 1 up, whatever its date.
        if (numbers.count(number) > 0) record = {std::to_string(number), "0", "01/01/90"};
        records.push_back(std::move(record));
    }
    WriteRecords(path, records);
}

}  // namespace store
