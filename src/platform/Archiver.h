#pragma once
// The built-in LHA archiver, driven by archiver command lines:
//   a ARCHIVE FILE    add FILE to ARCHIVE (created when missing); a member of
//                     the same name is replaced
//   l ARCHIVE         list the members
// ARCHIVE is the text up to the first ".lzh" that a blank follows, or up to
// the first blank, or a text in double quotes; FILE is the rest of the line,
// so both may hold blanks. The member's name is the file name part encoded to
// CP932.
//
// An existing archive is checked whole before it is extended and is never
// written in place: the new archive is written beside it, synced, and then
// replaces it by a rename.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum ArchiverCode : int {
    kArchiverOk = 0,
    kArchiverUsage = 1,        // unknown command or missing argument
    kArchiverCannotRead = 2,   // the file to add, or the archive, cannot be read
    kArchiverDamaged = 3,      // the archive is not a sound LHA archive
    kArchiverCannotWrite = 4,  // the new archive cannot be written
};

struct ArchiverResult {
    int code = kArchiverOk;
    std::string output;  // a short report, or why it failed
};

ArchiverResult RunArchiver(std::string_view command);

struct ArchiveMember {
    std::string name;  // UTF-8
    std::uint32_t size = 0;
    std::uint32_t packedSize = 0;
    std::string method;
};

// Throw common::FileError naming the archive when it cannot be read or is damaged.
std::vector<ArchiveMember> ListArchive(const std::string& archive);
// The original bytes of the member of that (UTF-8) name, CRC checked.
std::string ExtractMember(const std::string& archive, const std::string& name);
// "" when the archive's member named after the file holds exactly the file's
// bytes; otherwise why not.
std::string CheckMember(const std::string& archive, const std::string& file);

}  // namespace platform
