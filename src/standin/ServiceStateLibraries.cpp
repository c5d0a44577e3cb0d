/*
 * Reads the service's file libraries from section files into Library records and writes them back.
 * libraries() takes names and titles from libraries.txt, then loads info.txt, kinds.txt and
 * files.txt from each library's own folder; saveLibraries() rewrites the same four files in the
 * same field order. Entries that fail a check are skipped on loading, so loading and then saving
 * drops them from disk.
 */
#include "common/Path.h"
#include "common/Text.h"
#include "standin/Digits.h"
#include "standin/Folders.h"
#include "standin/SectionFile.h"
#include "standin/ServiceState.h"

#include <filesystem>

namespace standin {

namespace {

// The length limit counts bytes, and a name must pass all three tests. "NOTES 1.TXT" has 11 bytes,
// within the limit, yet is refused for its blank.
bool IsLibraryFileName(std::string_view name) {
    return name.size() <= 12 && common::IsPlainFileName(name) && name.find(' ') == std::string_view::npos;
}

// The error_code overload reports a failure instead of throwing, so a listed file that is absent
// from disk counts as 0 bytes and does not stop the load.
long long FileSize(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(common::FsPath(path), ec);
    return ec ? 0 : static_cast<long long>(size);
}

std::vector<FileKind> ReadKinds(const std::string& path) {
    std::vector<FileKind> kinds;
    for (auto& s : ReadSections(path)) {
        auto number = Digits(s.fields[0]);
        if (s.fields.size() == 3 && number && *number > 0) kinds.push_back({*number, s.fields[1], s.fields[2]});
    }
    return kinds;
}

std::optional<LibraryFile> ParseFile(const Fields& f) {
    if (f.size() != 8) return std::nullopt;
    auto number = Digits(f[0]);
    auto access = Digits(f[5]);
    auto date = common::ParseDateText(f[4]);
    if (!number || !access || !date || !IsLibraryFileName(f[1]) || f[2].size() != 1 || !IsMemberId(f[3]))
        return std::nullopt;
    // The closing 0 is the byte count, which files.txt does not hold; libraries() fills it in from
    // the disk.
    return LibraryFile{*number, f[1], f[2][0], f[3], *date, *access, f[6], f[7], 0};
}

}  // namespace

std::string ServiceState::libraryPath(const Library& library, std::string_view name) const {
    return common::JoinPath(common::JoinPath(path("library"), library.name), name);
}

std::string ServiceState::libraryFilePath(const Library& library, const LibraryFile& file) const {
    return common::JoinPath(libraryPath(library, "files"), file.name);
}

std::vector<Library> ServiceState::libraries() const {
    std::vector<Library> result;
    for (auto& s : ReadSections(path("libraries.txt"))) {
        if (s.fields.size() != 2 || !IsLibraryName(s.fields[0])) continue;
        // The upper-cased name also picks the folder, since libraryPath() joins library.name.
        Library library{common::ToUpperAscii(s.fields[0]), s.fields[1], {}, {}, {}};
        std::string info = libraryPath(library, "info.txt");
        if (common::FileExists(info)) library.info = common::ReadLines(info);
        library.kinds = ReadKinds(libraryPath(library, "kinds.txt"));
        for (auto& f : ReadSections(libraryPath(library, "files.txt"))) {
            if (auto file = ParseFile(f.fields)) {
                file->bytes = FileSize(libraryFilePath(library, *file));
                library.files.push_back(std::move(*file));
            }
        }
        result.push_back(std::move(library));
    }
    return result;
}

// A library missing from the list loses its entry in libraries.txt, but its folder stays where it
// is.
void ServiceState::saveLibraries(const std::vector<Library>& libraries) const {
    common::RewriteFile(path("libraries.txt"), [&](common::LineWriter& out) {
        for (const auto& library : libraries) WriteSection(out, {library.name, library.title});
    });
    for (const auto& library : libraries) {
        // Comes first because the three files below are written into the parent of this folder.
        MakeDirectory(libraryPath(library, "files"));
        common::WriteLines(libraryPath(library, "info.txt"), library.info);
        common::RewriteFile(libraryPath(library, "kinds.txt"), [&](common::LineWriter& out) {
            for (const auto& k : library.kinds) WriteSection(out, {k.number, k.code, k.description});
        });
        common::RewriteFile(libraryPath(library, "files.txt"), [&](common::LineWriter& out) {
            for (const auto& f : library.files)
                WriteSection(out, {f.number, f.name, std::string(1, f.type), f.author, common::DateText(f.date),
                                   f.access, f.kind, f.description});
        });
    }
}

}  // namespace standin
