#include "store/StoredMessageFiles.h"

#include <unordered_set>

#include "common/Path.h"
#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "outbox/MailLog.h"
#include "store/LogName.h"

namespace store {

namespace {

// The folder's files whose names begin with each of `firsts`, in that order, by name; one listing.
std::vector<std::string> NamesBeginning(const std::string& folder, std::string_view firsts) {
    std::vector<std::string> listed = common::FileNamesMatching(folder, "*.log"), names;
    names.reserve(listed.size());
    for (const char first : firsts)
        for (std::string& name : listed)
            if (name.size() > 4 && name[0] == first) names.push_back(std::move(name));
    return names;
}

StoredFolder Folder(StoredKind kind, const std::string& key, const std::string& folder, std::string_view firsts,
                    const std::string& latestName) {
    StoredFolder stored{kind, key, folder, NamesBeginning(folder, firsts), common::JoinPath(folder, latestName)};
    if (!common::FileExists(stored.latest)) stored.latest.clear();
    return stored;
}

}  // namespace

std::vector<StoredFolder> StoredMessageFolders(const settings::App& app) {
    std::vector<StoredFolder> folders;
    const LogNameTable logNames(app);
    std::unordered_set<std::string> seen;
    for (const ForumRecord& forum : ReadForums(app)) {
        if (!seen.insert(forum.id).second) continue;
        const std::string logName = logNames.logName(forum.id);
        if (!IsUsableLogName(logName)) continue;
        folders.push_back(Folder(StoredKind::Forum, forum.id, StoreFolderPath(app, logName), "%#", logName + ".log"));
    }
    folders.push_back(Folder(StoredKind::Mail, "mail", app.dataPath("mail"), "%", outbox::kMailCapture));
    folders.push_back(Folder(StoredKind::Bulletins, "sysinfo", app.dataPath("sysinfo"), "%", "ascinfo.log"));
    return folders;
}

std::vector<StoredFile> StoredMessageFiles(const settings::App& app) {
    std::vector<StoredFile> files;
    for (const StoredFolder& folder : StoredMessageFolders(app)) {
        for (const std::string& name : folder.names)
            files.push_back({folder.kind, folder.key, common::JoinPath(folder.folder, name), false});
        if (!folder.latest.empty()) files.push_back({folder.kind, folder.key, folder.latest, true});
    }
    return files;
}

}  // namespace store
