/*
 * Names, reads, writes and removes the body files of notes and mails in the comment folder. Each
 * kind has its own running number in the settings: asking for the next name leaves the number as
 * it is, and a separate call moves it on, so a caller must advance it after using a name or the
 * same name is given again.
 */
#include "outbox/BodyFile.h"

#include "common/Path.h"
#include "common/Text.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"

namespace outbox {

namespace {

// What sets one kind of body file apart; the member pointer lets the same code read and write any
// of the three settings.
struct Counter {
    const char* prefix;
    long long settings::Settings::*value;
    long long last;
    const char* wrapMessage;
};

const Counter& CounterOf(BodyKind kind) {
    static const Counter kCounters[] = {
        {"base", &settings::Settings::basecount, 9999,
         "ベースノートの作成ファイル数が累計で9999を越えました。\rこれからは過去の発言を書替えていくことになります。\r必要ならバックアップをしてください。"},
        {"res", &settings::Settings::rescount, 99999,
         "レスポンスの作成ファイル数が累計で99999を越えました。\rこれからは過去の発言を書替えていくことになります。\r必要ならバックアップをしてください。"},
        {"mail", &settings::Settings::mailcount, 9999,
         "電子メールの作成ファイル数が累計で9999を越えました。\rこれからは過去のメールを書替えていくことになります。\r必要ならバックアップをしてください。"},
    };
    // The kind's value is the index, so the table must keep the order of the enumerators.
    return kCounters[static_cast<int>(kind)];
}

long long CurrentNumber(const settings::Settings& s, const Counter& counter) {
    const long long n = s.*counter.value;
    // A number out of range counts as 1: for base notes both 0 and 10000 give base1.txt.
    return n >= 1 && n <= counter.last ? n : 1;
}

}  // namespace

std::string BodyPath(const context::App& app, std::string_view fileName) {
    return common::JoinPath(app.dataPath("comment"), fileName);
}

std::string NextBodyFile(const context::App& app, BodyKind kind) {
    const Counter& counter = CounterOf(kind);
    return counter.prefix + std::to_string(CurrentNumber(app.settings, counter)) + ".txt";
}

std::string ReadBodyText(const context::App& app, std::string_view fileName) {
    const common::Lines lines = common::ReadLines(BodyPath(app, fileName));
    std::string text;
    // CR LF goes between lines only, so the text does not end with a line break.
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r\n" : "") + lines[i];
    return text;
}

void WriteBodyFile(const context::App& app, std::string_view fileName, const common::Lines& lines) {
    common::RewriteLines(BodyPath(app, fileName), lines);
}

void RemoveBodyFile(const context::App& app, std::string_view fileName) {
    const std::string name = common::Trim(fileName);
    // Only a plain file name is accepted, which keeps the removal inside the comment folder.
    if (common::IsPlainFileName(name)) common::RemoveFile(BodyPath(app, name));
}

std::string UploadCopyPath(const context::App& app, std::string_view fileName) {
    const std::string name = common::Trim(fileName);
    if (app.settings.uploaddir.empty() || !common::IsPlainFileName(name)) return {};
    return common::JoinPath(app.settings.uploaddir, name);
}

void AdvanceCounter(context::App& app, BodyKind kind) {
    const Counter& counter = CounterOf(kind);
    long long next = CurrentNumber(app.settings, counter) + 1;
    // After base9999.txt the next number would be 10000, so the user is told and counting restarts
    // at 1; from then on names that may already exist are given out again.
    if (next > counter.last) {
        app.host.message(counter.wrapMessage, "TOVからの通告", ui::Icon::Exclamation);
        next = 1;
    }
    app.settings.*counter.value = next;
    // Saved at once, so that the next start goes on from the new number.
    context::SaveSettings(app);
}

}  // namespace outbox
