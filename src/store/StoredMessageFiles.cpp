#include "store/StoredMessageFiles.h"

#include <unordered_set>

#include "common/Path.h"
#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "outbox/MailLog.h"
#include "platform/OrderedWork.h"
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

// The folders are listed on threads of their own, this many at most: a
// large store's listing is a good part of a search.
constexpr unsigned kListingThreads = 8;

}  // namespace

std::vector<StoredFolder> StoredMessageFolders(const context::App& app) {
    std::vector<StoredFolder> folders;
    std::vector<std::string_view> firsts;  // what the names of each folder's files begin with
    const auto add = [&](StoredKind kind, const std::string& key, const std::string& folder,
                         std::string_view first, const std::string& latestName) {
        folders.push_back({kind, key, folder, {}, common::JoinPath(folder, latestName)});
        firsts.push_back(first);
    };
    const LogNameTable logNames(app);
    std::unordered_set<std::string> seen;
    for (const ForumRecord& forum : ReadForums(app)) {
        if (!seen.insert(forum.id).second) continue;
        const std::string logName = logNames.logName(forum.id);
        if (!IsUsableLogName(logName)) continue;
        add(StoredKind::Forum, forum.id, StoreFolderPath(app, logName), "%#", logName + ".log");
    }
    add(StoredKind::Mail, "mail", app.dataPath("mail"), "%", outbox::kMailCapture);
    add(StoredKind::Bulletins, "sysinfo", app.dataPath("sysinfo"), "%", "ascinfo.log");
    const auto list = [&] {
        return [&](std::size_t i, const std::atomic<bool>&) {
            StoredFolder& folder = folders[i];
            folder.names = NamesBeginning(folder.folder, firsts[i]);
            if (!common::FileExists(folder.latest)) folder.latest.clear();
            return true;
        };
    };
    platform::OrderedWork<bool> listing(folders.size(), list, platform::WorkerThreads(kListingThreads),
                                        folders.size());
    while (listing.next()) continue;  // each folder listed in its place
    return folders;
}

std::vector<StoredFile> StoredMessageFiles(const context::App& app) {
    std::vector<StoredFile> files;
    for (const StoredFolder& folder : StoredMessageFolders(app)) {
        for (const std::string& name : folder.names)
            files.push_back({folder.kind, folder.key, common::JoinPath(folder.folder, name), false});
        if (!folder.latest.empty()) files.push_back({folder.kind, folder.key, folder.latest, true});
    }
    return files;
}

}  // namespace store
