#pragma once
// A fresh folder tree per test, removed afterwards:
//   <root>/windows          the system directory (QUILLBAY_WINDIR)
//   <root>/tov              the program directory
//   <root>/hideterm         the terminal directory, with upload/, download/, log/
// QUILLBAY_TODAY is fixed to kToday for the test, and the stand-in terminal
// holds its connection marker only kMarkerHoldMs (long enough for the
// connection wait's polls); the variables get their previous values back at
// the end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/PermissionsEnforced.h"
#include "support/System.h"

namespace testsupport {

class Sandbox : public ::testing::Test {
public:
    static constexpr const char* kToday = "1997-04-15";
    static constexpr const char* kMarkerHoldMs = "100";

protected:
    Sandbox();
    ~Sandbox() override;

    const std::string& root() const { return m_root; }
    const std::string& systemDir() const { return m_systemDir; }
    const std::string& programDir() const { return m_programDir; }
    const std::string& terminalDir() const { return m_terminalDir; }
    const std::string& uploadDir() const { return m_uploadDir; }
    const std::string& downloadDir() const { return m_downloadDir; }
    const std::string& logDir() const { return m_logDir; }

    // Points a settings record's five working directories at the sandbox's folders.
    template <class Settings>
    void useSandboxFolders(Settings& s) const {
        s.tovdir = programDir();
        s.hidetermdir = terminalDir();
        s.logdir = logDir();
        s.uploaddir = uploadDir();
        s.downloaddir = downloadDir();
    }

    // Raw bytes, no conversion; writeFile creates missing parent folders.
    static void writeFile(const std::string& path, const std::string& bytes);
    static std::string readFile(const std::string& path);
    // Takes every permission from a file, and lets permissions hold for the
    // rest of the test even when it runs as root (PermissionsEnforced); on
    // Windows the file is held open without sharing instead. False when the
    // file can still be read, and the caller should skip.
    bool makeUnreadable(const std::string& path);

    // Sets an environment variable for the test and puts the old value back.
    class EnvOverride {
    public:
        EnvOverride(const char* name, const std::string& value);
        ~EnvOverride();
        EnvOverride(const EnvOverride&) = delete;
        EnvOverride& operator=(const EnvOverride&) = delete;

    private:
        const char* m_name;
        std::optional<std::string> m_previous;
    };

private:
    std::string m_root;
    std::string m_systemDir, m_programDir, m_terminalDir;
    std::string m_uploadDir, m_downloadDir, m_logDir;
    std::optional<EnvOverride> m_windir, m_today, m_markerHold;
    std::optional<PermissionsEnforced> m_permissions;
    std::vector<std::unique_ptr<FileHeldShut>> m_heldShut;
};

}  // namespace testsupport
