/*
 * Builds the context that windows and operations share and tells where its files lie. The ini
 * paths hang on systemDir, but dataPath and the paths made from it follow settings.tovdir, so they
 * change when that setting does.
 */
#include "context/App.h"

#include "common/Path.h"
#include "platform/ProgramFiles.h"
#include "platform/SystemDirectory.h"
#include "settings/Settings.h"

namespace context {

// Members are initialized in the order of their declaration: both records must be declared before
// the references bound to them.
App::App(ui::Host& h, std::string dir, common::Clock c)
    : m_settings(std::make_unique<settings::Settings>()),
      m_lastSaved(std::make_unique<settings::LastSaved>()),
      host(h),
      clock(c),
      systemDir(std::move(dir)),
      installSource(platform::RunningProgramDirectory()),
      settings(*m_settings),
      lastSaved(*m_lastSaved),
      programVersion(settings::kProgramVersion),
      is32BitPlatform(platform::kIs32BitPlatform),
      m_yield([&h] { h.yield(); }) {
    // The host gets pointers into the settings record, which lives only as long as this object.
    host.setWindowSettings(
        {&settings.centerscreen, &settings.ileft, &settings.itop, &settings.fonttype, &settings.fontsize});
}

App::~App() = default;

bool App::yield(long count) {
    // Set anew on each call, so a changed setting counts at once: 50 gives every 151st call.
    m_yield.setBackCount(static_cast<int>(settings.windowsbackcount));
    return m_yield(count);
}

std::string App::iniPath() const { return common::JoinPath(systemDir, "quillbay.ini"); }
std::string App::terminalIniPath() const { return common::JoinPath(systemDir, "hideterm.ini"); }
std::string App::oldPath() const { return dataPath("quillbay.old"); }
std::string App::dataPath(const std::string& name) const { return common::JoinPath(settings.tovdir, name); }
// With its saved copies split.j1, split.j2, ... beside it.
std::string App::journalPath() const { return dataPath("split.jnl"); }

}  // namespace context
