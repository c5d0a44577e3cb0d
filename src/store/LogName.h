#pragma once
// A forum's log name: at most eight characters derived from its forum ID,
// naming its base-note list L.dat, its store folder L and its capture and
// index files. forum.chg maps the IDs whose names had to change:
//   "FPC.MAC","FPCMAC~1"   forum ID (compared exactly, as in forum.dat), log name
// Forum IDs come from captures, so besides the characters the service's IDs
// may carry (".", blank, "*", double quote, CR, LF, TAB, backspace) every
// character that could change what a path does is dropped as well.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "context/App.h"

namespace store {

// The first eight characters of the text that are kept.
std::string FilterLogName(std::string_view text);
// False for a name that must not name store files: empty, a device of the
// system, or one of the program's own files and folders.
bool IsUsableLogName(std::string_view name);

// forum.chg read once, for callers that need many log names (the splitter).
// The names in use are kept too, so that registering many forums whose IDs
// are cut to one name costs no more than registering as many others.
class LogNameTable {
public:
    explicit LogNameTable(const context::App& app);
    std::string logName(std::string_view forumId) const;
    // UniqueLogName: a name no base-note list has yet, in any letter case.
    std::string makeUnique(context::App& app, std::string_view forumId);

private:
    bool taken(const context::App& app, std::string_view logName);
    void loadNamesInUse(const context::App& app);

    std::unordered_map<std::string, std::string> m_changes;  // forum ID -> log name
    mutable std::unordered_map<std::string, std::string> m_known;
    // Lower-case names of the base-note lists, read when first needed.
    std::optional<std::unordered_set<std::string>> m_inUse;
    // The last counter given to each stem (the first six characters kept, lower case).
    std::unordered_map<std::string, int> m_lastCounter;
};

std::string LogName(const context::App& app, std::string_view forumId);
// A log name whose L.dat does not exist yet: the ID's own, else the first
// six characters it keeps, "~" and a counter (1 to 9, A to Z, then two
// characters on a shorter stem, so the names never run out). A changed name
// is recorded in forum.chg, in place of an earlier record of the ID.
std::string UniqueLogName(context::App& app, std::string_view forumId);
// Rewrites forum.chg without the records of the ID.
void RemoveLogNameChanges(context::App& app, std::string_view forumId);

// Paths in the program directory: the base-note list L.dat and the store folder L.
std::string BaseNoteListPath(const context::App& app, std::string_view logName);
std::string StoreFolderPath(const context::App& app, std::string_view logName);

}  // namespace store
