#pragma once
// The -lh5- method of LHA archives: LZSS over an 8 KiB window (matches of 3 to
// 256 bytes), coded in blocks with static Huffman tables.
//
// Block layout (bits, most significant first):
//   16        number of codes in the block
//   T table   code lengths of the 19 symbols that code the C lengths
//   C table   code lengths of the 510 literal/length codes
//   P table   code lengths of the 14 distance classes
//   codes     C code; for a match (C >= 256, length C - 253) a P code p,
//             then p - 1 extra bits: distance - 1 = 2^(p-1) + extra (p >= 1)
// A table of one symbol is written as a count of 0 and that symbol.
#include <optional>
#include <string>
#include <string_view>

namespace platform::lha {

std::string Lh5Compress(std::string_view data);
// Nothing when the stream is damaged or does not give `size` bytes.
std::optional<std::string> Lh5Decompress(std::string_view packed, std::size_t size);

}  // namespace platform::lha
