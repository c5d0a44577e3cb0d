/*
 * Feeds each note header of a log into the forum registry, the base-note lists and the user-ID
 * table. The constructor loads the forum and user tables; header() then goes through enterForum
 * when the forum changes, processBaseNote when the forum or the base note changes, and addAuthor
 * for each header it accepts. The opened lists live in m_files, with m_current pointing at the
 * entry in use. List changes are written when saveForum drops a forum, new users only by finish(),
 * so finish() must follow the last header.
 */
#include "store/RegistrationPass.h"

#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "store/BaseNoteList.h"
#include "store/BodySpan.h"
#include "store/ForumRegistry.h"
#include "store/HeaderFinder.h"
#include "store/LogName.h"
#include "store/ScrFile.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

}  // namespace

RegistrationPass::RegistrationPass(context::App& app, RegistrationOptions options, LogNameTable& logNames)
    : m_app(app), m_options(std::move(options)), m_logNames(logNames) {
    loadForums();
    loadUsers();
}

void RegistrationPass::header(const HeaderLines& lines) {
    if (!HasHeaderFields(lines)) {
        // The fixed patterns guarantee every field but the forum ID; such a header is noise.
        if (m_options.keywords) throw AmbiguousKeywords();
        return;
    }
    // Only what each header needs is cut out; titles only when they are stored.
    const std::string forumId = HeaderForumId(lines[0]);
    const NoteLine line1 = ReadNoteLine(lines[0]);
    const long long number = line1.number;
    // Both m_forum and m_baseNote start empty, so the first header comes this way. Base-note
    // numbers belong to a forum: note 5 of one forum followed by note 5 of another must still be
    // processed.
    if (forumId != m_forum) {
        enterForum(forumId, std::string(line1.forumTitle));
        processBaseNote(number, lines);
    } else if (number != m_baseNote) {
        // Headers in a row with one number touch the list once; numbers 5, 5, 6, 5 make three
        // calls, the last an update.
        processBaseNote(number, lines);
    }
    addAuthor(lines[3]);
    ++m_count;
}

long RegistrationPass::finish() {
    saveLists();
    if (m_users.changed()) m_users.save(m_app.dataPath(outbox::kUserIdFile));
    return m_count;
}

void RegistrationPass::loadForums() {
    bool damaged = false;
    m_forums = ReadForumIds(m_app, damaged);
    if (damaged && !m_options.keywords) {
        RepairForumFile(m_app);
        m_forums = ReadForumIds(m_app, damaged);
    }
}

void RegistrationPass::loadUsers() {
    const std::string path = m_app.dataPath(outbox::kUserIdFile);
    m_users = outbox::UserIdTable::Load(path);
    if (m_users.damaged() && !m_options.keywords) {
        outbox::RepairUserIdFile(m_app, kInputPastEndError);
        m_users = outbox::UserIdTable::Load(path);
    }
}

void RegistrationPass::enterForum(const std::string& forumId, const std::string& forumTitle) {
    // insert() reports true only for an ID not yet known, so a forum is registered once; this
    // comes before the log name is asked for below.
    if (m_forums.insert(forumId).second) RegisterForumFromLog(m_app, m_logNames, forumId, forumTitle);
    m_forum = forumId;
    if (m_options.onForum) m_options.onForum(forumId);
    // A ninth forum pushes out the one used longest ago, never the one just entered.
    if (auto unused = m_recentForums.use(forumId)) saveForum(*unused);
    // An entry still held keeps its unsaved changes; reading the file again would lose them.
    auto [found, first] = m_files.try_emplace(forumId);
    m_current = &found->second;
    if (!first) return;
    const std::string logName = m_logNames.logName(forumId);
    // The entry stays without a list, which processBaseNote takes as nothing to do.
    if (!IsUsableLogName(logName)) return;  // such an ID never gets files
    ForumFiles& files = *m_current;
    files.listPath = BaseNoteListPath(m_app, logName);
    CreateBaseNoteList(files.listPath, forumTitle);
    files.list = BaseNoteList::Read(files.listPath);
    if (files.list && files.list->damaged()) {
        RepairBaseNoteList(m_app, files.listPath, forumTitle);
        files.list = BaseNoteList::Read(files.listPath);
    }
    files.scrPath = ScrPath(m_app, logName);
    files.scr = ScrFile::Read(files.scrPath);
}

void RegistrationPass::processBaseNote(long long number, const HeaderLines& lines) {
    m_baseNote = number;
    if (!m_current || !m_current->list) return;
    BaseNoteList& list = *m_current->list;
    const std::string title = MessageTitle(lines[2]);
    const std::string creator = AuthorId(lines[3]);
    // A number new to the list leaves L.scr alone; its titles follow only updates.
    if (!list.contains(number)) {
        list.add(number, title, "none", creator);
        return;
    }
    list.update(number, title, "none", creator);
    if (m_current->scr) m_current->scr->setTitle(number, title);
}

void RegistrationPass::addAuthor(const std::string& line4) {
    const std::string id = AuthorId(line4);
    // Only the test trims; the table gets the ID as it was cut.
    if (common::Trim(id).empty()) return;
    const std::string handle = AuthorHandle(line4);
    // An author met before with this handle keeps the record the table has.
    if (m_users.held(id, handle)) return;
    m_users.add(id, handle, "none");
}

void RegistrationPass::saveLists() {
    while (!m_files.empty()) saveForum(m_files.begin()->first);
    m_recentForums.clear();
}

void RegistrationPass::saveForum(const std::string& forumId) {
    auto found = m_files.find(forumId);
    if (found == m_files.end()) return;
    ForumFiles& files = found->second;
    if (files.list && files.list->changed()) files.list->save(files.listPath);
    if (files.scr && files.scr->changed()) files.scr->save(files.scrPath);
    // m_current must not outlive its entry.
    if (m_current == &files) m_current = nullptr;
    // forumId may refer to the key inside this entry, as it does from saveLists, so it must not be
    // read after the erase.
    m_files.erase(found);
}

long RunRegistrationPass(context::App& app, const std::string& path, const RegistrationOptions& options) {
    LogNameTable logNames(app);
    RegistrationPass pass(app, options, logNames);
    HeaderFinder headers = options.keywords ? HeaderFinder::Keywords(app.settings) : HeaderFinder::Fixed();
    BodySpan bodies(path);
    LineWindow window;
    try {
        ScanLog(app, path, headers, window, [&](const LineWindow& w, const HeaderLines* header) {
            if (header && bodies.begins(w, *header)) pass.header(*header);
            return true;
        });
    } catch (const AmbiguousKeywords&) {
        pass.finish();  // the headers before the loose one stay registered
        throw;
    }
    return pass.finish();
}

void RepairBaseNoteList(context::App& app, const std::string& path, std::string_view forumTitle) {
    app.host.message(path + "フォーラム情報不正につき修正します" + std::to_string(kInputPastEndError), "",
                     ui::Icon::None);
    // The title quoted rather than bare: one with a comma would otherwise be
    // damaged again at the next reading.
    common::RepairRecordFile(path, {.fields = 4,
                                    .headFields = 2,
                                    .headWhenDamaged = common::QuoteText(forumTitle) + "," + kBaseNoteMakeOk,
                                    .companionSuffix = ".dum"});
}

}  // namespace store
