#include "mailexport/StoreExport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/Clock.h"
#include "common/Cp932.h"
#include "common/IdSet.h"
#include "common/Path.h"
#include "common/Text.h"
#include "mailexport/StoredMail.h"
#include "mailexport/StoredNotes.h"
#include "platform/OrderedWork.h"
#include "platform/os/File.h"
#include "store/StoredMessageFiles.h"

namespace mailexport {

namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Chosen(const ExportChoice& choice, const store::StoredFolder& folder) {
    if (folder.kind == store::StoredKind::Mail) return choice.mail;
    if (folder.kind != store::StoredKind::Forum) return false;
    return choice.forums.empty() ||
           std::find(choice.forums.begin(), choice.forums.end(), folder.key) != choice.forums.end();
}

// A file's messages as the sink writes them, one after another in one
// string, and their message IDs in another: nothing is allocated per message
// to hand them on.
class FileMessages {
public:
    void add(const MailMessage& message, const MessageSink& sink) {
        m_ids += message.messageId;
        sink.appendText(m_texts, message);
        m_ends.emplace_back(m_ids.size(), m_texts.size());
    }
    // A message too long to hold: the file is written in pieces instead.
    bool tooLarge = false;
    std::size_t size() const { return m_ends.size(); }
    std::string_view id(std::size_t i) const { return part(m_ids, i, &Ends::first); }
    std::string_view text(std::size_t i) const { return part(m_texts, i, &Ends::second); }
    // The bytes it holds, which are about what making them cost too.
    std::size_t weight() const {
        return sizeof *this + m_ids.capacity() + m_texts.capacity() + m_ends.capacity() * sizeof(Ends);
    }

private:
    using Ends = std::pair<std::size_t, std::size_t>;
    std::string_view part(const std::string& all, std::size_t i, std::size_t Ends::*end) const {
        const std::size_t begin = i == 0 ? 0 : m_ends[i - 1].*end;
        return std::string_view(all).substr(begin, m_ends[i].*end - begin);
    }
    std::string m_ids, m_texts;
    std::vector<Ends> m_ends;  // where each message's ID and text end
};

// The files are read on threads of their own, this many at a time at most,
// each taking a run of files whose messages take about kRunBytes, at most
// kMostRun files; the messages held, in work or waiting, take about kHeldBytes.
constexpr unsigned kMostThreads = 10;
constexpr std::size_t kMostRun = 256;
constexpr std::size_t kRunBytes = std::size_t{1} << 20;
constexpr std::size_t kFilesAhead = 4096;
constexpr std::size_t kHeldBytes = std::size_t{2} << 20;
// A message whose body passes kLongestHeld is made and written in pieces of kPieceBytes.
constexpr std::size_t kLongestHeld = std::size_t{1} << 20;
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

// The messages of a forum's file that holds a message too long to hold, read
// twice: for whether each body goes as quoted-printable, and then to write
// them a piece at a time. Returns the number passed on.
long WriteInPieces(const std::string& path, const std::string& forumId, const common::Date& month, MessageSink& sink,
                   common::IdSet& seen) {
    std::vector<bool> quotedPrintable;
    BodyCheck check;
    const auto checkPiece = [&](StoredNote& note) {
        check.add(common::ShownText(note.body));
        return true;
    };
    ReadStoredNotes(path, forumId, NotePieces{kPieceBytes, checkPiece, [&](StoredNote& note) {
                                                  checkPiece(note);
                                                  quotedPrintable.push_back(check.quotedPrintable());
                                                  check = {};
                                              }});
    long count = 0;
    std::size_t index = 0;
    bool started = false, writing = false;
    std::optional<BodyEncoder> encoder;
    std::string out;
    const auto writePiece = [&](StoredNote& note) {
        if (!started) {
            started = true;
            StoredNote fields{note.forumId, note.baseNote, note.response, note.title, note.authorId,
                              note.handle,  note.date,     note.time,     {}};
            const MailMessage message = NoteMessage(fields, month);
            // A file that changed since it was checked is written as far as it was.
            writing = index < quotedPrintable.size() && seen.insert(Hash(message.messageId));
            count += writing;
            writing = writing && sink.begin(message.messageId);
            if (writing) {
                out.clear();
                sink.appendStart(out, message);
                AppendHead(out, message, quotedPrintable[index]);
                sink.write(out);
                encoder.emplace(sink.quoting(), quotedPrintable[index]);
            }
        }
        if (!writing) return true;
        out.clear();
        encoder->add(out, common::ShownText(note.body));
        sink.write(out);
        return true;
    };
    ReadStoredNotes(path, forumId, NotePieces{kPieceBytes, writePiece, [&](StoredNote& note) {
                                                  writePiece(note);
                                                  if (writing) {
                                                      out.clear();
                                                      encoder->finish(out);
                                                      sink.appendEnd(out);
                                                      sink.write(out);
                                                      sink.end();
                                                  }
                                                  started = false;
                                                  ++index;
                                              }});
    return count;
}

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
    std::vector<store::StoredFolder> folders = store::StoredMessageFolders(app);
    std::erase_if(folders, [&](const store::StoredFolder& folder) { return !Chosen(choice, folder); });
    // Each file as its folder and name.
    std::vector<std::pair<const store::StoredFolder*, const std::string*>> files;
    for (const store::StoredFolder& folder : folders)
        for (const std::string& name : folder.names) files.emplace_back(&folder, &name);
    const auto newWork = [&] {
        os::UseOwnFileTable();
        return [&](std::size_t item, const std::atomic<bool>&) {
            const auto [folder, name] = files[item];
            const std::string path = common::JoinPath(folder->folder, *name);
            const common::Date month = FileMonth(*name);
            FileMessages messages;
            const auto keep = [&](const MailMessage& message) { messages.add(message, sink); };
            if (folder->kind == store::StoredKind::Mail)
                ReadStoredMail(path, [&](StoredMail& mail) { keep(MailLogMessage(mail, month)); });
            else
                ReadStoredNotes(path, folder->key,
                                NotePieces{kLongestHeld,
                                           [&](StoredNote&) {
                                               messages.tooLarge = true;
                                               return false;
                                           },
                                           [&](StoredNote& note) { keep(NoteMessage(note, month)); }});
            return messages;
        };
    };
    using Work = platform::OrderedWork<FileMessages>;
    const auto weight = [](const FileMessages& messages) { return messages.weight(); };
    Work work(files.size(), newWork, platform::WorkerThreads(kMostThreads), kFilesAhead,
              Work::Runs{kMostRun, weight, kHeldBytes, weight, kRunBytes});
    // Each message is passed on once, as first met. Two message IDs of one
    // 64-bit hash are not to be expected in any store. A message ID names
    // its forum (or the mail), whose files come one after another: what was
    // met is forgotten at the next folder's files, so that memory stays within
    // what one forum holds.
    common::IdSet seen;
    const store::StoredFolder* folder = nullptr;
    long count = 0;
    for (const auto& file : files) {
        const auto messages = work.next();
        if (file.first != folder) seen.clear();
        folder = file.first;
        if (messages->tooLarge) {
            count += WriteInPieces(common::JoinPath(folder->folder, *file.second), folder->key, FileMonth(*file.second),
                                   sink, seen);
            continue;
        }
        for (std::size_t i = 0; i < messages->size(); ++i) {
            if (!seen.insert(Hash(messages->id(i)))) continue;
            sink.add(messages->id(i), messages->text(i));
            ++count;
        }
    }
    return count;
}

}  // namespace mailexport
