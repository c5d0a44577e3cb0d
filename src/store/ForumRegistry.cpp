/*
 * Keeps the registry of forums in forum.dat, one record of five fields each, and the files that
 * belong to a forum. No list of forums is held between calls: lookups read the file again,
 * registering appends a line, and updating or deleting rewrites the whole file. A forum's
 * base-note list and store folder are found through its log name, so that name is made before the
 * record is added, and its changes are dropped after the record is removed.
 */
#include "store/ForumRegistry.h"

#include <filesystem>

#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/BaseNoteList.h"
#include "store/LogName.h"
#include "store/StoreFileNames.h"

namespace store {

namespace {

// ID, title, schedule, last patrol and next patrol, in this order.
constexpr std::size_t kFields = 5;

// Every line of forum.dat split into fields; blank lines left out.
std::vector<common::Fields> ReadForumLines(const context::App& app) {
    // Records with a wrong field count are kept here, unlike in ReadForums, so UpdateForum and
    // DeleteForum do not lose them when they write the lines back.
    std::vector<common::Fields> lines;
    const std::string path = app.dataPath(kForumFile);
    if (!common::FileExists(path)) return lines;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        if (!line.empty()) lines.push_back(common::SplitRecord(line));
    }
    return lines;
}

bool IsInteger(std::string_view text) {
    const std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // A sign alone is no number: "-" has one sign and size 1, so it fails, while "-5" and "0"
    // pass.
    if (text.size() <= digits) return false;
    return text.find_first_not_of("0123456789", digits) == std::string_view::npos;
}

// Texts quoted and quote-blanked; the schedule value bare when it is a number.
std::string FormatForum(const common::Fields& fields) {
    std::vector<common::RecordField> out(fields.begin(), fields.end());
    // A forum registered from an index has the schedule 0 and keeps it unquoted through a rewrite;
    // "always" stays quoted.
    if (out.size() >= 3 && IsInteger(fields[2])) out[2] = common::RecordField::Bare(fields[2]);
    return common::FormatRecord(out);
}

void WriteForumLines(context::App& app, const std::vector<common::Fields>& lines) {
    common::RewriteFile(app.dataPath(kForumFile), [&lines](common::LineWriter& out) {
        for (const common::Fields& fields : lines) out.write(FormatForum(fields));
    });
}

void RegisterForum(context::App& app, LogNameTable& logNames, std::string_view forumId, std::string_view title,
                   common::RecordField schedule) {
    // The record comes last: a forum registered without its own files would
    // later be filed under another forum's name.
    const std::string logName = logNames.makeUnique(app, forumId);
    CreateBaseNoteList(BaseNoteListPath(app, logName), title);
    EnsureFolder(StoreFolderPath(app, logName));
    common::AppendLines(app.dataPath(kForumFile),
                        {common::FormatRecord({std::string(forumId), std::string(title), schedule, "none", "none"})});
}

void RemoveStoreFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Goes through one level only and passes over subfolders; errors of the iteration end in ec
    // instead of being thrown.
    for (fs::directory_iterator it(common::FsPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) common::RemoveFile(common::PathText(it->path()));
    }
    fs::remove(common::FsPath(folder), ec);  // stays when it holds folders of the user's own
}

}  // namespace

std::vector<ForumRecord> ReadForums(const context::App& app) {
    std::vector<ForumRecord> forums;
    try {
        common::LineReader reader(app.dataPath(kForumFile));
        for (std::string line; reader.next(line);) {
            // A line that is not a valid five-field record is skipped, so the moves from f[0] to
            // f[4] below stay in range.
            if (!common::IsValidRecord(line, kFields)) continue;
            common::Fields f = common::SplitRecord(line);
            forums.push_back({std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3]), std::move(f[4])});
        }
    } catch (const common::FileError& error) {
        // A missing file means no forums yet; other read errors go to the caller, and
        // ForumChooser::onLoad ends the program on them.
        if (error.kind() != common::FileError::Kind::NotFound) throw;
    }
    return forums;
}

std::unordered_set<std::string> ReadForumIds(const context::App& app, bool& damaged) {
    std::unordered_set<std::string> ids;
    damaged = false;
    const std::string path = app.dataPath(kForumFile);
    if (!common::FileExists(path)) return ids;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        // A bad line sets the flag but does not stop the reading, so the IDs of the valid lines
        // are still returned.
        if (common::IsValidRecord(line, kFields))
            ids.insert(common::SplitRecord(line)[0]);
        else
            damaged = true;
    }
    return ids;
}

bool IsRegistered(const context::App& app, std::string_view forumId) {
    for (const common::Fields& fields : ReadForumLines(app)) {
        if (fields[0] == forumId) return true;
    }
    return false;
}

std::string ForumTitle(const context::App& app, std::string_view forumId) {
    for (const common::Fields& fields : ReadForumLines(app)) {
        // The first record with the ID decides. An empty result can mean an unknown forum or one
        // with an empty title.
        if (fields[0] == forumId) return fields.size() > 1 ? fields[1] : std::string();
    }
    return {};
}

void RegisterForumFromLog(context::App& app, LogNameTable& logNames, std::string_view forumId, std::string_view title) {
    // There is no check for an existing record here, so the caller must know the forum is new, or
    // a second line for it is appended.
    RegisterForum(app, logNames, forumId, title, "always");
}

void RegisterForumFromLog(context::App& app, std::string_view forumId, std::string_view title) {
    LogNameTable logNames(app);
    RegisterForumFromLog(app, logNames, forumId, title);
}

void RegisterForumFromIndex(context::App& app, LogNameTable& logNames, std::string_view forumId,
                            std::string_view title) {
    // A forum already listed is left untouched, its title included.
    if (!IsRegistered(app, forumId)) RegisterForum(app, logNames, forumId, title, 0);
}

void RegisterForumFromIndex(context::App& app, std::string_view forumId, std::string_view title) {
    LogNameTable logNames(app);
    RegisterForumFromIndex(app, logNames, forumId, title);
}

bool UpdateForum(context::App& app, const ForumRecord& record) {
    std::vector<common::Fields> lines = ReadForumLines(app);
    bool found = false;
    for (common::Fields& fields : lines) {
        if (fields[0] != record.id) continue;
        // The loop has no break, so duplicates of the ID all get the same new record.
        fields = {record.id, record.title, record.schedule, record.lastPatrol, record.nextPatrol};
        found = true;
    }
    if (!found) {
        app.host.message("更新先のフォーラム情報が存在しません。", "TOVからの悲鳴", ui::Icon::Information);
        return false;
    }
    WriteForumLines(app, lines);
    return true;
}

bool DeleteForum(context::App& app, std::string_view forumId) {
    // Looked up first, because RemoveLogNameChanges below drops records this name may depend on.
    const std::string logName = LogName(app, forumId);
    std::vector<common::Fields> kept;
    bool found = false;
    for (common::Fields& fields : ReadForumLines(app)) {
        if (fields[0] == forumId)
            found = true;
        else
            kept.push_back(std::move(fields));
    }
    if (!found) {
        app.host.message("削除先のフォーラム情報が存在しません。", "TOVからの悲鳴", ui::Icon::Information);
        return false;
    }
    // An ID whose name cannot be a store name never had files of its own.
    const bool ownsFiles = IsUsableLogName(logName);
    // The base-note list goes whatever the answer to the question below; only the store folder
    // depends on it.
    if (ownsFiles) common::RemoveFile(BaseNoteListPath(app, logName));
    if (app.host.ask("フォーラム情報に含まれているログファイルを全て削除していいですか?", "TOVからの質問状")) {
        if (ownsFiles) RemoveStoreFolder(StoreFolderPath(app, logName));
    } else {
        app.host.message(
            "ログファイルは削除しませんでした。このログファイル情報からフォーラム情報の登録を再度行うこともできます。",
            "TOVからの親切な報告", ui::Icon::Information);
    }
    WriteForumLines(app, kept);
    try {
        RemoveLogNameChanges(app, forumId);
    } catch (const common::FileError&) {
        // The forum is gone already; a stale change record only keeps its old name.
    }
    return true;
}

void RepairForumFile(context::App& app) {
    app.host.message("フォーラム情報不正につき修正中します" + std::to_string(kInputPastEndError), "", ui::Icon::None);
    common::RepairRecordFile(app.dataPath(kForumFile), {.fields = kFields, .keepOldSuffix = ".old"});
}

}  // namespace store
