#include "store/StoredMessageFiles.h"

#include <unordered_set>

#include "common/Path.h"
#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "outbox/MailLog.h"
#include "store/LogName.h"

namespace store {

namespace {

void AddMatching(std::vector<StoredFile>& files, StoredKind kind, const std::string& key, const std::string& folder,
                 const char* pattern) {
    for (const std::string& name : common::FileNamesMatching(folder, pattern))
        files.push_back({kind, key, common::JoinPath(folder, name), false});
}

void AddLatest(std::vector<StoredFile>& files, StoredKind kind, const std::string& key, const std::string& path) {
    if (common::FileExists(path)) files.push_back({kind, key, path, true});
}

// A month's files ("%*.log") and the latest capture of a folder of the program directory.
void AddMonths(std::vector<StoredFile>& files, const context::App& app, StoredKind kind, const std::string& folderName,
               const char* latestName) {
    const std::string folder = app.dataPath(folderName);
    AddMatching(files, kind, folderName, folder, "%*.log");
    AddLatest(files, kind, folderName, common::JoinPath(folder, latestName));
}

}  // namespace

std::vector<StoredFile> StoredMessageFiles(const context::App& app) {
    std::vector<StoredFile> files;
    const LogNameTable logNames(app);
    std::unordered_set<std::string> seen;
    for (const ForumRecord& forum : ReadForums(app)) {
        if (!seen.insert(forum.id).second) continue;
        const std::string logName = logNames.logName(forum.id);
        if (!IsUsableLogName(logName)) continue;
        const std::string folder = StoreFolderPath(app, logName);
        AddMatching(files, StoredKind::Forum, forum.id, folder, "%*.log");
        AddMatching(files, StoredKind::Forum, forum.id, folder, "#*.log");
        AddLatest(files, StoredKind::Forum, forum.id, common::JoinPath(folder, logName + ".log"));
    }
    AddMonths(files, app, StoredKind::Mail, "mail", outbox::kMailCapture);
    AddMonths(files, app, StoredKind::Bulletins, "sysinfo", "ascinfo.log");
    return files;
}

}  // namespace store
