/*
 * Reads a captured index line by line and turns it into registered forums and updated base-note
 * lists. RegisterIndexFile feeds pairs of neighbouring lines to step(), which opens a forum,
 * closes it or applies an entry. Entries change the list in memory; finishForum() writes it, so it
 * has to run before another forum is opened and once more after the last line.
 */
#include "store/IndexFile.h"

#include <optional>
#include <set>

#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BaseNoteList.h"
#include "store/ForumRegistry.h"
#include "store/LogName.h"
#include "store/NoteHeader.h"
#include "store/ReadCheck.h"

namespace store {

namespace {

constexpr std::string_view kIndexHeader = "Date___No_Creator_Res_Title______________";

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// The index of one forum after another; each forum's list is written once,
// when the next forum starts or the file ends.
class IndexRegistration {
public:
    explicit IndexRegistration(context::App& app) : m_app(app), m_logNames(app) {}

    void step(const std::string& previous, const std::string& current);
    void finishForum();

private:
    void startForum(const std::string& line);
    void applyEntry(const std::string& line);

    context::App& m_app;
    LogNameTable m_logNames;
    bool m_inside = false;
    std::string m_listPath;
    std::string m_folder;
    // Holds a list only while a forum with a usable log name is open; otherwise applyEntry() drops
    // the entries.
    std::optional<BaseNoteList> m_list;
    std::set<long long> m_retitled;
};

// A line is judged as `previous`, with its successor at hand, since an "[ INDEX ]" line opens a
// forum only when the column header follows. "** End **" merely stops the entries; the list stays
// in memory until finishForum().
void IndexRegistration::step(const std::string& previous, const std::string& current) {
    if (Contains(previous, "[ INDEX ]") && Contains(previous, "(") && Contains(previous, ")") &&
        Contains(current, kIndexHeader)) {
        startForum(previous);
    } else if (Contains(previous, "** End **")) {
        m_inside = false;
    } else if (m_inside && !Contains(previous, kIndexHeader)) {
        applyEntry(previous);
    }
}

void IndexRegistration::startForum(const std::string& line) {
    finishForum();
    const std::string forumId = HeaderForumId(line);
    m_inside = !forumId.empty();
    if (!m_inside) return;
    const std::string title = common::Columns(line.substr(0, ForumIdStart(line) - 1), 11);
    RegisterForumFromIndex(m_app, m_logNames, forumId, title);
    // Asked after the registration, which may have put a variant such as FPC~1 into the shared
    // table.
    const std::string logName = m_logNames.logName(forumId);
    if (!IsUsableLogName(logName)) return;
    m_listPath = BaseNoteListPath(m_app, logName);
    m_folder = StoreFolderPath(m_app, logName);
    CreateBaseNoteList(m_listPath, title);
    m_list = BaseNoteList::Read(m_listPath);
}

void IndexRegistration::applyEntry(const std::string& line) {
    // In "970415  1 QLB12345  3 Title" columns 7 to 9 hold "  1", so the number is 1.
    const long long number = common::NumericValue(common::Columns(line, 7, 3));
    if (!m_list || common::CharLength(line) <= 23 || number <= 0) return;
    if (m_list->applyIndexEntry(number, common::Columns(line, 23), "none", common::Columns(line, 11, 8)))
        m_retitled.insert(number);
}

void IndexRegistration::finishForum() {
    // An unchanged list is not rewritten. The state is cleared afterwards so that no retitled
    // number carries over to the next forum's folder.
    if (m_list && m_list->changed()) m_list->save(m_listPath);
    ResetReadChecks(m_folder, m_retitled);
    m_list.reset();
    m_folder.clear();
    m_retitled.clear();
}

}  // namespace

void RegisterIndexFile(context::App& app, const std::string& path) {
    if (!common::FileExists(path)) return;
    IndexRegistration index(app);
    common::LineReader reader(path);
    std::string previous, current;
    long count = 0;
    for (bool first = true; reader.next(current); first = false) {
        if (!first) index.step(previous, current);
        previous.swap(current);
        app.yield(count++);
    }
    index.finishForum();
}

}  // namespace store
