#pragma once
// The read check: which responses of a base note earlier splits have stored
// already. Each forum's store folder holds L\nnncheck.dat, one record per
// base note the note split has seen:
//   " 123"," 5","12/01/95"   base-note number, last response stored, its date
// Numbers carry a leading blank; a record reset by the base-note index reads
// "123","0","01/01/90". Rewrites go through the ".new" companion.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Clock.h"
#include "common/Record.h"
#include "store/LogName.h"
#include "store/RecentKeys.h"

namespace store {

// Dates of the headers (mm/dd/yy) as comparable text, yyyy-mm-dd with the
// years 30 to 99 in the 1900s; a text holding "-" is taken as it is.
std::string ReadCheckDateKey(std::string_view date);

class ReadCheck {
public:
    ReadCheck(const context::App& app, const LogNameTable& logNames);

    // True when the message is to be stored: a base note (response number 0)
    // always; a response when its number is above the last one stored for
    // its base note, or else its date is later.
    bool check(std::string_view forumId, long long number, std::string_view date, std::string_view response);
    // A response the state cannot take: stored, and the state stays as it was.
    void passUnrecorded() { m_undo.reset(); }
    // Takes back what the last check recorded, when it let a response in: a
    // message that a dropped line cut is not stored, and the next patrol's
    // whole copy must not be taken for one stored already.
    void forgetLast();
    // The state written to the forum's nnncheck.dat. The next check reads the
    // file again, so that a reset by the base-note index in between counts.
    void end();

private:
    void storeState();
    void openFolder(const std::string& folder);
    void saveFolders();
    void record(long long response, std::string_view date);
    const common::Fields* storedRecord(long long number) const;

    const context::App& m_app;
    const LogNameTable& m_logNames;

    bool m_active = false;
    std::string m_forum;
    long long m_number = 0;
    bool m_recorded = false;  // whether the state of the current base note is to be written
    long long m_lastResponse = 0;
    std::string m_lastDate;

    // The state before the last check that let a response in.
    struct Undo {
        bool recorded;
        long long lastResponse;
        std::string lastDate;
    };
    std::optional<Undo> m_undo;

    // nnncheck.dat of the folders the split has met last, written when they
    // fall out of use or at the end, so that a few forums alternating in a
    // capture cost no more than forums in a row, and memory stays bounded.
    struct FolderState {
        std::vector<common::Fields> records;
        std::unordered_map<long long, std::vector<std::size_t>> byNumber;
        bool dirty = false;
    };
    static constexpr std::size_t kFoldersHeld = 8;
    void saveFolder(const std::string& folder);
    std::unordered_map<std::string, FolderState> m_folders;
    RecentKeys m_recentFolders{kFoldersHeld};
    FolderState* m_state = nullptr;  // of the current forum; none for a forum without files
};

// The records of a store folder's nnncheck.dat (base note, response, date); none without the file.
std::vector<common::Fields> ReadCheckRecords(const std::string& folder);

// Whether a response header may move the read state: not when its number is
// above its "of" count, nor when it is dated after today (a header quoted
// inside a post, or line noise). `today` as common::DateText writes it.
bool MovesReadState(std::string_view line2, std::string_view date, std::string_view today);

// ApplyIndexEntry's reset: the records of the numbers become (n, "0",
// "01/01/90") and records numbered 0 go. Nothing without nnncheck.dat.
void ResetReadChecks(const std::string& folder, const std::set<long long>& numbers);

}  // namespace store
