#pragma once
// What the fuzz targets share: the input as the lines a text file would give,
// and one folder tree per process, laid out like the tests' sandbox, that the
// targets rewrite for every input (building it per input would slow the run).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/App.h"
#include "settings/Settings.h"
#include "ui/ScriptedHost.h"

namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The input's parts between NUL bytes: several files in one input.
inline std::vector<std::string_view> Parts(std::string_view bytes) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        parts.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Part i, empty when the input has fewer.
inline std::string_view Part(const std::vector<std::string_view>& parts, std::size_t i) {
    return i < parts.size() ? parts[i] : std::string_view();
}

// Runs `work` on the program; ending the program, or asking more than the
// scripted host was told to answer, is no fault.
template <class Work>
void Run(Work work) {
    try {
        work();
    } catch (const ui::ProgramEnd&) {
    } catch (const ui::ScriptError&) {}
}

// As common::ReadLines splits and decodes a file.
inline common::Lines DecodedLines(std::string_view bytes) {
    common::Lines lines;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(common::DecodeCp932(line));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return lines;
}

//   <outer>/root/windows, tov, hideterm/{upload,download,log}, cwd (the working folder)
// <outer> holds nothing but root, so a file written through a name that
// climbs out of the tree shows up there.
class Sandbox {
public:
    static Sandbox& Get() {
        static Sandbox sandbox;
        return sandbox;
    }

    std::string root, systemDir, programDir, terminalDir, uploadDir, downloadDir, logDir;

    // The store starts empty for every input.
    void clearProgramDir() const { clearFolder(programDir); }
    // The sandbox with an empty store and log folder.
    static const Sandbox& Fresh() {
        const Sandbox& box = Get();
        box.clearProgramDir();
        clearFolder(box.logDir);
        return box;
    }
    static void clearFolder(const std::string& dir) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    static void writeFile(const std::string& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Nothing outside root, and nothing but its folders in it.
    void checkContained() const {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(m_outer)) {
            if (entry.path().filename() != "root") std::abort();
        }
        for (const auto& entry : fs::directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            if (name != "windows" && name != "tov" && name != "hideterm" && name != "cwd") std::abort();
        }
    }
    // An App on the tree, as the store's tests set it up.
    void prepare(context::App& app) const {
        settings::Settings& s = app.settings;
        s.tovdir = programDir;
        s.hidetermdir = terminalDir;
        s.logdir = logDir;
        s.uploaddir = uploadDir;
        s.downloaddir = downloadDir;
        settings::ResetLogEnvironmentDefaults(s);
    }

private:
    Sandbox() {
        namespace fs = std::filesystem;
        m_outer = (fs::temp_directory_path() / ("quillbay-fuzz-" + std::to_string(getpid()))).string();
        fs::remove_all(m_outer);
        root = make(m_outer, "root");
        systemDir = make(root, "windows");
        programDir = make(root, "tov");
        terminalDir = make(root, "hideterm");
        uploadDir = make(terminalDir, "upload");
        downloadDir = make(terminalDir, "download");
        logDir = make(terminalDir, "log");
        setenv("QUILLBAY_WINDIR", systemDir.c_str(), 1);
        setenv("QUILLBAY_TODAY", "1997-04-15", 1);
        // Relative names (an empty folder setting) land in the tree too.
        fs::current_path(make(root, "cwd"));
    }
    ~Sandbox() {
        std::error_code ec;
        std::filesystem::remove_all(m_outer, ec);
    }
    static std::string make(const std::string& parent, const char* name) {
        std::string dir = common::JoinPath(parent, name);
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::string m_outer;
};

}  // namespace fuzz
