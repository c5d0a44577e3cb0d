#pragma once
// The bytes of an LHA archive: a sequence of members, each a header followed
// by its packed data, closed by a 0 byte. Members are written with level 2
// headers (all numbers little-endian):
//   u16 header size       the whole header, extensions included
//   char method[5]        "-lh5-"; "-lh0-" stored, "-lhd-" a directory
//   u32 packed size       data bytes after the header
//   u32 original size
//   u32 modification time seconds since 1970
//   u8  attribute         0x20
//   u8  level             2
//   u16 crc               CRC-16 of the original bytes
//   u8  os                'M'
//   u16 next size         size of the first extension, 0 for none
// then extensions, each: u8 type, data, u16 size of the next one.
//   0x00 header CRC (CRC-16 of the whole header with this field 0)
//   0x01 file name, 0x02 folder (parts separated by 0xFF)
// A header whose size would end in a 0 byte gets one pad byte, so that older
// readers do not take it for the end of the archive.
// The reader also takes level 0 and 1 headers: u8 size of the header after
// its first two bytes, u8 checksum (byte sum of those), the fields above up to
// the level, u8 name length, name, u16 crc; level 1 then u8 os, u16 next size,
// with its extensions after the header, counted in the packed size.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::lha {

// The archive is not one this reader can take apart; the text says why.
class ArchiveDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MemberHeader {
    std::string path;  // the stored bytes (CP932), folder parts joined by "/"
    std::string method;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint16_t crc = 0;
    std::size_t offset = 0;      // of the header in the archive
    std::size_t totalSize = 0;   // header and data
    std::size_t dataOffset = 0;  // of the packed data (packedSize bytes)
};

// Throws ArchiveDamage.
std::vector<MemberHeader> ParseMembers(std::string_view archive);
// True for the methods Unpack knows: -lh5- and -lh0-.
bool Unpackable(const MemberHeader& member);
// The original bytes of a member, CRC checked. Throws ArchiveDamage.
std::string Unpack(std::string_view archive, const MemberHeader& member);
// Header and packed data of a new -lh5- member.
std::string PackMember(std::string_view storedName, std::uint32_t mtime, std::string_view data);

}  // namespace platform::lha
