/*
 * Turns the bytes of an LHA archive into member headers, unpacks members, and packs data into a
 * new member. ParseMembers steps from header to header up to a zero byte; ParseMember picks the
 * parser by the level byte and joins folder and name into one path. Offsets in a MemberHeader
 * count from the start of the archive, so Unpack needs the same bytes that were parsed. Damage is
 * thrown as ArchiveDamage with a byte offset.
 */
#include "platform/LhaArchive.h"

#include "platform/Crc16.h"
#include "platform/Lh5.h"

#include <optional>

namespace platform::lha {
namespace {

// The fixed part of a level 2 header, which ends with the two-byte size of the first extension.
constexpr std::size_t kBaseHeaderSize = 26;
constexpr std::size_t kNextSizeOffset = 24;

// Reads a little-endian number: the bytes 34 12 (hex) give 0x1234. Checking the range first is up
// to the caller.
std::uint32_t Get(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

void Put(std::string& out, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

[[noreturn]] void Damaged(std::size_t offset, const std::string& what) {
    throw ArchiveDamage(what + " at byte " + std::to_string(offset));
}

struct Names {
    std::string name, folder;
};

// Reads a chain of extensions in `bytes` from `pos`, the first `next` bytes
// long, and returns where the chain ends. The header CRC field is zeroed in
// `bytes` and handed back in `crc`.
std::size_t ReadExtensions(std::string& bytes, std::size_t pos, std::size_t next, Names& names,
                           std::optional<std::uint16_t>& crc, std::size_t at) {
    while (next != 0) {
        // An extension is a type byte, its data and the two-byte size of the next one. Below 3,
        // `next - 3` would wrap around.
        if (next < 3 || pos + next > bytes.size()) Damaged(at, "bad header extension");
        std::string_view data = std::string_view(bytes).substr(pos + 1, next - 3);
        switch (static_cast<unsigned char>(bytes[pos])) {
            case 0x00:
                if (data.size() < 2) Damaged(at, "bad header extension");
                crc = static_cast<std::uint16_t>(Get(data, 0, 2));
                // The header CRC is computed with its own field at zero, so the field is cleared
                // before the caller sums the header.
                bytes[pos + 1] = bytes[pos + 2] = 0;
                break;
            case 0x01:
                names.name = std::string(data);
                break;
            case 0x02:
                names.folder = std::string(data);
                break;
            default:
                break;
        }
        pos += next;
        // The last two bytes of the extension just passed give the size of the next; 0 ends the
        // chain.
        next = Get(bytes, pos - 2, 2);
    }
    return pos;
}

// The fields that every header level keeps in the same place.
MemberHeader CommonFields(std::string_view rest, std::size_t at) {
    MemberHeader m;
    m.method = std::string(rest.substr(2, 5));
    m.packedSize = Get(rest, 7, 4);
    m.size = Get(rest, 11, 4);
    m.offset = at;
    return m;
}

MemberHeader ParseLevel2(std::string_view rest, std::size_t at, Names& names) {
    MemberHeader m = CommonFields(rest, at);
    std::size_t headerSize = Get(rest, 0, 2);
    if (headerSize < kBaseHeaderSize || headerSize > rest.size()) Damaged(at, "bad header size");
    m.crc = static_cast<std::uint16_t>(Get(rest, 21, 2));
    m.dataOffset = at + headerSize;
    // Written as a subtraction, which cannot wrap because headerSize was checked against
    // rest.size() above.
    if (m.packedSize > rest.size() - headerSize) Damaged(at, "truncated data");
    m.totalSize = headerSize + m.packedSize;
    // A copy, because ReadExtensions changes it, and cut at the header's end, so that a chain
    // cannot run on into the packed data.
    std::string header(rest.substr(0, headerSize));
    std::optional<std::uint16_t> crc;
    ReadExtensions(header, kBaseHeaderSize, Get(rest, kNextSizeOffset, 2), names, crc, at);
    if (crc && Crc16(header) != *crc) Damaged(at, "header CRC error");
    return m;
}

// Levels 0 and 1: a one-byte size and a checksum, the name in the header;
// level 1 adds extensions after the header, counted in the packed size.
MemberHeader ParseLevel0Or1(std::string_view rest, std::size_t at, Names& names) {
    MemberHeader m = CommonFields(rest, at);
    // The size byte counts neither itself nor the checksum byte, hence the 2.
    std::size_t headerSize = static_cast<unsigned char>(rest[0]) + 2u;
    std::size_t nameLength = static_cast<unsigned char>(rest[21]);
    bool level1 = rest[20] == 1;
    // The name starts at 22 and a two-byte CRC follows it; level 1 adds one byte and a two-byte
    // extension size. A name of 5 bytes needs a header of at least 29, or 32 at level 1.
    if (headerSize > rest.size() || 24 + nameLength + (level1 ? 3 : 0) > headerSize) Damaged(at, "bad header size");
    unsigned sum = 0;
    for (char c : rest.substr(2, headerSize - 2)) sum += static_cast<unsigned char>(c);
    if ((sum & 0xFF) != static_cast<unsigned char>(rest[1])) Damaged(at, "header checksum error");
    names.name = std::string(rest.substr(22, nameLength));
    m.crc = static_cast<std::uint16_t>(Get(rest, 22 + nameLength, 2));
    if (m.packedSize > rest.size() - headerSize) Damaged(at, "truncated data");
    // Taken before the extensions are subtracted below. With a stored size of 100 and 20 bytes of
    // extensions, the member spans the header plus 100, and 80 bytes of packed data remain.
    m.totalSize = headerSize + m.packedSize;
    std::size_t extensions = 0;
    if (level1) {
        std::string after(rest.substr(headerSize, m.packedSize));
        std::optional<std::uint16_t> unused;
        extensions = ReadExtensions(after, 0, Get(rest, 25 + nameLength, 2), names, unused, at);
    }
    m.dataOffset = at + headerSize + extensions;
    m.packedSize -= static_cast<std::uint32_t>(extensions);
    return m;
}

MemberHeader ParseMember(std::string_view archive, std::size_t at) {
    std::string_view rest = archive.substr(at);
    if (rest.size() < 22) Damaged(at, "truncated header");
    int level = static_cast<unsigned char>(rest[20]);
    if (level > 2) Damaged(at, "header level " + std::to_string(level) + " not supported");
    if (level == 2 && rest.size() < kBaseHeaderSize) Damaged(at, "truncated header");
    Names names;
    MemberHeader m = level == 2 ? ParseLevel2(rest, at, names) : ParseLevel0Or1(rest, at, names);
    std::string folder = names.folder;
    // Folder parts are separated by the byte FF, which is turned into "/" first, so that the test
    // below does not add a second slash.
    for (char& c : folder)
        if (c == '\xFF') c = '/';
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    m.path = folder + names.name;
    for (char& c : m.path)
        if (c == '\xFF') c = '/';
    return m;
}

}  // namespace

std::vector<MemberHeader> ParseMembers(std::string_view archive) {
    std::vector<MemberHeader> members;
    std::size_t at = 0;
    // Each header is at least 24 bytes long, so `at` moves on every round.
    while (at < archive.size() && archive[at] != 0) {
        members.push_back(ParseMember(archive, at));
        at += members.back().totalSize;
    }
    // An empty archive ends up here too, as it has no end mark.
    if (at >= archive.size()) Damaged(at, "missing end mark");
    return members;
}

bool Unpackable(const MemberHeader& m) { return m.method == "-lh5-" || m.method == "-lh0-"; }

std::string Unpack(std::string_view archive, const MemberHeader& m) {
    std::string_view packed = archive.substr(m.dataOffset, m.packedSize);
    std::string data;
    if (m.method == "-lh0-") {
        if (m.packedSize != m.size) Damaged(m.offset, "stored size mismatch");
        data = std::string(packed);
    } else if (m.method == "-lh5-") {
        auto unpacked = Lh5Decompress(packed, m.size);
        if (!unpacked) Damaged(m.offset, "damaged data of " + m.path);
        data = std::move(*unpacked);
    } else {
        Damaged(m.offset, "method " + m.method + " not supported");
    }
    // Checked for stored and compressed data alike, on the unpacked bytes.
    if (Crc16(data) != m.crc) Damaged(m.offset, "CRC error in " + m.path);
    return data;
}

std::string PackMember(std::string_view storedName, std::uint32_t mtime, std::string_view data) {
    std::string packed = Lh5Compress(data);
    // The two extensions: 5 bytes for the header CRC, and the name with 3 bytes around it.
    std::size_t headerSize = kBaseHeaderSize + 5 + 3 + storedName.size();
    // A low size byte of 0 would come first in the member and read as the archive's end mark. A
    // name of 222 bytes gives 256, so one byte is added to make 257.
    bool pad = (headerSize & 0xFF) == 0;
    if (pad) ++headerSize;

    std::string out;
    Put(out, static_cast<std::uint32_t>(headerSize), 2);
    out += "-lh5-";
    Put(out, static_cast<std::uint32_t>(packed.size()), 4);
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    Put(out, mtime, 4);
    out.push_back(0x20);
    out.push_back(2);
    Put(out, Crc16(data), 2);
    out.push_back('M');
    Put(out, 5, 2);
    // The CRC's place, just after the type byte pushed next: 26 bytes are written so far, so it is
    // 27.
    std::size_t crcAt = out.size() + 1;
    out.push_back(0x00);
    Put(out, 0, 2);
    Put(out, static_cast<std::uint32_t>(3 + storedName.size()), 2);
    out.push_back(0x01);
    out += storedName;
    // A next size of 0 ends the extension chain.
    Put(out, 0, 2);
    if (pad) out.push_back(0);
    // Summed over the complete header, pad byte included, while the CRC field is still zero;
    // ParseLevel2 repeats the same sum.
    std::uint16_t crc = Crc16(out);
    out[crcAt] = static_cast<char>(crc & 0xFF);
    out[crcAt + 1] = static_cast<char>(crc >> 8);
    return out + packed;
}

}  // namespace platform::lha
