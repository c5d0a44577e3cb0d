#pragma once
// The headers that begin the stored messages, as the readers of each kind of
// file find them: the note header of the forum logs and the header of a
// bulletin (mail logs are searched on the mails of their reader,
// MailLogScan.h). Each is read from the raw
// CP932 lines from the message's first line on; only lines whose bytes can
// begin a header are decoded.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/Settings.h"
#include "store/StoredMessageFiles.h"

namespace search {

struct MessageInfo {
    std::string forumId;  // from the note header; empty for mail and bulletins
    long long baseNote = 0;
    std::string response = "0";  // "0" for a base note, a mail or a bulletin
    std::string authorId, handle;
    std::string date;  // mm/dd/yy as stored
    std::string title;
    long long bytes = 0;  // the byte count of a note header
    bool operator==(const MessageInfo&) const = default;
};

using RawLines = std::array<std::string_view, 4>;

class HeaderReader {
public:
    // The reader of a forum log or of bulletins; a forum log's uses the log-splitting
    // keywords of the settings, as the log view does, which must outlive it.
    // A forum's stored files hold that forum's messages only: a header of
    // another forum in one is text of a message (store::OfForum), and so is
    // a header inside the body of the message before it (store::BodySpan).
    // The reader serves the file `path`, whose lines it is given in order.
    static std::unique_ptr<HeaderReader> For(store::StoredKind kind, const settings::Settings& settings,
                                             const std::string& forumId, const std::string& path);
    virtual ~HeaderReader() = default;

    // Whether a header may begin with this line: false rules one out cheaply.
    virtual bool mayBegin(std::string_view firstLine) const = 0;
    // The bytes every header's first line begins with, when no line ends a
    // text (endsText): the lines that do not begin with them need no look.
    // "" when every line is to be looked at.
    virtual std::string_view leading() const { return {}; }
    // The header of the message whose first line is lines[0], if it begins one.
    virtual std::optional<MessageInfo> read(const RawLines& lines) = 0;

    // The bytes of the file from `offset` on that its lines are given from,
    // until the next call: begins() looks there before it reads the file.
    virtual void hold(std::string_view bytes, std::uint64_t offset) {
        (void)bytes;
        (void)offset;
    }
    // Whether a message begins with these lines: a header that read() finds,
    // not inside the body of the message before it, with lines[0] beginning
    // at `line1` of the file and lines[3] ending at `line4End` (before its
    // line end). Called on the lines of the file in order.
    virtual bool begins(const RawLines& lines, std::uint64_t line1, std::uint64_t line4End) {
        (void)line1;
        (void)line4End;
        return read(lines).has_value();
    }

    // Whether the line ends the text of the message before it: the lines from
    // it up to the next header belong to no message.
    virtual bool endsText(std::string_view line) const {
        (void)line;
        return false;
    }

    // How many lines of a header are bookkeeping, not text of the message: 0
    // when they are text too.
    virtual std::size_t bookkeepingLines() const { return 0; }
    // Of those, the line holding the message's title, which is searched as
    // the title: the bytes of the line where the title begins; npos when the
    // line is not the title's.
    virtual std::size_t titleStart(std::size_t line, std::string_view bytes) const {
        (void)line;
        (void)bytes;
        return std::string_view::npos;
    }
};

}  // namespace search
