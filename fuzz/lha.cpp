// Damaged LHA archives: the member reader and unpacker never crash, adding a
// file to a damaged archive leaves it unchanged, and adding to a sound one
// keeps its members and adds the file, which unpacks to its bytes.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "platform/Archiver.h"
#include "platform/LhaArchive.h"

namespace {

constexpr std::string_view kAdded = "added file\r\n";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The inner catch gives up only the damaged member, so later members of the same archive are still
// unpacked; the outer one ends the walk when the member list itself cannot be parsed.
void UnpackAll(std::string_view bytes) {
    try {
        for (const auto& member : platform::lha::ParseMembers(bytes)) {
            try {
                if (platform::lha::Unpackable(member)) (void)platform::lha::Unpack(bytes, member);
            } catch (const platform::lha::ArchiveDamage&) {}
        }
    } catch (const platform::lha::ArchiveDamage&) {}
}

// An archive that cannot be listed counts as having no members, so a successful add to it must
// leave the added file as its only member.
std::vector<platform::ArchiveMember> ListOrNone(const std::string& archive) {
    try {
        return platform::ListArchive(archive);
    } catch (const common::FileError&) {
        return {};
    }
}

// The sizes and the method count too, so a member repacked to another length does not pass as
// kept.
bool Same(const platform::ArchiveMember& a, const platform::ArchiveMember& b) {
    return a.name == b.name && a.size == b.size && a.packedSize == b.packedSize && a.method == b.method;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    const std::string_view bytes = fuzz::Bytes(data, size);
    UnpackAll(bytes);

    fuzz::Sandbox::clearFolder(box.uploadDir);
    const std::string archive = common::JoinPath(box.uploadDir, "fuzz.lzh");
    const std::string file = common::JoinPath(box.uploadDir, "added.txt");
    fuzz::Sandbox::writeFile(archive, bytes);
    fuzz::Sandbox::writeFile(file, kAdded);
    // Taken before the add, since the listing after it is compared with this one.
    const std::vector<platform::ArchiveMember> before = ListOrNone(archive);
    (void)platform::RunArchiver("l " + archive);

    const platform::ArchiverResult result = platform::RunArchiver("a " + archive + " " + file);
    if (result.code != platform::kArchiverOk) {
        if (ReadAll(archive) != bytes) std::abort();
    } else {
        // Unlike the first listing this one is not guarded: once the add has reported success, a
        // FileError leaves the function and ends the run.
        const std::vector<platform::ArchiveMember> after = platform::ListArchive(archive);
        std::size_t kept = 0;
        for (const auto& member : before) {
            // An old member of that name has to give way to the new one at the end: a, added.txt,
            // b must become a, b, added.txt, so kept ends at 2 and the new size must be 3.
            if (member.name == "added.txt") continue;
            if (kept >= after.size() || !Same(after[kept], member)) std::abort();
            ++kept;
        }
        if (after.size() != kept + 1 || after.back().name != "added.txt") std::abort();
        if (platform::ExtractMember(archive, "added.txt") != kAdded) std::abort();
        if (!platform::CheckMember(archive, file).empty()) std::abort();
    }
    box.checkContained();
    return 0;
}
