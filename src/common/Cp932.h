#pragma once
// CP932 (Shift-JIS) at the file edge, UTF-8 inside.
//
// Text in memory keeps the codes it was written with: DecodeCp932 then
// EncodeCp932 gives back the original bytes for every byte string, so a file
// rewritten from the text it was read as keeps its bytes. Bytes that do not
// decode, and double-byte codes that a plain round trip would turn into other
// bytes (CP932's duplicate codes: NEC row 13, the NEC-selected IBM extensions,
// the IBM extensions), become escape code points outside the Unicode ranges
// CP932 maps to:
//   U+10FF00 + b      a single byte b that is not valid CP932
//   U+F0000 + (l<<8|t) a valid double-byte code l,t that is not the code
//                      EncodeCp932 writes for its character
// EncodeCp932 turns them back into the same bytes; it writes every character
// with its preferred code (the one Windows writes). A UTF-8 character that
// CP932 cannot hold is encoded as "?": what the member writes into a message
// is checked first (FirstUnwritable), so that nothing is changed unseen.
//
// What is shown is ShownText: every code CP932 maps to a character shows that
// character, duplicate codes included (0xEEE0 and 0xFBFC both show 髙), and
// each byte that is no CP932 shows as U+FFFD.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::string DecodeCp932(std::string_view bytes);
// DecodeCp932 onto the end of `out`, which saves a string per line in long loops.
void AppendDecodedCp932(std::string& out, std::string_view bytes);
std::string EncodeCp932(std::string_view utf8);
// The number of characters (code points) DecodeCp932 makes of the bytes,
// counted without decoding them.
std::size_t Cp932CharCount(std::string_view bytes);
// Whether the two bytes form one character, as DecodeCp932 reads them.
bool IsCp932Pair(unsigned char lead, unsigned char trail);
// The character DecodeCp932 makes of the bytes at `pos`, which moves past them.
char32_t NextCp932(std::string_view bytes, std::size_t& pos);

// The code point as shown: the character of a duplicate code's escape, U+FFFD
// for the escape of a byte; any other code point as it is.
char32_t ShownCodePoint(char32_t cp);
// The text with each code point as shown.
std::string ShownText(std::string_view utf8);
// Whether ShownText leaves the text as it is (it holds no escapes).
bool ShownAsIs(std::string_view utf8);
// A shown text that was edited, put back over the text it showed: the code
// points the edit left unchanged at the start and at the end are the original
// ones, so that they keep the codes they were written with.
std::string KeepWrittenCodes(std::string_view original, std::string_view edited);
// The code EncodeCp932 writes for the character of the double-byte code
// lead<<8|trail: the code itself unless it is a duplicate; 0 for bytes that
// are no pair.
unsigned PreferredCp932Pair(unsigned code);

// A character of a text that CP932 cannot hold, and where it is: line and
// column (in characters), both from 1.
struct UnwritableCharacter {
    char32_t cp = 0;
    std::size_t line = 0;
    std::size_t column = 0;
};
// The first such character of the text: one CP932 has no code for, the escape
// of a byte that is no CP932, or a byte that is no UTF-8 (as U+FFFD). The
// escape of a duplicate code is written as the code it stands for.
std::optional<UnwritableCharacter> FirstUnwritable(std::string_view utf8);

// True for the escape code points above.
bool IsEscapeCodePoint(char32_t cp);
// True when CP932 can hold the code point (escape code points included).
bool IsCp932CodePoint(char32_t cp);

}  // namespace common
