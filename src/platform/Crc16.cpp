/*
 * Computes the checksum byte by byte from a table built at compile time.
 */
#include "platform/Crc16.h"

#include <array>

namespace platform::lha {
namespace {

constexpr std::array<std::uint16_t, 256> MakeTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        unsigned c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
        table[n] = static_cast<std::uint16_t>(c);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kTable = MakeTable();

}  // namespace

// To checksum data in pieces, pass the result for one piece as crc for the next; the pieces then
// count as joined.
std::uint16_t Crc16(std::string_view bytes, std::uint16_t crc) {
    for (unsigned char b : bytes) crc = static_cast<std::uint16_t>(kTable[(crc ^ b) & 0xFF] ^ (crc >> 8));
    return crc;
}

}  // namespace platform::lha
