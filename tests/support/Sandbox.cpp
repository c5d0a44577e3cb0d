/*
 * Builds a folder tree of its own for each test, points environment variables at it and takes both
 * away afterwards. The constructor makes the folders before it sets the variables, and both are
 * ready before a derived fixture builds its members. The destructor goes the other way and removes
 * the tree last.
 */
#include "support/Sandbox.h"

#include "common/Path.h"
#include "support/System.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 strings here. Going through u8string keeps them so on Windows, where a plain
// narrow string would be read in the system's code page.
fs::path FsPath(const std::string& path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string MakeDir(const std::string& parent, const char* name) {
    std::string dir = common::JoinPath(parent, name);
    fs::create_directories(FsPath(dir));
    return dir;
}

// No value means that the variable was not set, which differs from an empty one.
void SetEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        SetEnvironment(name, *value);
    else
        UnsetEnvironment(name);
}

}  // namespace

// The old value is copied before the change, since setting the variable may invalidate the pointer
// from getenv. Only the pointer to the name is kept, so the name must outlive the object.
Sandbox::EnvOverride::EnvOverride(const char* name, const std::string& value) : m_name(name) {
    if (const char* previous = std::getenv(name)) m_previous = previous;
    SetEnv(name, value);
}

Sandbox::EnvOverride::~EnvOverride() { SetEnv(m_name, m_previous); }

Sandbox::Sandbox() {
    std::random_device random;
    fs::path base = fs::temp_directory_path();
    fs::path root;
    // create_directory returns false when the folder already exists, so another number is drawn
    // and tests running side by side never share a root. Other errors throw and end the loop.
    do {
        root = base / ("quillbay-test-" + std::to_string(random()));
    } while (!fs::create_directory(root));
    auto utf8 = root.u8string();
    m_root.assign(utf8.begin(), utf8.end());

    m_systemDir = MakeDir(m_root, "windows");
    m_programDir = MakeDir(m_root, "tov");
    m_terminalDir = MakeDir(m_root, "hideterm");
    m_uploadDir = MakeDir(m_terminalDir, "upload");
    m_downloadDir = MakeDir(m_terminalDir, "download");
    m_logDir = MakeDir(m_terminalDir, "log");
    m_windir.emplace("QUILLBAY_WINDIR", m_systemDir);
    m_today.emplace("QUILLBAY_TODAY", kToday);
    m_markerHold.emplace("QUILLBAY_STANDIN_MARKER_HOLD", kMarkerHoldMs);
}

// The members are reset by hand because they would otherwise be destroyed after this body, and so
// after remove_all. Files held shut are released first, as an open file can block the removal on
// Windows. The error code keeps a failed removal from throwing out of the destructor.
Sandbox::~Sandbox() {
    m_heldShut.clear();
    m_permissions.reset();
    m_markerHold.reset();
    m_today.reset();
    m_windir.reset();
    std::error_code ec;
    fs::remove_all(FsPath(m_root), ec);
}

void Sandbox::writeFile(const std::string& path, const std::string& bytes) {
    fs::path p = FsPath(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check after it also catches a write that fails only then.
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::string Sandbox::readFile(const std::string& path) {
    std::ifstream in(FsPath(path), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Sandbox::makeUnreadable(const std::string& path) {
    // One object serves the whole test: a second call keeps the first, with the capabilities it
    // saved.
    if (!m_permissions) m_permissions.emplace();
    m_heldShut.push_back(std::make_unique<FileHeldShut>(path, false));
    // Opening the file is the real test of whether it is shut, whatever the steps above achieved.
    return !std::ifstream(FsPath(path));
}

}  // namespace testsupport
