#include "mailexport/StoreExport.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Text.h"
#include "mailexport/StoredMail.h"
#include "mailexport/StoredNotes.h"
#include "store/ForumRegistry.h"
#include "store/StoredFiles.h"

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

// Passes each message on once. Two message IDs of one 64-bit hash are not
// to be expected in any store.
class OnceSink {
public:
    explicit OnceSink(MessageSink& sink) : m_sink(sink) {}
    void add(const MailMessage& message) {
        if (!m_seen.insert(Hash(message.messageId)).second) return;
        m_sink.add(message);
        ++m_count;
    }
    long count() const { return m_count; }

private:
    MessageSink& m_sink;
    std::unordered_set<std::uint64_t> m_seen;  // hashes of the message IDs
    long m_count = 0;
};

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

long ExportStore(const settings::App& app, const ExportChoice& choice, MessageSink& sink) {
    for (const std::string& forum : choice.forums) {
        if (!store::IsRegistered(app, forum)) throw std::invalid_argument(forum + ": not a registered forum");
    }
    OnceSink once(sink);
    for (const store::StoredFile& file : store::StoredMessageFiles(app)) {
        if (!Chosen(choice, file)) continue;
        const common::Date month = FileMonth(common::FileNamePart(file.path));
        if (file.kind == store::StoredKind::Mail) {
            ReadStoredMail(file.path, [&](StoredMail& mail) { once.add(MailLogMessage(mail, month)); });
        } else {
            ReadStoredNotes(file.path, [&](StoredNote& note) { once.add(NoteMessage(note, month)); });
        }
    }
    return once.count();
}

}  // namespace mailexport
