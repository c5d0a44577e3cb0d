/*
 * Carries out the archiver's add and list commands, and lists, extracts and compares members for
 * other callers. RunArchiver splits the command line and hands it to Add or List, which turn file
 * and damage errors into result codes, while ListArchive and ExtractMember throw FileError and
 * CheckMember returns the reason as text. Names are matched in their stored CP932 form and decoded
 * for listing. Add builds the new archive in memory and hands it to WriteDurably as its last step,
 * so an error before that leaves the old archive as it was.
 */
#include "platform/Archiver.h"

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/LhaArchive.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace platform {
namespace {

namespace fs = std::filesystem;
using common::FileError;
using common::FsPath;

std::string SystemReason() { return common::ToLowerAscii(std::strerror(errno)); }

std::string ReadAll(const std::string& path) {
    std::string problem = common::ReadProblem(path);
    if (!problem.empty()) throw FileError(FileError::Kind::Other, path, problem);
    errno = 0;
    std::ifstream in(FsPath(path), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw FileError(FileError::Kind::Other, path, "read error: " + SystemReason());
    return bytes;
}

// Writes beside the target, syncs, renames over it and syncs the folder.
void WriteDurably(const std::string& target, std::string_view bytes) {
    // The temporary file lies in the target's own folder, so that the rename stays within one file
    // system.
    const std::string temp = target + ".tmp";
    try {
        errno = 0;
        std::ofstream out(FsPath(temp), std::ios::binary | std::ios::trunc);
        if (!out) throw FileError(FileError::Kind::Other, temp, "cannot create: " + SystemReason());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last buffered bytes, so the state is tested after it; a full disk
        // may show only here.
        out.close();
        if (!out) throw FileError(FileError::Kind::Other, temp, "write error: " + SystemReason());
        // The bytes must be on disk before the rename, or a crash could leave the archive's name
        // on an incomplete file.
        common::SyncFile(temp);
        common::ReplaceFile(temp, target);
    } catch (...) {
        // A failed removal is ignored through `ec`, so that the caller gets the first error.
        std::error_code ec;
        fs::remove(FsPath(temp), ec);
        throw;
    }
    // A bare file name has no parent path, and the current folder is synced then.
    std::string folder = common::PathText(FsPath(target).parent_path());
    common::SyncFile(folder.empty() ? "." : folder);
}

std::vector<lha::MemberHeader> ReadMembers(const std::string& archive, const std::string& bytes) {
    try {
        return lha::ParseMembers(bytes);
    } catch (const lha::ArchiveDamage& e) {
        throw FileError(FileError::Kind::Other, archive, std::string("書庫が壊れています: ") + e.what());
    }
}

// Seconds since 1970 for the member's 32-bit time field; 0 when the time cannot be read or does
// not fit.
std::uint32_t ModificationTime(const std::string& path) {
    std::error_code ec;
    auto written = fs::last_write_time(FsPath(path), ec);
    if (ec) return 0;
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(written).time_since_epoch())
            .count();
    return seconds < 0 || seconds > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(seconds);
}

// The next argument: a text in double quotes, or up to the next blank; an
// archive name also ends after ".lzh" when a blank follows, so it may hold blanks.
std::string TakeArgument(std::string_view& rest, bool archiveName) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::size_t cut;
    if (!rest.empty() && rest.front() == '"') {
        rest.remove_prefix(1);
        cut = rest.find('"');
    } else {
        // The search runs on a lower-case copy, so ".LZH" ends a name too. For "my old.lzh
        // notes.txt" it finds 6, the cut is 10, and the argument is "my old.lzh".
        std::size_t lzh = archiveName ? common::ToLowerAscii(rest).find(".lzh ") : std::string::npos;
        cut = lzh != std::string::npos ? lzh + 4 : rest.find(' ');
    }
    std::string arg(rest.substr(0, cut));
    // The blank or closing quote at the cut is dropped; without one, the argument took everything
    // and nothing remains.
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    return arg;
}

// The rest of the line, without leading blanks and enclosing quotes.
std::string LastArgument(std::string_view rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return std::string(rest);
}

ArchiverResult Add(const std::string& archive, const std::string& file) {
    std::string data;
    try {
        data = ReadAll(file);
    } catch (const FileError& e) {
        return {kArchiverCannotRead, e.what()};
    }
    // The size fields of a member header have 32 bits.
    if (data.size() > std::numeric_limits<std::uint32_t>::max())
        return {kArchiverCannotRead, file + ": 大きすぎて書庫に入れられません"};

    std::string bytes;
    std::vector<lha::MemberHeader> members;
    // With no archive yet, `members` stays empty and the result holds the new member alone.
    if (fs::exists(FsPath(archive))) {
        try {
            bytes = ReadAll(archive);
        } catch (const FileError& e) {
            return {kArchiverCannotRead, e.what()};
        }
        try {
            members = lha::ParseMembers(bytes);
            // Members of other methods (directories, -lh6- ...) are kept unread.
            for (const lha::MemberHeader& m : members)
                if (lha::Unpackable(m)) lha::Unpack(bytes, m);
        } catch (const lha::ArchiveDamage& e) {
            return {kArchiverDamaged, archive + ": 書庫が壊れているので、変えずに残しました: " + e.what()};
        }
    }
    const std::string name = common::EncodeCp932(common::FileNamePart(file));
    std::string out;
    // Kept members are copied byte for byte, header and data. One with the new name is left out,
    // so its replacement moves to the end; "docs/a.txt" is not replaced by "a.txt", since the
    // whole path is compared.
    for (const lha::MemberHeader& m : members)
        if (m.path != name) out.append(bytes, m.offset, m.totalSize);
    std::string member = lha::PackMember(name, ModificationTime(file), data);
    std::size_t packed = member.size();
    out += member;
    // The zero byte is the end mark, without which ParseMembers rejects the archive.
    out.push_back(0);
    try {
        WriteDurably(archive, out);
    } catch (const FileError& e) {
        return {kArchiverCannotWrite, e.what()};
    }
    return {kArchiverOk, common::FileNamePart(file) + ": " + std::to_string(data.size()) + " -> " +
                             std::to_string(packed) + " bytes, added to " + archive};
}

ArchiverResult List(const std::string& archive) {
    try {
        std::string text;
        for (const ArchiveMember& m : ListArchive(archive))
            text += m.method + " " + std::to_string(m.packedSize) + " " + std::to_string(m.size) + " " + m.name + "\n";
        return {kArchiverOk, text};
    } catch (const FileError& e) {
        return {kArchiverCannotRead, e.what()};
    }
}

}  // namespace

ArchiverResult RunArchiver(std::string_view command) {
    std::string_view rest = command;
    std::string verb = TakeArgument(rest, false);
    std::string archive = TakeArgument(rest, true);
    std::string file = LastArgument(rest);
    if (verb == "a" && !archive.empty() && !file.empty()) return Add(archive, file);
    // Text after the archive name makes a list command a usage error.
    if (verb == "l" && !archive.empty() && file.empty()) return List(archive);
    return {kArchiverUsage, "usage: a ARCHIVE FILE | l ARCHIVE"};
}

// Reads the headers without unpacking, so damage inside a member's packed data does not show here.
std::vector<ArchiveMember> ListArchive(const std::string& archive) {
    std::string bytes = ReadAll(archive);
    std::vector<ArchiveMember> list;
    for (const lha::MemberHeader& m : ReadMembers(archive, bytes))
        list.push_back({common::DecodeCp932(m.path), m.size, m.packedSize, m.method});
    return list;
}

std::string ExtractMember(const std::string& archive, const std::string& name) {
    std::string bytes = ReadAll(archive);
    const std::string stored = common::EncodeCp932(name);
    for (const lha::MemberHeader& m : ReadMembers(archive, bytes)) {
        // The first member with the name is taken, and no other member's data is unpacked or
        // checked.
        if (m.path != stored) continue;
        try {
            return lha::Unpack(bytes, m);
        } catch (const lha::ArchiveDamage& e) {
            throw FileError(FileError::Kind::Other, archive, std::string("書庫が壊れています: ") + e.what());
        }
    }
    throw FileError(FileError::Kind::NotFound, archive, "書庫に " + name + " がありません");
}

// Unpacks the member and compares it with the file as it is now. Failing to read either one is
// returned as a reason too, not thrown.
std::string CheckMember(const std::string& archive, const std::string& file) {
    try {
        if (ExtractMember(archive, common::FileNamePart(file)) != ReadAll(file))
            return archive + ": 書庫の " + common::FileNamePart(file) + " が元の " + file + " と違います";
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

}  // namespace platform
