#pragma once
// Every file of the program directory that holds stored messages:
//   L\%CNNYYMM.log   past logs of each registered forum (by name)
//   L\#YY-MM.log     monthly forum logs of older releases
//   L\L.log          the forum's latest capture
//   mail\%YY-MM.log  mail logs, mail\ascmail.log the latest mail
//   sysinfo\%YY-MM.log  bulletin archives, sysinfo\ascinfo.log the latest capture
// The latest captures are copies: what they hold was also filed into the
// past logs, the month's mail log or the bulletin archive.
#include <string>
#include <vector>

#include "context/App.h"

namespace store {

enum class StoredKind { Forum, Mail, Bulletins };

struct StoredFile {
    StoredKind kind = StoredKind::Forum;
    std::string key;  // the forum ID, "mail" or "sysinfo" (as newrept.dat names them)
    std::string path;
    bool latest = false;  // a latest capture, a copy of messages stored elsewhere too
    bool operator==(const StoredFile&) const = default;
};

// The forums in the order of forum.dat, each forum's files by name, then the
// mail and the bulletins; only files that exist. forum.dat that cannot be
// read throws common::FileError.
std::vector<StoredFile> StoredMessageFiles(const context::App& app);

// The same files a folder at a time, as a walk over a large store keeps them:
// the names of the files that are not the latest capture, in the order above,
// and the path of the latest capture ("" when there is none).
struct StoredFolder {
    StoredKind kind = StoredKind::Forum;
    std::string key, folder;
    std::vector<std::string> names;
    std::string latest;
};
std::vector<StoredFolder> StoredMessageFolders(const context::App& app);

}  // namespace store
