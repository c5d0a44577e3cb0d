/*
 * Builds the text of one mail message: header lines whose values are folded or encoded to fit, and
 * a body sent either as it is or as quoted-printable. The body is checked first, since the header
 * must name its encoding before the body follows. AppendMessage does this for a body held whole; a
 * caller with a body in pieces runs BodyCheck over all of it, then AppendHead, then a BodyEncoder
 * with the same answer. The encoder carries column, held blank and line start from piece to piece,
 * and finish() must come last to release them.
 */
#include "mailexport/MailMessage.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/Cp932.h"
#include "common/Text.h"

namespace mailexport {

namespace {

constexpr std::size_t kLineRoom = 78;
// Bytes of text per encoded-word: 48 base64 characters, 60 with the framing.
constexpr std::size_t kWordBytes = 36;

const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The number in `width` digits with leading zeros.
void AppendDigits(std::string& out, int number, int width) {
    // Room for four digits, so width must not pass 4; higher digits of a longer number are
    // dropped.
    char digits[4];
    for (int i = width - 1; i >= 0; --i, number /= 10) digits[i] = static_cast<char>('0' + number % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

// hh:mm:ss
void AppendTime(std::string& out, const common::DateTime& t) {
    AppendDigits(out, t.hour, 2);
    out += ':';
    AppendDigits(out, t.minute, 2);
    out += ':';
    AppendDigits(out, t.second, 2);
}

// The dot and "=" are left out, so AtomText writes them as =2E and =3D, and an "=" in its result
// always starts a code.
bool IsAtomChar(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-/?^_`{|}~", c) != nullptr;
}

bool IsPrintableAscii(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Text that can stand in a header as it is: printable ASCII, words parted by
// single blanks, nothing a decoder could take for an encoded-word.
bool IsPlainText(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    if (text.find("  ") != std::string_view::npos || text.find("=?") != std::string_view::npos) return false;
    for (const char c : text) {
        if (!IsPrintableAscii(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

void AppendBase64(std::string& out, std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned v = 0;
        for (std::size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // A short last group of n bytes gives n + 1 digits and is filled up with "=": the single
        // byte "A" (0x41) makes v 0x410000 and comes out as "QQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
    }
}

// Where the next encoded-word ends: as many whole characters as fit.
std::size_t WordEnd(std::string_view text, std::size_t from) {
    // Steps back from the cut while it points at a UTF-8 continuation byte (10xxxxxx). With one
    // ASCII letter before three-byte characters, the cut at 36 falls inside the character at 34 to
    // 36, so the word ends at 34.
    std::size_t end = std::min(from + kWordBytes, text.size());
    while (end < text.size() && end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // Nothing but continuation bytes: cut at the full size anyway, or EncodedWords would never
    // advance.
    return end > from ? end : std::min(from + kWordBytes, text.size());
}

std::string EncodedWords(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = WordEnd(text, pos);
        // A decoder drops the blank between two adjacent encoded-words, so folding here adds
        // nothing to the text.
        if (!out.empty()) out += "\n ";
        out += "=?UTF-8?B?";
        AppendBase64(out, text.substr(pos, end - pos));
        out += "?=";
        pos = end;
    }
    return out;
}

// Plain words, folded at blanks before a line would pass its room.
std::string FoldedWords(std::string_view text, std::size_t used) {
    std::string out;
    std::size_t column = used;
    for (std::size_t pos = 0; pos <= text.size();) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        if (!out.empty()) {
            // The 1 is the blank before the word. At column 69 a word of 8 bytes just fits and one
            // of 9 folds; a word longer than a line is not split.
            const bool fold = column + 1 + word.size() > kLineRoom;
            out += fold ? "\n " : " ";
            column = fold ? 1 : column + 1;
        }
        out += word;
        column += word.size();
        pos = end + 1;
    }
    return out;
}

// The length of the last line of a (folded) text that starts at `used`.
std::size_t LastLineEnd(std::string_view text, std::size_t used) {
    const std::size_t fold = text.rfind('\n');
    return fold == std::string_view::npos ? used + text.size() : text.size() - fold - 1;
}

std::string AddressOf(const Sender& member) {
    return (member.id.empty() ? std::string("unknown") : AtomText(member.id)) + "@" + kMemberDomain;
}

std::string DisplayName(std::string_view handle) {
    bool ascii = handle.find("=?") == std::string_view::npos;
    for (const char c : handle) ascii = ascii && IsPrintableAscii(static_cast<unsigned char>(c));
    // An encoded-word must stand outside quotes, as a decoder leaves quoted text alone.
    if (!ascii) return EncodedWords(handle);
    std::string quoted = "\"";
    for (const char c : handle) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// From: "name" <address>, the address folded onto a line of its own when it does not fit.
void AppendFrom(std::string& out, const Sender& member) {
    const std::string address = "<" + AddressOf(member) + ">";
    out += "From: ";
    if (!member.handle.empty()) {
        const std::string name = DisplayName(member.handle);
        out += name;
        out += LastLineEnd(name, 6) + 1 + address.size() > kLineRoom ? "\n " : " ";
    }
    out += address + "\n";
}

}  // namespace

std::string AtomText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAtomChar(byte)) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "=%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string HeaderText(std::string_view text, std::size_t used) {
    if (text.empty()) return {};
    return IsPlainText(text) ? FoldedWords(text, used) : EncodedWords(text);
}

// HashText makes Maildir file names of this value, so a changed result would export messages again
// into a Maildir that already holds them.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

std::string HashText(std::string_view text) {
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Hash(text)));
    return hex;
}

std::string DateHeader(const common::DateTime& t) {
    // The tables are indexed unchecked: the weekday must be 0 to 6 from Sunday and the month 1 to
    // 12.
    std::string text = kWeekdays[common::Weekday(t.date)];
    text += ", " + std::to_string(t.date.day) + " " + kMonths[t.date.month - 1] + " ";
    AppendDigits(text, t.date.year, 4);
    text += ' ';
    AppendTime(text, t);
    return text + " +0900";
}

std::string MboxFromLine(const MailMessage& message) {
    const common::DateTime& t = message.date;
    // The day is padded with a blank to two places, as in "Thu Apr  3 20:00:00 1997".
    std::string line = "From " + AddressOf(message.from) + " " + kWeekdays[common::Weekday(t.date)] + " " +
                       kMonths[t.date.month - 1] + (t.date.day < 10 ? "  " : " ") + std::to_string(t.date.day) + " ";
    AppendTime(line, t);
    line += ' ';
    AppendDigits(line, t.date.year, 4);
    return line;
}

void AppendHead(std::string& out, const MailMessage& message, bool quotedPrintable) {
    // The texts show each character as written; the Message-ID was made of them as stored.
    AppendFrom(out, {message.from.id, common::ShownText(message.from.handle)});
    out += "Date: " + DateHeader(message.date) + "\n";
    out +=
        message.subject.empty() ? "Subject:\n" : "Subject: " + HeaderText(common::ShownText(message.subject), 9) + "\n";
    out += "Message-ID: <" + message.messageId + ">\n";
    if (!message.inReplyTo.empty()) {
        out += "In-Reply-To: <" + message.inReplyTo + ">\n";
        out += "References: <" + message.inReplyTo + ">\n";
    }
    out += "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\n";
    out += quotedPrintable ? "Content-Transfer-Encoding: quoted-printable\n\n" : "Content-Transfer-Encoding: 8bit\n\n";
}

void AppendMessage(std::string& out, const MailMessage& message, FromQuoting quoting) {
    const std::string body = common::ShownText(message.body);
    BodyCheck check;
    check.add(body);
    AppendHead(out, message, check.quotedPrintable());
    BodyEncoder encoder(quoting, check.quotedPrintable());
    encoder.add(out, body);
    encoder.finish(out);
}

void BodyCheck::add(std::string_view piece) {
    if (piece.find('\r') != std::string_view::npos || piece.find('\0') != std::string_view::npos)
        m_quotedPrintable = true;
    for (std::size_t start = 0; !m_quotedPrintable;) {
        const std::size_t end = piece.find('\n', start);
        // The count runs on across pieces: 600 bytes and then 399 more without a line feed make
        // 999, over the limit.
        m_lineBytes += (end == std::string_view::npos ? piece.size() : end) - start;
        if (m_lineBytes > kLongestLine) m_quotedPrintable = true;
        if (end == std::string_view::npos) break;
        m_lineBytes = 0;
        start = end + 1;
    }
}

void BodyEncoder::add(std::string& out, std::string_view piece) {
    if (!m_quotedPrintable) return quote(out, piece);
    // Encoding comes before From quoting, because a soft line break can put "From " at the start
    // of a line that the body did not have.
    encode(piece, false);
    quote(out, m_encoded);
}

void BodyEncoder::finish(std::string& out) {
    if (m_quotedPrintable) {
        // No byte can follow now, so a held blank ends its line and becomes "=20".
        encode({}, true);
        quote(out, m_encoded);
    }
    // A line start held back is no "From " line.
    out.append(m_quotes, '>');
    // Gives back just the letters matched so far; a body ending in ">Fr" has one ">" and two
    // letters held.
    out.append("From ", m_fromBytes);
    m_quotes = m_fromBytes = 0;
    if (m_last != '\n') out += '\n';
}

// Quoted-printable (RFC 2045): "=" and every byte outside printable ASCII as
// "=XX", a blank before a line end too, and soft line breaks ("=" at the end)
// that keep each line within 76 characters.
void BodyEncoder::encode(std::string_view piece, bool atEnd) {
    m_encoded.clear();
    const auto put = [this](unsigned char c, bool lineEnd) {
        if (c == '\n') {
            m_encoded += '\n';
            m_column = 0;
            return;
        }
        const bool plain = c != '=' && ((c > ' ' && c < 0x7F) || (c == ' ' && !lineEnd));
        char code[4] = {static_cast<char>(c), 0, 0, 0};
        if (!plain) std::snprintf(code, sizeof code, "=%02X", c);
        const std::size_t width = plain ? 1 : 3;
        // The 76th place is kept for the "=" of a soft break. At column 72 a code of three
        // characters still fits; at 73 the line is broken first, so a code is never split.
        if (m_column + width > 75) {
            m_encoded += "=\n";
            m_column = 0;
        }
        m_encoded.append(code, width);
        m_column += width;
    };
    // The blank held from the last piece is settled by this piece's first byte; an empty piece
    // tells nothing and keeps it held.
    if (m_heldBlank && (!piece.empty() || atEnd)) {
        m_heldBlank = false;
        put(' ', piece.empty() || piece[0] == '\n');
    }
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const auto c = static_cast<unsigned char>(piece[i]);
        if (c == ' ' && i + 1 == piece.size() && !atEnd) {
            m_heldBlank = true;
            break;
        }
        put(c, i + 1 == piece.size() || piece[i + 1] == '\n');
    }
}

// The text onto `out`, a line that begins with ">"s and "From " given one more ">" (mboxrd).
void BodyEncoder::quote(std::string& out, std::string_view text) {
    if (text.empty()) return;
    if (m_quoting == FromQuoting::None) {
        out += text;
        m_last = text.back();
        return;
    }
    static constexpr std::string_view kFrom = "From ";
    for (std::size_t i = 0; i < text.size();) {
        if (m_lineStart) {
            // Counts ">"s and matched letters without writing them, and the counts outlive the
            // call: "Fr" and then "om me" is still found. A ">" counts only before the first
            // letter.
            while (i < text.size() && m_fromBytes < kFrom.size()) {
                if (m_fromBytes == 0 && text[i] == '>') {
                    ++m_quotes;
                } else if (text[i] == kFrom[m_fromBytes]) {
                    ++m_fromBytes;
                } else {
                    break;
                }
                ++i;
            }
            if (i == text.size() && m_fromBytes < kFrom.size()) break;  // the next piece tells
            // Writes out what was counted, ">From " as ">>From "; for "Frog" the loop stopped at
            // "g", and "Fro" goes out unchanged.
            if (m_fromBytes == kFrom.size()) out += '>';
            out.append(m_quotes, '>');
            out.append(kFrom.substr(0, m_fromBytes));
            m_quotes = m_fromBytes = 0;
            m_lineStart = false;
        }
        const std::size_t end = text.find('\n', i);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
        out.append(text.substr(i, stop - i));
        i = stop;
        m_lineStart = end != std::string_view::npos;
    }
    // Set even when the line start is still held, so that finish() knows the line has no end yet.
    m_last = text.back();
}

}  // namespace mailexport
