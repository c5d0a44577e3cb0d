#include "outbox/UnsentCount.h"

#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"

namespace outbox {

namespace {

// comment.dat: 8 fields, the send state in field 5; email.dat: 5 fields, the mail state in field 4.
int CountInState(const std::string& path, std::size_t fieldCount, std::size_t stateField, const char* state) {
    if (!common::FileExists(path)) return 0;
    int count = 0;
    common::LineReader reader(path);
    for (std::string line; reader.next(line);) {
        common::Fields fields = common::SplitRecord(line);
        if (fields.size() == fieldCount && common::SameText(fields[stateField - 1], state)) ++count;
    }
    return count;
}

}  // namespace

UnsentCount CountUnsent(const settings::App& app) {
    try {
        return {CountInState(app.dataPath("comment.dat"), 8, 5, "noup"),
                CountInState(app.dataPath("email.dat"), 5, 4, "nosend")};
    } catch (const common::FileError&) {
        return {};  // an unreadable outbox counts as empty; the outbox windows report it
    }
}

std::string UnsentCountText(const UnsentCount& count) {
    if (count.notes + count.mails <= 0) return "未送信数　なし";
    return "未送信数　" + std::to_string(count.notes) + " 発言 / " + std::to_string(count.mails) + " 電子メール";
}

}  // namespace outbox
