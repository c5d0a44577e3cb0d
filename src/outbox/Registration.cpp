#include "outbox/Registration.h"

#include <cstdio>
#include <functional>

#include "common/Cp932.h"
#include "common/FileJournal.h"
#include "common/Text.h"
#include "outbox/BodyFile.h"
#include "outbox/Composition.h"
#include "outbox/MailQueue.h"
#include "outbox/TextFormatter.h"
#include "settings/Settings.h"

namespace outbox {

namespace {

constexpr const char* kAdviceTitle = "TOVからのおせっかい";

// Blanks and line breaks only: a text the user did not really write.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The files of one queued message (its body, the outbox records, the upload
// lists) change together: a kill half-way is rolled back at the next start.
std::optional<std::string> AsOneChange(context::App& app, const std::function<std::optional<std::string>()>& queue) {
    std::optional<std::string> queued;
    common::AsOneTransaction(app.journalPath(), [&] { queued = queue(); });
    return queued;
}

bool Refuse(context::App& app, const char* message) {
    app.host.message(message, kAdviceTitle, ui::Icon::Exclamation);
    return false;
}

bool CheckBody(context::App& app, BodyKind kind, std::string_view body) {
    if (IsBlank(body)) return Refuse(app, kind == BodyKind::Response ? "内容がないようです。" : "内容がないよう");
    return CheckWritable(app, Field::Body, body);
}

void FormatWhenAsked(const context::App& app, std::string& body) {
    if (app.settings.editseikei) body = FormatText(body, app.settings.limitline);
}

// Where in a text a character lies, as the message names it.
std::string PlaceText(Field field, const common::UnwritableCharacter& at) {
    const std::string column = std::to_string(at.column) + "文字目";
    switch (field) {
        case Field::Title:
            return "タイトルの" + column;
        case Field::Recipients:
            return "宛先の" + column;
        case Field::Body:
            break;
    }
    return "本文の" + std::to_string(at.line) + "行目、" + column;
}

}  // namespace

bool CheckWritable(context::App& app, Field field, std::string_view text) {
    const std::optional<common::UnwritableCharacter> at = common::FirstUnwritable(text);
    if (!at) return true;
    std::string character;
    common::AppendUtf8(character, common::ShownCodePoint(at->cp));
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(common::ShownCodePoint(at->cp)));
    app.host.message("「" + character + "」(" + code + ", " + PlaceText(field, *at) +
                         ")はシフトJISで書けない文字です。別の文字に直してください。何も登録していません。",
                     kAdviceTitle, ui::Icon::Exclamation);
    return false;
}

bool CheckBaseNote(context::App& app, const BaseNoteDraft& draft) {
    if (IsBlank(draft.order.title)) return Refuse(app, "ベースノートにタイトルがないのは不適切です。");
    return CheckWritable(app, Field::Title, draft.order.title) && CheckBody(app, BodyKind::Base, draft.body);
}

bool CheckResponse(context::App& app, const ResponseDraft& draft) {
    return CheckBody(app, BodyKind::Response, draft.body);
}

bool CheckMail(context::App& app, const MailDraft& draft) {
    if (IsBlank(draft.title)) return Refuse(app, "電子メールにタイトルがないのは不適切です。");
    return CheckWritable(app, Field::Recipients, draft.recipients) && CheckWritable(app, Field::Title, draft.title) &&
           CheckBody(app, BodyKind::Mail, draft.body);
}

std::optional<std::string> RegisterBaseNote(context::App& app, BaseNoteDraft& draft) {
    if (!CheckBaseNote(app, draft)) return std::nullopt;
    FormatWhenAsked(app, draft.body);
    return AsOneChange(app,
                       [&] { return QueueBaseNote(app, draft.order, ComposeBody(app, BodyKind::Base, draft.body)); });
}

std::optional<std::string> RegisterResponse(context::App& app, ResponseDraft& draft) {
    if (!CheckResponse(app, draft)) return std::nullopt;
    FormatWhenAsked(app, draft.body);
    return AsOneChange(
        app, [&] { return QueueResponse(app, draft.order, ComposeBody(app, BodyKind::Response, draft.body)); });
}

std::optional<std::string> RegisterMail(context::App& app, MailDraft& draft) {
    if (!CheckMail(app, draft)) return std::nullopt;
    FormatWhenAsked(app, draft.body);
    return AsOneChange(app, [&] {
        return QueueMail(app, draft.recipients, draft.title, ComposeBody(app, BodyKind::Mail, draft.body),
                         [&app](const std::string& id) {
                             app.host.message(id + "に対する複数のメールが存在しています。", "TOVからの報告",
                                              ui::Icon::Question);
                         });
    });
}

bool RewriteBody(context::App& app, BodyKind kind, const std::string& bodyFile, std::string& body) {
    if (!CheckBody(app, kind, body)) return false;
    FormatWhenAsked(app, body);
    const common::Lines lines = TextLines(body);
    common::AsOneTransaction(app.journalPath(), [&] {
        WriteBodyFile(app, bodyFile, lines);
        // The copy an unfinished patrol left for the next connection is the one that is sent.
        const std::string copy = UploadCopyPath(app, bodyFile);
        if (!copy.empty() && common::FileExists(copy)) common::RewriteLines(copy, lines);
    });
    return true;
}

}  // namespace outbox
