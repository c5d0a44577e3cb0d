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
