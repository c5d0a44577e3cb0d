/*
 * Moves the users of userid.dat between the mail states "nosend", "send" and "rcv", and finds or
 * removes users by ID. Changes go through EditTable, which loads the file, runs a callback on its
 * records and saves the whole table; the handle look-up only reads. A callback returns true to
 * keep its record and false to drop it.
 */
#include "outbox/UserMailState.h"

#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/UserIdTable.h"

namespace outbox {

namespace {

// Reads the table, edits every record and writes it back; nothing when the file is missing.
void EditTable(const context::App& app, const std::function<bool(UserIdRecord&)>& edit) {
    const std::string path = app.dataPath(kUserIdFile);
    if (!common::FileExists(path)) return;
    UserIdTable table = UserIdTable::Load(path);
    table.edit(edit);
    table.save(path);
}

}  // namespace

void RequireUserIdFile(context::App& app) {
    if (common::FileExists(app.dataPath(kUserIdFile))) return;
    app.host.message(
        "ユーザーID情報がありません。ファイル間の不整合が生じた可能性があるので、一度終了します。参照中のログからフォーラム設定を行ってから、もう一度メール編集を行って下さい。",
        "TOVの緊急停止報告", ui::Icon::Stop);
    throw ui::ProgramEnd{1};
}

bool SetUserMailState(context::App& app, std::string_view id, std::string_view state) {
    // Ends the program when the file is missing; EditTable alone would return quietly and the new
    // state would be lost.
    RequireUserIdFile(app);
    const std::string wanted = common::Trim(id);
    bool already = false;
    EditTable(app, [&](UserIdRecord& record) {
        if (record.id == wanted) {
            // The old state must be read before the next line overwrites it; the flag stays true
            // once one of several records with this ID has matched.
            already = already || common::SameText(record.state, state);
            record.state = state;
        }
        return true;
    });
    return already;
}

void RemoveUserId(context::App& app, std::string_view id) {
    const std::string wanted = common::Trim(id);
    EditTable(app, [&](UserIdRecord& record) { return record.id != wanted; });
}

std::string HandleForId(const context::App& app, std::string_view text) {
    const std::string path = app.dataPath(kUserIdFile);
    if (common::FileExists(path)) {
        for (const UserIdRecord& record : UserIdTable::Load(path).records()) {
            // An empty ID would be found at position 0 of any text, so it is passed over.
            if (!record.id.empty() && text.find(record.id) != std::string_view::npos) return record.handle;
        }
    }
    return "該当なし";
}

void MarkUsersSent(context::App& app) {
    EditTable(app, [](UserIdRecord& record) {
        if (common::SameText(record.state, "nosend")) record.state = "send";
        return true;
    });
}

void ApplyUserOpenConfirmation(context::App& app, const std::unordered_set<std::string>& unopened) {
    EditTable(app, [&](UserIdRecord& record) {
        // Comes before the look-up in unopened, or a user listed there with another mail waiting
        // would turn to "send".
        if (common::SameText(record.state, "nosend")) return true;
        if (unopened.count(record.id) > 0)
            record.state = "send";
        else if (common::SameText(record.state, "send"))
            record.state = "rcv";
        return true;
    });
}

}  // namespace outbox
