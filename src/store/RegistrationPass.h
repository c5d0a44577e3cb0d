#pragma once
// The registration pass: every note header of a log registers what is new
// to the store. Forums the registry does not know are registered from the
// log, each base note is added to (or updated in) its forum's base-note
// list, and each author joins the user-ID table. The tables, and the base-
// note lists of the last few forums met, stay in memory and are written when
// they fall out of use or at the end of the pass, which leaves the files
// that writing them for every header would, at a cost that grows with the
// log while no more forums than that alternate.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "context/App.h"
#include "outbox/UserIdTable.h"
#include "store/BaseNoteList.h"
#include "store/LogName.h"
#include "store/NoteHeader.h"
#include "store/RecentKeys.h"
#include "store/ScrFile.h"

namespace store {

struct RegistrationOptions {
    // The log registration window's variant: headers by the configurable
    // keywords, and damaged tables are read as far as they go, not repaired.
    bool keywords = false;
    // Called with each forum ID when the pass meets it.
    std::function<void(const std::string& forumId)> onForum;
};

// In the keyword variant: a header from which the fields cannot be cut out.
class AmbiguousKeywords : public std::runtime_error {
public:
    AmbiguousKeywords() : std::runtime_error("the log-splitting keywords are too loose") {}
};

class RegistrationPass {
public:
    // Reads the forum and user tables, repairing them unless in the keyword
    // variant. Forums registered here take their names through `logNames`.
    RegistrationPass(context::App& app, RegistrationOptions options, LogNameTable& logNames);

    void header(const HeaderLines& lines);
    // Writes what is still in memory; returns the number of headers.
    long finish();

private:
    void loadForums();
    void loadUsers();
    void enterForum(const std::string& forumId, const std::string& forumTitle);
    void processBaseNote(long long number, const HeaderLines& lines);
    void addAuthor(const std::string& line4);
    void saveLists();
    void saveForum(const std::string& forumId);

    context::App& m_app;
    RegistrationOptions m_options;
    LogNameTable& m_logNames;
    std::unordered_set<std::string> m_forums;
    outbox::UserIdTable m_users;
    long m_count = 0;

    // A forum's base-note list and L.scr, as far as the pass has changed them.
    struct ForumFiles {
        std::string listPath;
        std::optional<BaseNoteList> list;
        std::string scrPath;
        std::optional<ScrFile> scr;
    };
    static constexpr std::size_t kForumsHeld = 8;
    std::unordered_map<std::string, ForumFiles> m_files;
    RecentKeys m_recentForums{kForumsHeld};
    ForumFiles* m_current = nullptr;

    std::optional<std::string> m_forum;
    std::optional<long long> m_baseNote;
};

// The pass alone over a log; returns the number of note headers found.
long RunRegistrationPass(context::App& app, const std::string& path, const RegistrationOptions& options);

// The repair of a damaged base-note list L.dat, with its message.
void RepairBaseNoteList(context::App& app, const std::string& path, std::string_view forumTitle);

}  // namespace store
