/*
 * Wraps file system calls so that a folder that cannot be made, a failed open and a failed write
 * come out as common::FileError with the path, and adds a lookup that ignores case and a rewrite
 * for private files. The functions share no state.
 */
#include "standin/Folders.h"

#include "common/Path.h"
#include "common/Permissions.h"
#include "common/Text.h"
#include "common/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace standin {

namespace fs = std::filesystem;

void MakeDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(common::FsPath(dir), ec);
    if (ec) throw common::FileError(common::FileError::Kind::Other, dir, "cannot create folder: " + ec.message());
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(common::FsPath(path), std::ios::binary);
    if (!in) throw common::FileError(common::FileError::Kind::NotFound, path, "cannot open for reading");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(common::FsPath(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // test below. A failed open shows there too.
    out.close();
    if (!out) throw common::FileError(common::FileError::Kind::Other, path, "write error");
}

std::optional<std::string> FindFileIgnoringCase(const std::string& dir, std::string_view name) {
    if (!common::IsPlainFileName(name)) return std::nullopt;
    std::string exact = common::JoinPath(dir, name);
    if (common::FileExists(exact)) return exact;
    std::error_code ec;
    // With `ec` a missing folder gives an empty loop and so nullopt. The path returned has the
    // spelling found on disk, not the one asked for.
    for (const auto& entry : fs::directory_iterator(common::FsPath(dir), ec)) {
        std::string candidate = common::PathText(entry.path().filename());
        if (common::SameText(candidate, name) && entry.is_regular_file(ec)) return common::JoinPath(dir, candidate);
    }
    return std::nullopt;
}

void RewriteOwnerOnly(const std::string& target, const std::function<void(common::LineWriter&)>& write) {
    // The empty companion must exist and be narrowed before RewriteFile fills it, and its suffix
    // has to be the one RewriteFile uses.
    std::string companion = common::CompanionPath(target, ".new");
    common::WriteLines(companion, {});
    common::MakeOwnerOnly(companion);
    common::RewriteFile(target, write);
}

}  // namespace standin
