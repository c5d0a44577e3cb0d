#include "platform/LhaArchive.h"

#include "platform/Crc16.h"
#include "platform/Lh5.h"

namespace platform::lha {
namespace {

constexpr std::size_t kBaseHeaderSize = 26;
constexpr std::size_t kNextSizeOffset = 24;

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

Member ParseMember(std::string_view archive, std::size_t at) {
    std::string_view rest = archive.substr(at);
    if (rest.size() < kBaseHeaderSize) Damaged(at, "truncated header");
    if (rest[20] != 2)
        Damaged(at, "header level " + std::to_string(static_cast<unsigned char>(rest[20])) + " not supported");
    Member m;
    std::size_t headerSize = Get(rest, 0, 2);
    if (headerSize < kBaseHeaderSize || headerSize > rest.size()) Damaged(at, "bad header size");
    m.method = std::string(rest.substr(2, 5));
    m.packedSize = Get(rest, 7, 4);
    m.size = Get(rest, 11, 4);
    m.mtime = Get(rest, 15, 4);
    m.crc = static_cast<std::uint16_t>(Get(rest, 21, 2));
    m.offset = at;
    m.dataOffset = at + headerSize;
    if (m.packedSize > rest.size() - headerSize) Damaged(at, "truncated data");
    m.totalSize = headerSize + m.packedSize;

    std::string header(rest.substr(0, headerSize));
    std::string name, folder;
    bool crcSeen = false;
    std::uint16_t headerCrc = 0;
    std::size_t pos = kBaseHeaderSize;
    for (std::size_t next = Get(rest, kNextSizeOffset, 2); next != 0;) {
        if (next < 3 || pos + next > headerSize) Damaged(at, "bad header extension");
        std::string_view data = std::string_view(header).substr(pos + 1, next - 3);
        switch (static_cast<unsigned char>(header[pos])) {
            case 0x00:
                if (data.size() < 2) Damaged(at, "bad header extension");
                headerCrc = static_cast<std::uint16_t>(Get(data, 0, 2));
                header[pos + 1] = header[pos + 2] = 0;
                crcSeen = true;
                break;
            case 0x01:
                name = std::string(data);
                break;
            case 0x02:
                folder = std::string(data);
                break;
            default:
                break;
        }
        pos += next;
        next = Get(header, pos - 2, 2);
    }
    if (crcSeen && Crc16(header) != headerCrc) Damaged(at, "header CRC error");
    for (char& c : folder)
        if (c == '\xFF') c = '/';
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    m.path = folder + name;
    return m;
}

}  // namespace

std::vector<Member> ParseMembers(std::string_view archive) {
    std::vector<Member> members;
    std::size_t at = 0;
    while (at < archive.size() && archive[at] != 0) {
        members.push_back(ParseMember(archive, at));
        at += members.back().totalSize;
    }
    if (at >= archive.size()) Damaged(at, "missing end mark");
    return members;
}

std::string Unpack(std::string_view archive, const Member& m) {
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
    if (Crc16(data) != m.crc) Damaged(m.offset, "CRC error in " + m.path);
    return data;
}

std::string PackMember(std::string_view storedName, std::uint32_t mtime, std::string_view data) {
    std::string packed = Lh5Compress(data);
    std::size_t headerSize = kBaseHeaderSize + 5 + 3 + storedName.size();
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
    std::size_t crcAt = out.size() + 1;
    out.push_back(0x00);
    Put(out, 0, 2);
    Put(out, static_cast<std::uint32_t>(3 + storedName.size()), 2);
    out.push_back(0x01);
    out += storedName;
    Put(out, 0, 2);
    if (pad) out.push_back(0);
    std::uint16_t crc = Crc16(out);
    out[crcAt] = static_cast<char>(crc & 0xFF);
    out[crcAt + 1] = static_cast<char>(crc >> 8);
    return out + packed;
}

}  // namespace platform::lha
