#pragma once
// The note header: the four lines of the service's output that introduce one
// message, a base note or a response:
//    Note 3 通信ソフトとモデムのフォーラム (FCOMM)
//   [ BASENOTE ]                      or  [ RESPONSE: 5 of 9 ]
//   Title:ログの文字化け
//   Bytes:    62  Date : Thu Apr 04/10/97 20:00  Author:QLB00005 (ゆうこ)
// Line 1 holds the base-note number from column 7, the forum title and the
// forum ID in the line's last parentheses (a title may hold parentheses of
// its own: "初心者の部屋(12)", "(株)の会"); line 4 the author's ID after "Author:", the handle
// in the first parentheses and the date 15 characters after "Date :".
// Everything here works on decoded (UTF-8) lines; the searches for ASCII
// texts go by bytes, which no character of another length can hold.
#include <array>
#include <string>
#include <string_view>

#include "settings/Settings.h"

namespace store {

using HeaderLines = std::array<std::string, 4>;

// The text in the first parentheses; when they hold a number and further
// parentheses follow, the text of those instead. "" when there is none.
std::string ParenText(std::string_view text);
// Where the forum ID of a header line (note header line 1, index header)
// begins: after the "(" of the line's last parentheses. npos without any.
std::size_t ForumIdStart(std::string_view line);
// That forum ID as the registry keeps it, each double quote and CR a blank, so that
// the ID read back from forum.dat matches. "" when there is none.
std::string HeaderForumId(std::string_view line);

// Whether header line 1 belongs in a capture or store file of the forum
// `forumId`, which holds that forum's messages only (a header of another
// forum in it is text of a message); any forum's when `forumId` is empty.
bool OfForum(std::string_view line1, std::string_view forumId);

// The fixed patterns of the splitter.
bool NoteHeaderFixed(const HeaderLines& lines);
// The configurable keywords of the settings (line i checked when its switch is 1).
bool NoteHeaderKeywords(const settings::Settings& settings, const HeaderLines& lines);

// Line 1 of a header cut into its number and forum title. The number runs
// from column 7 up to the first blank after it (a title may begin with a
// digit: " Note 1 9人の会 (F9)" is base note 1 of 9人の会); the title runs
// from that blank up to the "(" of the forum ID, trimmed. The forum ID is
// HeaderForumId's.
struct NoteLine {
    long long number = 0;
    std::string_view forumTitle;  // into the line
};
NoteLine ReadNoteLine(std::string_view line1);
bool IsBaseNoteLine(std::string_view line2);
// The text between "[ RESPONSE:" and "of"; "0" when line 2 has no such part.
std::string ResponseNumber(std::string_view line2);
// The numeric value of the text after "of" (the base note's response count); 0 without one.
long long ResponseCount(std::string_view line2);
std::string MessageTitle(std::string_view line3);
std::string AuthorId(std::string_view line4);
// From the "(" after "Author:" and the ID to the last ")" (before the date
// when the date follows): a handle may hold parentheses of its own.
std::string AuthorHandle(std::string_view line4);
// The byte count of line 4: the number after "Bytes:", 0 without it. The
// body's CP932 bytes with CR LF per line; works on the raw line as well.
long long HeaderBytes(std::string_view line4);
// mm/dd/yy as the header shows it; "" without "Date :".
std::string HeaderDate(std::string_view line4);
// hh:mm after that date; "" when line 4 has none there.
std::string HeaderTime(std::string_view line4);

// Whether the registration pass can cut its fields out of a header: a forum
// ID, a line 3 of six characters at least and "Author:" in line 4.
bool HasHeaderFields(const HeaderLines& lines);

}  // namespace store
