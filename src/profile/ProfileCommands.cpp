#include "profile/ProfileCommands.h"

#include <ostream>

#include "common/TextFile.h"
#include "outbox/UserIdTable.h"
#include "profile/ProfileFiles.h"

namespace profile {

namespace {

// The member's handle in the user-ID table; "" when not there.
std::string KnownHandle(const context::App& app, const std::string& userId) {
    const std::string path = app.dataPath(outbox::kUserIdFile);
    if (!common::FileExists(path)) return {};
    for (const outbox::UserIdRecord& user : outbox::UserIdTable::Load(path).records()) {
        if (user.id == userId) return user.handle;
    }
    return {};
}

}  // namespace

int RunProfile(context::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "profile takes one user ID\n";
        return 2;
    }
    // The ID becomes a file name and a field of getprof.txt.
    const std::string& userId = args[1];
    if (!outbox::IsUserId(userId)) {
        err << userId << ": ユーザーIDではありません（英大文字3字と数字5字、例えば QLB12345）。\n";
        return 1;
    }
    if (const std::optional<std::string> path = FetchedProfilePath(app, userId)) {
        out << common::FileTimeText(*path) << "に取得\n";
        for (const std::string& line : ShownProfileLines(common::ReadLines(*path))) out << line << '\n';
        return 0;
    }
    if (HasProfileRequest(app, userId)) {
        out << userId << ": プロフィールの取得はもう頼んであります。次の巡回(quillbay patrol)で取得します。\n";
        return 0;
    }
    AddProfileRequest(app, userId);
    out << userId << "(" << KnownHandle(app, userId) << ")のプロフィールを次回ASCII netに接続した時に取得します。\n";
    return 0;
}

}  // namespace profile
