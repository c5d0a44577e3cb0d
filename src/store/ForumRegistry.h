#pragma once
// forum.dat, the registry of the forums the program knows, one record per
// forum in order of registration:
//   "FPC","パソコン通信","always","none","none"
//   forum ID (compared exactly), title, schedule value (0 not patrolled,
//   positive one-step, negative two-step; "always" from a log), date of the
//   last patrol, next patrol date or "none".
// Every registered forum owns its base-note list L.dat and store folder L.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "context/App.h"
#include "store/LogName.h"

namespace store {

struct ForumRecord {
    std::string id;
    std::string title;
    std::string schedule;
    std::string lastPatrol;
    std::string nextPatrol;
    bool operator==(const ForumRecord&) const = default;
};

// The records of forum.dat with exactly five fields; empty when it is missing,
// common::FileError when it cannot be read.
std::vector<ForumRecord> ReadForums(const context::App& app);
// The IDs of those records; `damaged` tells whether some line was no record.
std::unordered_set<std::string> ReadForumIds(const context::App& app, bool& damaged);

bool IsRegistered(const context::App& app, std::string_view forumId);
// The title of the first record of the ID; "" when there is none.
std::string ForumTitle(const context::App& app, std::string_view forumId);

// Appends the record (ID, title, "always", "none", "none") and creates the
// base-note list and the store folder, under a log name no other forum's
// list has. A caller registering many forums passes its table of log names.
void RegisterForumFromLog(context::App& app, std::string_view forumId, std::string_view title);
void RegisterForumFromLog(context::App& app, LogNameTable& logNames, std::string_view forumId, std::string_view title);
// The same with 0 as the schedule value, and only for an ID not registered yet.
void RegisterForumFromIndex(context::App& app, std::string_view forumId, std::string_view title);
void RegisterForumFromIndex(context::App& app, LogNameTable& logNames, std::string_view forumId,
                            std::string_view title);

// Replace the forum's record; a forum that is not registered gets the
// message, nothing changes and the answer is false.
bool UpdateForum(context::App& app, const ForumRecord& record);
// Removes the record and the base-note list; the store folder goes only when
// the user agrees. False, with the message, when the forum is not registered.
bool DeleteForum(context::App& app, std::string_view forumId);

// The repair of a damaged forum.dat: the message, then only the records of
// five fields kept; the previous file stays as forum.old.
void RepairForumFile(context::App& app);

}  // namespace store
