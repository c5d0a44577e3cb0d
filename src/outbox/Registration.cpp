#include "outbox/Registration.h"

#include <functional>

#include "common/FileJournal.h"
#include "outbox/BodyFile.h"
#include "outbox/Composition.h"
#include "outbox/MailQueue.h"
#include "outbox/TextFormatter.h"

namespace outbox {

namespace {

constexpr const char* kAdviceTitle = "TOVからのおせっかい";

// Blanks and line breaks only: a text the user did not really write.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The files of one queued message (its body, the outbox records, the upload
// lists) change together: a kill half-way is rolled back at the next start.
std::optional<std::string> AsOneChange(settings::App& app, const std::function<std::optional<std::string>()>& queue) {
    std::optional<std::string> queued;
    common::AsOneTransaction(app.journalPath(), [&] { queued = queue(); });
    return queued;
}

bool Refuse(settings::App& app, const char* message) {
    app.host.message(message, kAdviceTitle, ui::Icon::Exclamation);
    return false;
}

bool CheckBody(settings::App& app, BodyKind kind, std::string_view body) {
    if (IsBlank(body)) return Refuse(app, kind == BodyKind::Response ? "内容がないようです。" : "内容がないよう");
    return true;
}

void FormatWhenAsked(const settings::App& app, std::string& body) {
    if (app.settings.editseikei == 1) body = FormatText(body, app.settings.limitline);
}

}  // namespace

bool CheckBaseNote(settings::App& app, const BaseNoteDraft& draft) {
    if (IsBlank(draft.order.title)) return Refuse(app, "ベースノートにタイトルがないのは不適切です。");
    return CheckBody(app, BodyKind::Base, draft.body);
}

bool CheckResponse(settings::App& app, const ResponseDraft& draft) {
    return CheckBody(app, BodyKind::Response, draft.body);
}

bool CheckMail(settings::App& app, const MailDraft& draft) {
    if (IsBlank(draft.title)) return Refuse(app, "電子メールにタイトルがないのは不適切です。");
    return CheckBody(app, BodyKind::Mail, draft.body);
}

std::optional<std::string> RegisterBaseNote(settings::App& app, BaseNoteDraft& draft) {
    if (!CheckBaseNote(app, draft)) return std::nullopt;
    FormatWhenAsked(app, draft.body);
    return AsOneChange(app,
                       [&] { return QueueBaseNote(app, draft.order, ComposeBody(app, BodyKind::Base, draft.body)); });
}

std::optional<std::string> RegisterResponse(settings::App& app, ResponseDraft& draft) {
    if (!CheckResponse(app, draft)) return std::nullopt;
    FormatWhenAsked(app, draft.body);
    return AsOneChange(
        app, [&] { return QueueResponse(app, draft.order, ComposeBody(app, BodyKind::Response, draft.body)); });
}

std::optional<std::string> RegisterMail(settings::App& app, MailDraft& draft) {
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

bool RewriteBody(settings::App& app, BodyKind kind, const std::string& bodyFile, std::string& body) {
    if (!CheckBody(app, kind, body)) return false;
    FormatWhenAsked(app, body);
    const common::Lines lines = TextLines(body);
    WriteBodyFile(app, bodyFile, lines);
    // The copy an unfinished patrol left for the next connection is the one that is sent.
    const std::string copy = UploadCopyPath(app, bodyFile);
    if (!copy.empty() && common::FileExists(copy)) common::RewriteLines(copy, lines);
    return true;
}

}  // namespace outbox
