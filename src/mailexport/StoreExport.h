#pragma once
// The walk over the store that an export makes: the past logs (and monthly
// logs of release 0.8x) of the chosen forums and, when asked, the mail logs,
// each message as a mail message. The latest captures are left out, since
// what they hold is stored in those files too; a message met again (a base
// note is stored anew with every patrol that reads it) is passed on once,
// as first met.
#include <string>
#include <string_view>
#include <vector>

#include "context/App.h"
#include "mailexport/MailMessage.h"

namespace mailexport {

struct ExportChoice {
    std::vector<std::string> forums;  // none: every registered forum
    bool mail = false;
};

// Where an export writes. Each message's text is made first, on the threads
// that read the store, then written, in store order; a message too long to
// hold is made and written a piece at a time.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // How its "From " lines are quoted, and what comes before and after each message.
    virtual FromQuoting quoting() const = 0;
    virtual void appendStart(std::string& /*out*/, const MailMessage& /*message*/) const {}
    virtual void appendEnd(std::string& /*out*/) const {}
    // The message as this sink writes it onto the end of `out`; called on several threads at once.
    void appendText(std::string& out, const MailMessage& message) const {
        appendStart(out, message);
        AppendMessage(out, message, quoting());
        appendEnd(out);
    }
    // Writes the message with this message ID, whose text `write` then gives
    // in pieces until `end`; false when it is not written (it is there already).
    virtual bool begin(std::string_view messageId) = 0;
    virtual void write(std::string_view text) = 0;
    virtual void end() = 0;
    // Writes the message with this message ID and text.
    void add(std::string_view messageId, std::string_view text) {
        if (!begin(messageId)) return;
        write(text);
        end();
    }
};

// The month a store file's name tells (%CNNYYMM.log, #YY-MM.log, %YY-MM.log),
// its first day; 1 January 1990 for another name. Years 30-99 are 19yy.
common::Date FileMonth(const std::string& name);

// Throws common::FileError when a file cannot be read. The chosen forums are
// registered ones (the caller checks them).
// Returns the number of messages passed on.
long ExportStore(const context::App& app, const ExportChoice& choice, MessageSink& sink);

}  // namespace mailexport
