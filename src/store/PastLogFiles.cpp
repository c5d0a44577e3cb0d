#include "store/PastLogFiles.h"

#include <filesystem>

#include "common/FileJournal.h"
#include "common/TextFile.h"

namespace store {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLineEnd = "\r\n";

fs::path FsPath(const std::string& path) { return fs::path(std::u8string(path.begin(), path.end())); }

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw common::FileError(common::FileError::Kind::Other, path, what);
}

// The last byte of a file that has some.
char LastByte(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    in.seekg(-1, std::ios::end);
    const int last = in.get();
    if (!in) Fail(path, "cannot read its end");
    return static_cast<char>(last);
}

}  // namespace

std::uint64_t PastLogFiles::length(const std::string& path) { return meet(path).length; }

void PastLogFiles::append(const std::string& path, std::string_view bytes) {
    File& file = meet(path);
    std::ofstream& out = open(path, file);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail(path, "write error");
    file.length += bytes.size();
}

void PastLogFiles::truncate(const std::string& path, std::uint64_t length) {
    File& file = meet(path);
    if (file.out) closeFile(path, file);
    std::error_code ec;
    if (length == 0 && !file.existed) {
        fs::remove(FsPath(path), ec);
    } else {
        fs::resize_file(FsPath(path), length, ec);
    }
    if (ec) Fail(path, "cannot truncate: " + ec.message());
    file.length = length;
}

void PastLogFiles::close() {
    while (!m_recent.empty()) {
        const std::string path = m_recent.front();
        closeFile(path, m_files.at(path));
    }
    m_files.clear();
}

PastLogFiles::File& PastLogFiles::meet(const std::string& path) {
    auto [found, first] = m_files.try_emplace(path);
    File& file = found->second;
    if (!first) return file;
    std::error_code ec;
    file.existed = fs::is_regular_file(FsPath(path), ec);
    if (file.existed) {
        file.length = fs::file_size(FsPath(path), ec);
        if (ec) Fail(path, "cannot read its length: " + ec.message());
    }
    common::JournalBeforeAppend(path, file.existed ? static_cast<long long>(file.length) : -1);
    if (file.length > 0 && LastByte(path) != '\n') append(path, kLineEnd);
    return file;
}

std::ofstream& PastLogFiles::open(const std::string& path, File& file) {
    if (file.out) {
        m_recent.splice(m_recent.begin(), m_recent, file.recent);
        return *file.out;
    }
    if (m_recent.size() >= kOpenFiles) {
        const std::string oldest = m_recent.back();
        closeFile(oldest, m_files.at(oldest));
    }
    file.out = std::make_unique<std::ofstream>(FsPath(path), std::ios::binary | std::ios::app);
    if (!*file.out) {
        file.out.reset();
        Fail(path, "cannot open for writing");
    }
    m_recent.push_front(path);
    file.recent = m_recent.begin();
    return *file.out;
}

void PastLogFiles::closeFile(const std::string& path, File& file) {
    m_recent.erase(file.recent);
    std::unique_ptr<std::ofstream> out = std::move(file.out);
    out->close();
    if (!*out) Fail(path, "write error on close");
}

}  // namespace store
