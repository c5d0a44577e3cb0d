#pragma once
// CP932 (Shift-JIS) at the file edge, UTF-8 inside.
//
// The codec is lossless: DecodeCp932 then EncodeCp932 gives back the original
// bytes for every byte string. Bytes that do not decode, and double-byte codes
// that a plain round trip would turn into other bytes (CP932's duplicate codes),
// become escape code points outside the Unicode ranges CP932 maps to:
//   U+10FF00 + b      a single byte b that is not valid CP932
//   U+F0000 + (l<<8|t) a valid double-byte code l,t that is not the canonical
//                      encoding of its character
// EncodeCp932 turns them back into the same bytes. A UTF-8 character that CP932
// cannot hold is encoded as "?".
#include <cstddef>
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

// True for the escape code points above.
bool IsEscapeCodePoint(char32_t cp);
// True when CP932 can hold the code point (escape code points included).
bool IsCp932CodePoint(char32_t cp);

}  // namespace common
