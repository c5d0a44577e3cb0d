#pragma once
// The CRC-16 of LHA archives (polynomial 0x8005, bits reflected, start 0).
#include <cstdint>
#include <string_view>

namespace platform::lha {

std::uint16_t Crc16(std::string_view bytes, std::uint16_t crc = 0);

}  // namespace platform::lha
