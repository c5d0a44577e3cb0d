#pragma once
// userid.dat, the table of every user ID met: one record per user, three
// quoted fields, each trimmed of blanks:
//   "QLB12345","handle","none"   user ID (8 characters), handle, mail state
// Mail states: "none", "nosend", "send", "rcv". An ID occurs at most once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "context/App.h"

namespace outbox {

inline constexpr const char* kUserIdFile = "userid.dat";
// Characters in a user ID.
inline constexpr std::size_t kUserIdLength = 8;

// A user ID of the service: three capital letters and five digits ("QLB12345").
// Every ID the member gives goes through this check before it is queued or
// becomes part of a file name.
bool IsUserId(std::string_view text);

struct UserIdRecord {
    std::string id;
    std::string handle;
    std::string state;
    bool operator==(const UserIdRecord&) const = default;
};

// The table in memory, for callers that add many users in a row (the log
// splitter): the file is read once and written once. Lines that are not
// records of three fields are kept as they are; only the repair drops them.
class UserIdTable {
public:
    // A missing file gives an empty table.
    static UserIdTable Load(const std::string& path);

    // True when some line is not a record of exactly three fields.
    bool damaged() const { return m_damaged; }
    std::vector<UserIdRecord> records() const;
    // Whether a record of `id` with `handle` (as add trims them) is in the
    // table or was, before an add took its place.
    bool held(std::string_view id, std::string_view handle) const;

    // Nothing when the handle holds a double quote; otherwise every record of
    // the ID goes and the new record is appended.
    void add(std::string_view id, std::string_view handle, std::string_view state);
    // Calls `edit` on every record in file order; a record goes when it returns false.
    void edit(const std::function<bool(UserIdRecord&)>& edit);
    bool changed() const { return m_changed; }
    // Rewrites the file through its ".new" companion.
    void save(const std::string& path) const;

private:
    // A line of the file, its text in m_text: a record's three fields one
    // after the other, or a line that is no record as read. Kept this small
    // because the log splitter holds every author of a long capture.
    struct Entry {
        std::size_t offset = 0;
        std::uint32_t idLength = 0;  // the whole line's, for a line that is no record
        std::uint32_t handleLength = 0;
        std::uint32_t stateLength = 0;
        bool valid = false;
        bool removed = false;
    };

    void append(const UserIdRecord& record);
    void appendLine(std::string_view line);
    std::string_view id(const Entry& entry) const;
    std::string_view handle(const Entry& entry) const;
    UserIdRecord record(const Entry& entry) const;

    std::string m_text;
    std::vector<Entry> m_entries;
    // Entries by the hash of their ID, removed ones too.
    std::unordered_multimap<std::size_t, std::size_t> m_byId;
    bool m_damaged = false;
    bool m_changed = false;
};

// AddUserId: the table read, the user added, the file rewritten.
void AddUserId(context::App& app, std::string_view id, std::string_view handle, std::string_view state);

// The repair the log splitter runs on a damaged userid.dat: the message with
// the error number, then only the records of three fields kept; the previous
// file stays as userid.old. Nothing when the file is missing.
void RepairUserIdFile(context::App& app, int errorNumber);

}  // namespace outbox
