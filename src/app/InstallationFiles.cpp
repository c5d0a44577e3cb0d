/*
 * Knows which files make up a release, tests a folder for them and copies them. The test and the
 * copying share the list in InstallationFileNames(), so a file added there is both required and
 * copied. CopyInstallationFiles() joins the release copy and the script copy for a program that
 * already has its settings. A target is deleted before its replacement is copied, so source and
 * target must be different folders.
 */
#include "app/InstallationFiles.h"

#include <filesystem>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "terminal/TerminalIni.h"
#include "ui/FatalError.h"

namespace app {

namespace {

using ui::Icon;

// Replaces `name` in `targetDir` by the file of `sourceDir`.
void ReplaceWithCopy(const std::string& sourceDir, const std::string& name, const std::string& targetDir,
                     const std::string& targetName) {
    const std::string target = common::JoinPath(targetDir, targetName);
    // From here until the copy succeeds there is no target file; a failed copy does not bring the
    // old one back.
    common::RemoveFile(target);
    common::CopyFile(common::JoinPath(sourceDir, name), target);
}

// A library list of an old release (records with commas) starts afresh with the default folder entry.
void ConvertLibraryList(const context::App& app) {
    const std::string pool = app.dataPath("pool.txt");
    if (!common::FileExists(pool)) return;
    const common::Lines lines = common::ReadLines(pool);
    // Only the first line decides: "a,b" makes the whole list start afresh, while an empty file or
    // a first line without a comma is left alone.
    if (!lines.empty() && lines[0].find(',') != std::string::npos) common::RewriteLines(pool, {"windows"});
}

}  // namespace

std::string GridControlFileName(const context::App& app) { return app.is32BitPlatform ? "grid32.ocx" : "grid.vbx"; }

std::vector<std::string> InstallationFileNames(const context::App& app) {
    return {std::string(platform::kProgramFileName),
            std::string(platform::kHelpFileName),
            "quilbay1.scr",
            "quilbay2.scr",
            "readme.txt",
            "frmlist.txt",
            "tellist.txt",
            GridControlFileName(app)};
}

// For an empty folder every name is returned, without a look at the disk. An empty result means
// the folder is complete.
std::vector<std::string> MissingInstallationFiles(const context::App& app, const std::string& folder) {
    std::vector<std::string> missing;
    for (const std::string& name : InstallationFileNames(app)) {
        if (folder.empty() || !common::FileExists(common::JoinPath(folder, name))) missing.push_back(name);
    }
    return missing;
}

void CopyReleaseFiles(context::App& app, const std::string& source) {
    app.host.message("ファイルのコピーを開始します。", "TOVの説明", Icon::Information);
    // A target that cannot be replaced is deleted where it can be and skipped; the rest are still copied.
    std::string skipped;
    // Errors are caught for each file, so one failure does not end the loop. Each error text is
    // added after a line break and shown in the single report at the end.
    const auto copy = [&](const std::string& name) {
        try {
            ReplaceWithCopy(source, name, app.settings.tovdir, name);
        } catch (const common::FileError& error) {
            std::error_code ignored;
            std::filesystem::remove(common::FsPath(common::JoinPath(app.settings.tovdir, name)), ignored);
            skipped += std::string("\r") + error.what();
        }
    };
    // The grid control is held back and copied after the library list is converted. An error in
    // the conversion is not caught here and would leave the control uncopied.
    const std::string grid = GridControlFileName(app);
    for (const std::string& name : InstallationFileNames(app)) {
        if (name != grid) copy(name);
    }
    ConvertLibraryList(app);
    copy(grid);
    if (!skipped.empty())
        app.host.message("次のファイルは置き換えられなかったので、コピーしませんでした。" + skipped, "TOVからの報告",
                         Icon::Exclamation);
}

// The script changes its name on the way: quilbay1.scr becomes quilbay.scr in the terminal's
// script folder, replacing the one there.
void InstallPatrolScript(const std::string& source, const std::string& scriptDir) {
    ReplaceWithCopy(source, "quilbay1.scr", scriptDir, "quilbay.scr");
}

void CopyInstallationFiles(context::App& app) {
    const std::string source = common::StripTrailingSeparator(app.installSource);
    if (!MissingInstallationFiles(app, source).empty()) {
        app.host.message("カレントディレクトリーにファイルがありません。", "TOVからの文句", Icon::Exclamation);
        return;
    }
    // Has to come before any copying, which would delete the files it is about to read.
    if (common::SameText(source, common::StripTrailingSeparator(app.settings.tovdir))) {
        app.host.message("やっぱり移動するのは止めました。", "TOVの勝手なメッセージ", Icon::Information);
        return;
    }
    // The release files are replaced before hideterm.ini is read, so an error in reading it leaves
    // the new files in place and only the script untouched.
    ui::ReportingFileErrors(app.host, [&] {
        CopyReleaseFiles(app, source);
        const terminal::TerminalIni ini = terminal::TerminalIni::Read(app);
        InstallPatrolScript(source, common::StripTrailingSeparator(ini.folders().scriptPath.value_or("")));
    });
}

}  // namespace app
