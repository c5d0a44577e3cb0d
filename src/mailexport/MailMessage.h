#pragma once
// One stored message as an Internet mail message (RFC 5322) in UTF-8:
//   From: =?UTF-8?B?...?= <QLB00005@member.invalid>
//   Date: Thu, 10 Apr 1997 20:00:00 +0900
//   Subject: =?UTF-8?B?...?=
//   Message-ID: <3.1.FCOMM@forum.invalid>
//   In-Reply-To: <3.0.FCOMM@forum.invalid>      (responses only, with References)
//   MIME-Version: 1.0
//   Content-Type: text/plain; charset=UTF-8
//   Content-Transfer-Encoding: 8bit              (quoted-printable for a body with
//                                                 a line of more than 998 bytes, a CR or a NUL)
// A member is an address of the reserved domain "member.invalid", whose
// local part is the user ID, and the handle is its display name: mail
// programs then show the handle and keep one member's messages together,
// in forums and in mail alike. The service's times are Japan's (+0900).
// Lines end in LF. The texts show each character as written (ShownText):
// duplicate codes as their characters, a byte that is no CP932 as U+FFFD.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Clock.h"

namespace mailexport {

inline constexpr const char* kMemberDomain = "member.invalid";

struct Sender {
    std::string id;      // the user ID
    std::string handle;  // "" for none
};

struct MailMessage {
    Sender from;
    common::DateTime date;
    std::string subject;
    std::string messageId;  // without the angle brackets
    std::string inReplyTo;  // "" for a message that starts a thread
    std::string body;       // UTF-8, every line ended by LF
};

// How a line that begins with ">"s and "From " is kept apart from the
// separator lines of an mbox: one more ">" (mboxrd), or none (Maildir).
enum class FromQuoting { None, Mboxrd };

// The header lines, an empty line and the body.
void AppendMessage(std::string& out, const MailMessage& message, FromQuoting quoting);
// The header lines and the empty line alone, for a body sent as quoted-printable or as 8bit.
void AppendHead(std::string& out, const MailMessage& message, bool quotedPrintable);

// Whether a body, shown (ShownText) and given in pieces, goes as
// quoted-printable: 8bit holds no line of more than 998 bytes, no CR
// outside a line end and no NUL.
class BodyCheck {
public:
    void add(std::string_view piece);
    bool quotedPrintable() const { return m_quotedPrintable || m_lineBytes > kLongestLine; }

private:
    static constexpr std::size_t kLongestLine = 998;
    std::size_t m_lineBytes = 0;
    bool m_quotedPrintable = false;
};

// A body as AppendMessage writes it, made of its shown text given in pieces
// of any size: the output is the same however the body is cut.
class BodyEncoder {
public:
    BodyEncoder(FromQuoting quoting, bool quotedPrintable) : m_quoting(quoting), m_quotedPrintable(quotedPrintable) {}
    void add(std::string& out, std::string_view piece);
    // The end of the body: what was held back, and a line end where the last line has none.
    void finish(std::string& out);

private:
    void encode(std::string_view piece, bool atEnd);
    void quote(std::string& out, std::string_view text);

    FromQuoting m_quoting;
    bool m_quotedPrintable;
    std::string m_encoded;  // a piece as quoted-printable
    std::size_t m_column = 0;
    bool m_heldBlank = false;  // a blank at a piece's end, until the next byte tells whether a line ends there
    // A line's start, held until it shows whether it is ">"s and "From ".
    bool m_lineStart = true;
    std::size_t m_quotes = 0, m_fromBytes = 0;
    char m_last = '\n';  // the last byte given, '\n' before any
};
// The separator line of an mbox: "From QLB00005@member.invalid Thu Apr 10 20:00:00 1997".
std::string MboxFromLine(const MailMessage& message);

// A text as an atom of an address or message ID: every byte outside the
// characters an atom may hold, and "=", written "=" and two hex digits.
std::string AtomText(std::string_view text);
// RFC 2047 encoded-words (UTF-8, base64) where the text needs them, split at
// characters; `used` is the room the line has taken before the text. The
// words go on folded lines that stay within 78 characters.
std::string HeaderText(std::string_view text, std::size_t used);
// A hash of the text (FNV-1a, 64 bits), the same on every run; HashText in 16 hex digits.
std::uint64_t Hash(std::string_view text);
std::string HashText(std::string_view text);
// "Thu, 10 Apr 1997 20:00:00 +0900"
std::string DateHeader(const common::DateTime& date);

}  // namespace mailexport
