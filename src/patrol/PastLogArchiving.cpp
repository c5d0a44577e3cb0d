/*
 * Goes through the forum folders and deletes, copies, moves or packs the past logs whose month is
 * not after a cutoff. ArchivePastLogs checks that a run is due and that the target exists, then
 * leaves the work to a Run object. Problems noted in the report do not stop the run. The run date
 * is saved even when logs failed, so those wait until the next run is due.
 */
#include "patrol/PastLogArchiving.h"

#include "common/Clock.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace patrol {
namespace {

namespace fs = std::filesystem;

using Mode = settings::PastLogHandling;
using Packing = settings::PastLogPacking;


// Each text ends with an open bracket; forumFolder adds the forum and file name and closes it.
const char* StatusText(Mode mode, Packing packing) {
    if (mode == Mode::Delete) return "過去のログを削除しています(";
    bool move = mode == Mode::Move;
    switch (packing) {
        case Packing::CreationDate:
            if (move) return "過去のログを作成日の名前で圧縮して移動しています(";
            return "過去のログを作成日の名前で圧縮して複写しています(";
        case Packing::CommentDate:
            if (move) return "過去のログを発言日の名前で圧縮して移動しています(";
            return "過去のログを発言日の名前で圧縮して複写しています(";
        case Packing::None:
            break;
    }
    return move ? "過去のログを移動しています(" : "過去のログを複写しています(";
}

std::string TwoDigits(long long n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02lld", n);
    return text;
}

// The four year-and-month characters of a past-log name, or nothing when the
// name is not one ("%" ... "YYMM.log" with YYMM digits).
std::optional<std::string> PastLogMonthText(const std::string& name) {
    // The shortest accepted name has nine characters, such as "%9603.log". Without the length
    // check, size() - 8 would wrap around for a name like "%a.log" and substr would throw.
    if (!common::MatchesPattern(name, "%*.log") || name.size() < 9) return std::nullopt;
    std::string yymm = name.substr(name.size() - 8, 4);
    if (!std::all_of(yymm.begin(), yymm.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return yymm;
}

// Two-digit years as in the service's dates.
int MonthValue(const std::string& yymm) {
    // stoi cannot throw here, because the caller passes only the four digits PastLogMonthText has
    // checked. The result has the same year * 100 + month form as CutoffMonth, so both compare as
    // plain integers.
    return common::FullYear(std::stoi(yymm.substr(0, 2))) * 100 + std::stoi(yymm.substr(2, 2));
}

// The program folder's own subfolders; every other one is a forum's.
bool IsForumFolder(const std::string& name) {
    std::string lower = common::ToLowerAscii(name);
    return lower != "sysinfo" && lower != "mail" && lower != "profile" && lower != "comment" && lower != "tovlib";
}

// Compares the folders themselves and not their spelling, so two different paths to one folder
// match. An error, for example because one of them does not exist, counts as not the same.
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(common::FsPath(a), common::FsPath(b), ec);
}

// The names are collected before the caller touches a file, so removing logs cannot disturb the
// directory iteration. Sorting gives a fixed order of work. A folder that cannot be opened yields
// an empty list.
std::vector<std::string> SortedEntries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(common::FsPath(folder), ec)) {
        if (folders ? entry.is_directory(ec) : entry.is_regular_file(ec))
            names.push_back(common::PathText(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One pass over the forum folders. Mode, packing, date and cutoff are taken once at construction,
// so a run that passes midnight keeps the same cutoff and archive name throughout.
class Run {
public:
    Run(context::App& app, const StatusLine& status)
        : m_app(app),
          m_status(status),
          m_mode(app.settings.logmoveflg),
          m_packing(app.settings.logmovecmp),
          m_today(app.clock.today()),
          m_cutoff(CutoffMonth(m_today, app.settings.logmoveyear, app.settings.logmovemonth)) {}

    void forumFolders() {
        const std::string& tovdir = m_app.settings.tovdir;
        std::vector<std::string> folders;
        for (const std::string& name : SortedEntries(tovdir, true)) {
            if (!IsForumFolder(name)) continue;
            // The target folder may lie in the program folder; it is no forum.
            if (m_mode != Mode::Delete && SameFolder(common::JoinPath(tovdir, name), m_app.settings.logmovedir))
                continue;
            m_status("過去のログを探しています(" + name + ")");
            folders.push_back(name);
        }
        for (const std::string& name : folders) forumFolder(name);
    }

    ArchivingReport report;

private:
    void forumFolder(const std::string& name) {
        std::string source = common::JoinPath(m_app.settings.tovdir, name);
        std::string target = common::JoinPath(m_app.settings.logmovedir, name);
        // Deleting needs no target, so logmovedir is neither created nor compared in that mode.
        if (m_mode != Mode::Delete) {
            std::error_code ec;
            fs::create_directories(common::FsPath(target), ec);
            if (ec) {
                report.failures.push_back(target + ": フォルダーを作れません: " + ec.message());
                return;
            }
            // This has to follow the creation, since SameFolder answers false for a folder that
            // does not exist. It catches a target equal to the program folder, where a move would
            // copy a log onto itself and then remove it.
            if (SameFolder(source, target)) {
                report.failures.push_back(target + ": 移動・複写先がフォーラムのフォルダーそのものです");
                return;
            }
        }
        for (const std::string& file : SortedEntries(source, false)) {
            std::optional<std::string> yymm = PastLogMonthText(file);
            // The cutoff month itself is included: with m_cutoff 199603, a log of 199603 is
            // handled and one of 199604 stays.
            if (!yymm || MonthValue(*yymm) > m_cutoff) continue;
            m_status(StatusText(m_mode, m_packing) + name + "/" + file + ")");
            std::string path = common::JoinPath(source, file);
            try {
                std::string problem = handle(path, target, *yymm);
                if (problem.empty())
                    ++report.handled;
                else
                    report.failures.push_back(problem);
            } catch (const common::FileError& e) {
                report.failures.push_back(e.what());
            }
            // Reached for failed logs as well, so m_count is the number of logs tried, while
            // report.handled counts the successes.
            m_app.yield(++m_count);
        }
    }

    // "" when done, otherwise why the log stays.
    std::string handle(const std::string& path, const std::string& targetFolder, const std::string& yymm) {
        if (m_mode == Mode::Delete) {
            common::RemoveFile(path);
            return "";
        }
        std::string name = common::FileNamePart(path);
        if (m_packing == Packing::None) {
            std::string copy = common::JoinPath(targetFolder, name);
            common::CopyFile(path, copy);
            // The copy and then its folder entry are synced before RemoveFile below may take the
            // original.
            common::SyncFile(copy);
            common::SyncFile(targetFolder);
            // Last check before a move removes the original: returning here leaves the log in
            // place.
            if (fs::file_size(common::FsPath(copy)) != fs::file_size(common::FsPath(path)))
                return copy + ": 複写が元のログと同じ大きさにならず、不完全です";
        } else {
            // In March 1996 the creation date gives D199603.lzh for logs of any month, while the
            // comment date gives C9603.lzh for a log named with 9603. Logs that share a name go
            // into the same archive.
            std::string archiveName = m_packing == Packing::CreationDate
                                          ? "D" + std::to_string(m_today.year) + TwoDigits(m_today.month) + ".lzh"
                                          : "C" + yymm + ".lzh";
            std::string archive = common::JoinPath(targetFolder, archiveName);
            platform::ArchiverResult added = AddToArchive(m_app, archive, path);
            if (added.code != platform::kArchiverOk) return path + ": " + added.output;
            // Only a move needs this check, since it is about to remove the original; when
            // copying, the log stays anyway.
            if (m_mode == Mode::Move) {
                std::string problem = platform::CheckMember(archive, path);
                if (!problem.empty()) return problem;
            }
        }
        // Every problem above returns or throws before this line, so the original goes only after
        // the copy or archive has passed its checks.
        if (m_mode == Mode::Move) common::RemoveFile(path);
        return "";
    }

    context::App& m_app;
    // Held by reference: the callback passed to the constructor must outlive the run.
    const StatusLine& m_status;
    Mode m_mode;
    Packing m_packing;
    common::Date m_today;
    int m_cutoff;
    long m_count = 0;
};

}  // namespace

platform::ArchiverResult AddToArchive(const context::App& app, const std::string& archive, const std::string& file) {
    // A missing archiver is answered in the same result form as a failed call, so handle needs
    // only one check for both.
    if (!app.archiverAvailable) return {kNoArchiver, "Not exist lha.dll !!"};
    return platform::RunArchiver("a " + archive + " " + file);
}

bool PastLogArchivingDue(const settings::Settings& s, const common::Date& today) {
    if (s.logmoveflg == Mode::None) return false;
    std::string last = s.pastlogmove;
    long long year = common::NumericValue(last.substr(0, std::min<std::size_t>(4, last.size())));
    // Characters 6 and 7 of the date hold the month. A text of five characters or fewer counts as
    // month 0, which makes the run due from January of its year.
    long long month = last.size() > 5 ? common::NumericValue(last.substr(5, 2)) : 0;
    // A last run on 1996-12-15 gives month 13, which becomes 1997-01-01; one on 1996-03-31 gives
    // 1996-04-01, a day later.
    if (++month > 12) {
        month = 1;
        ++year;
    }
    char due[32];
    std::snprintf(due, sizeof due, "%04lld-%02lld-01", year, month);
    // Comparing as text works because the year comes first and the fields are padded with zeros.
    return due <= common::DateText(today);
}

int CutoffMonth(const common::Date& today, long long years, long long months) {
    long long year = today.year - years;
    long long month = today.month - months;
    // In March 1996 with 1 year and 5 months, the year is 1995 and the month -2, which becomes
    // October 1994, or 199410. The loop also copes with more than 12 months. With both ages 0 the
    // result is the current month.
    while (month < 1) {
        month += 12;
        --year;
    }
    return static_cast<int>(year * 100 + month);
}

ArchivingReport ArchivePastLogs(context::App& app, const StatusLine& status) {
    settings::Settings& s = app.settings;
    common::Date today = app.clock.today();
    if (!PastLogArchivingDue(s, today)) return {};
    // Returns before pastlogmove is changed, so the run stays due and the message comes again at
    // the next attempt.
    if (s.logmoveflg != Mode::Delete && !common::DirectoryExists(s.logmovedir)) {
        app.host.message("移動・複写先のﾃﾞｨﾚｸﾄﾘ名が不適切です。", "TOVからの文句", ui::Icon::Exclamation);
        return {};
    }
    Run run(app, status);
    run.forumFolders();
    run.report.ran = true;
    s.pastlogmove = common::DateText(today);
    context::SaveSettings(app);
    if (!run.report.failures.empty()) {
        std::string text = "過去のログのうち、次のファイルは処理できなかったので元の場所に残してあります。";
        // The first lines name the trouble; a long list would not fit on the screen.
        constexpr std::size_t kShown = 10;
        const auto& failures = run.report.failures;
        // With 12 failures, ten are listed and the line after them says "(2 more)".
        for (std::size_t i = 0; i < std::min(failures.size(), kShown); ++i) text += "\r\n" + failures[i];
        if (failures.size() > kShown) text += "\r\n(" + std::to_string(failures.size() - kShown) + " more)";
        app.host.message(text, "TOVの警告", ui::Icon::Exclamation);
    }
    return run.report;
}

}  // namespace patrol
