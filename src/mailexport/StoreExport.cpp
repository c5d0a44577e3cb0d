#include "mailexport/StoreExport.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Text.h"
#include "mailexport/StoredMail.h"
#include "mailexport/StoredNotes.h"
#include "platform/OrderedWork.h"
#include "store/StoredMessageFiles.h"

namespace mailexport {

namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Chosen(const ExportChoice& choice, const store::StoredFile& file) {
    if (file.latest) return false;
    if (file.kind == store::StoredKind::Mail) return choice.mail;
    if (file.kind != store::StoredKind::Forum) return false;
    return choice.forums.empty() ||
           std::find(choice.forums.begin(), choice.forums.end(), file.key) != choice.forums.end();
}

// A message of a file, as the sink writes it.
struct Exported {
    std::string messageId, text;
};

// The files are read on threads of their own, this many at a time at most,
// and only so many beyond the one being written.
constexpr unsigned kMostThreads = 8;
constexpr std::size_t kFilesAhead = 32;

}  // namespace

common::Date FileMonth(const std::string& name) {
    // %CNNYYMM.log, or #YY-MM.log and %YY-MM.log
    std::string yy, mm;
    if (name.size() == 12 && name[0] == '%') {
        yy = name.substr(4, 2);
        mm = name.substr(6, 2);
    } else if (name.size() == 10 && name[3] == '-') {
        yy = name.substr(1, 2);
        mm = name.substr(4, 2);
    }
    const long long year = common::NumericValue(yy), month = common::NumericValue(mm);
    if (!IsDigits(yy) || !IsDigits(mm) || month < 1 || month > 12) return {1990, 1, 1};
    return {common::FullYear(static_cast<int>(year)), static_cast<int>(month), 1};
}

long ExportStore(const context::App& app, const ExportChoice& choice, MessageSink& sink) {
    std::vector<store::StoredFile> files;
    for (store::StoredFile& file : store::StoredMessageFiles(app))
        if (Chosen(choice, file)) files.push_back(std::move(file));
    const auto newWork = [&] {
        return [&](std::size_t item, const std::atomic<bool>&) {
            const store::StoredFile& file = files[item];
            const common::Date month = FileMonth(common::FileNamePart(file.path));
            std::vector<Exported> messages;
            const auto keep = [&](const MailMessage& message) {
                messages.push_back({message.messageId, sink.text(message)});
            };
            if (file.kind == store::StoredKind::Mail)
                ReadStoredMail(file.path, [&](StoredMail& mail) { keep(MailLogMessage(mail, month)); });
            else
                ReadStoredNotes(file.path, file.key, [&](StoredNote& note) { keep(NoteMessage(note, month)); });
            return messages;
        };
    };
    platform::OrderedWork<std::vector<Exported>> work(files.size(), newWork, platform::WorkerThreads(kMostThreads),
                                                      kFilesAhead);
    // Each message is passed on once, as first met. Two message IDs of one
    // 64-bit hash are not to be expected in any store.
    std::unordered_set<std::uint64_t> seen;
    long count = 0;
    while (const auto messages = work.next()) {
        for (const Exported& message : *messages) {
            if (!seen.insert(Hash(message.messageId)).second) continue;
            sink.add(message.messageId, message.text);
            ++count;
        }
    }
    return count;
}

}  // namespace mailexport
