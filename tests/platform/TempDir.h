/*
 * Gives a test a uniquely named folder under the system's temporary directory, which lives as long
 * as its object, and a way to read a whole file back from it.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "common/Path.h"

namespace platformtest {

class TempDir {
public:
    TempDir() {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        // create_directory returns false for a name already taken, which leads to another number;
        // a real failure throws and so ends the loop.
        do {
            m_path = base / ("quillbay-platform-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempDir() {
        // With an error code remove_all reports a failure without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return common::PathText(m_path / common::FsPath(name)); }

private:
    std::filesystem::path m_path;
};

// A file that cannot be opened gives an empty string, so a test can poll for one that does not
// exist yet.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(common::FsPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platformtest
