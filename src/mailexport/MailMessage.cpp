#include "mailexport/MailMessage.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/Cp932.h"
#include "common/Text.h"

namespace mailexport {

namespace {

constexpr std::size_t kLineRoom = 78;
constexpr std::size_t kLongestLine = 998;
// Bytes of text per encoded-word: 48 base64 characters, 60 with the framing.
constexpr std::size_t kWordBytes = 36;

const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The number in `width` digits with leading zeros.
void AppendDigits(std::string& out, int number, int width) {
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
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
    }
}

// Where the next encoded-word ends: as many whole characters as fit.
std::size_t WordEnd(std::string_view text, std::size_t from) {
    std::size_t end = std::min(from + kWordBytes, text.size());
    while (end < text.size() && end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end > from ? end : std::min(from + kWordBytes, text.size());
}

std::string EncodedWords(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = WordEnd(text, pos);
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

// Whether the text from a line's start begins with ">"s and "From ".
bool NeedsFromQuote(std::string_view text) {
    const std::size_t start = text.find_first_not_of('>');
    return start != std::string_view::npos && text.substr(start).starts_with("From ");
}

// 8bit text holds no line of more than 998 bytes, no CR outside a line end and no NUL.
bool NeedsQuotedPrintable(std::string_view body) {
    if (body.find('\r') != std::string_view::npos || body.find('\0') != std::string_view::npos) return true;
    std::size_t start = 0;
    for (std::size_t end = body.find('\n'); end != std::string_view::npos; end = body.find('\n', start)) {
        if (end - start > kLongestLine) return true;
        start = end + 1;
    }
    return body.size() - start > kLongestLine;
}

// Quoted-printable (RFC 2045): "=" and every byte outside printable ASCII as
// "=XX", a blank before a line end too, and soft line breaks ("=" at the end)
// that keep each line within 76 characters.
std::string QuotedPrintable(std::string_view body) {
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == '\n') {
            out += '\n';
            column = 0;
            continue;
        }
        const bool lineEnd = i + 1 == body.size() || body[i + 1] == '\n';
        const bool plain = c != '=' && ((c > ' ' && c < 0x7F) || (c == ' ' && !lineEnd));
        char piece[4] = {static_cast<char>(c), 0, 0, 0};
        if (!plain) std::snprintf(piece, sizeof piece, "=%02X", c);
        const std::size_t width = plain ? 1 : 3;
        if (column + width > 75) {
            out += "=\n";
            column = 0;
        }
        out += piece;
        column += width;
    }
    return out;
}

void AppendBody(std::string& out, std::string_view body, FromQuoting quoting) {
    std::size_t copied = 0;  // the body up to there is in `out`
    for (std::size_t line = 0; quoting == FromQuoting::Mboxrd && line < body.size();) {
        if ((body[line] == '>' || body[line] == 'F') && NeedsFromQuote(body.substr(line))) {
            out.append(body, copied, line - copied);
            out += '>';
            copied = line;
        }
        line = body.find('\n', line);
        if (line != std::string_view::npos) ++line;
    }
    out.append(body, copied);
    if (!body.empty() && body.back() != '\n') out += '\n';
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
    std::string text = kWeekdays[common::Weekday(t.date)];
    text += ", " + std::to_string(t.date.day) + " " + kMonths[t.date.month - 1] + " ";
    AppendDigits(text, t.date.year, 4);
    text += ' ';
    AppendTime(text, t);
    return text + " +0900";
}

std::string MboxFromLine(const MailMessage& message) {
    const common::DateTime& t = message.date;
    std::string line = "From " + AddressOf(message.from) + " " + kWeekdays[common::Weekday(t.date)] + " " +
                       kMonths[t.date.month - 1] + (t.date.day < 10 ? "  " : " ") + std::to_string(t.date.day) + " ";
    AppendTime(line, t);
    line += ' ';
    AppendDigits(line, t.date.year, 4);
    return line;
}

void AppendMessage(std::string& out, const MailMessage& message, FromQuoting quoting) {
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
    const std::string body = common::ShownText(message.body);
    if (NeedsQuotedPrintable(body)) {
        out += "Content-Transfer-Encoding: quoted-printable\n\n";
        AppendBody(out, QuotedPrintable(body), quoting);
    } else {
        out += "Content-Transfer-Encoding: 8bit\n\n";
        AppendBody(out, body, quoting);
    }
}

}  // namespace mailexport
