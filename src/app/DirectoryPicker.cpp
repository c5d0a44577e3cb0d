/*
 * Picks one of several program folders and writes it into the settings. A table row per kind
 * supplies the window's setup, the settings field to fill and what to check on OK and on a double
 * click, so act() holds no case per folder. A check that fails returns early: the window stays
 * open and the setting is untouched.
 */
#include "app/DirectoryPicker.h"

#include "common/Path.h"
#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "ui/Host.h"

namespace app {

namespace {

// What a member checks before it stores the directory.
enum class Check {
    None,
    RequireProgram,  // refuse a directory without the program
    AskUnlessNamed,  // ask when the file name box does not name the program
};

// Kept per gesture because OK and a double click can differ: for "hidedirsel" OK refuses a folder
// without the program, while a double click stores it unchecked.
struct Action {
    Check check;
    bool save;  // else the next save keeps it
};

struct Member {
    PickerSetup setup;
    // A pointer to a member of Settings, so that act() can assign to whichever field the row
    // names.
    std::string settings::Settings::*setting;
    std::string_view program;  // the program file the checks look for
    // Null where neither action of the row uses the matching check. Giving a row a new check means
    // filling in its text and program too.
    const char* missing;       // refusal of RequireProgram
    const char* question;      // question of AskUnlessNamed
    Action onOk, onDoubleClick;
};

constexpr Action kStore{Check::None, true};

const Member& MemberOf(DirectoryPickerKind kind) {
    const std::string program(platform::kProgramFileName);
    const std::string terminal(platform::kTerminalFileName);
    static const Member kMembers[] = {
        {{"tovdirsel", "Quillbayのディレクトリーの指定", {program, "*.exe", "*.com", "*.*"}, program, 3022},
         &settings::Settings::tovdir,
         platform::kProgramFileName,
         "Quillbayの実行ﾌｧｲﾙがこのﾃﾞｨﾚｸﾄﾘｰにはありません。",
         "Quillbayが指定されていませんが、よろしいですか?",
         {Check::RequireProgram, true},
         {Check::AskUnlessNamed, true}},
        {{"logdirsel", "ログのディレクトリ", {"*.log", "*.txt", "*.doc", "*.*"}, "*.log", 3023},
         &settings::Settings::logdir,
         {},
         nullptr,
         nullptr,
         kStore,
         kStore},
        {{"maildirsel", "アップロードのディレクトリ", {"*.log", "*.txt", "*.doc", "*.*"}, "*.log", 3024},
         &settings::Settings::uploaddir,
         {},
         nullptr,
         nullptr,
         kStore,
         kStore},
        {{"hidedirsel", "秀termのディレクトリ", {terminal, "*.exe", "*.com", "*.*"}, terminal, 3025},
         &settings::Settings::hidetermdir,
         platform::kTerminalFileName,
         "このﾃﾞｨﾚｸﾄﾘｰには秀termの実行ﾌｧｲﾙがありません。",
         nullptr,
         {Check::RequireProgram, true},
         kStore},
        {{"hidedirsel2", "秀termのディレクトリ", {terminal, "*.exe", "*.com", "*.*"}, terminal, 3025},
         &settings::Settings::hidetermdir,
         platform::kTerminalFileName,
         nullptr,
         "秀termが指定されていませんが、よろしいですか?",
         {Check::AskUnlessNamed, false},
         kStore},
        {{"downloaddirsel", "ダウンロードのディレクトリ", {terminal, "*.exe", "*.com", "*.*"}, "*.*", 3026},
         &settings::Settings::downloaddir,
         {},
         nullptr,
         nullptr,
         kStore,
         kStore},
    };
    // The kind's numeric value is the row index, so the rows must keep the order of
    // DirectoryPickerKind and a new kind needs its row here. The table is static, so the returned
    // reference stays valid.
    return kMembers[static_cast<int>(kind)];
}

}  // namespace

DirectoryPicker::DirectoryPicker(context::App& app, DirectoryPickerKind kind, std::string folder)
    : PickerWindow(app, MemberOf(kind).setup, std::move(folder)), m_kind(kind) {}

void DirectoryPicker::act(bool doubleClick) {
    const Member& member = MemberOf(m_kind);
    const Action& action = doubleClick ? member.onDoubleClick : member.onOk;
    const std::string directory = Dirsel.path();
    // Looks for the file on disk and ignores the file name box; AskUnlessNamed does the reverse
    // and compares only the box's text.
    if (action.check == Check::RequireProgram && !common::FileExists(common::JoinPath(directory, member.program))) {
        m_app.host.message(member.missing, "TOVから親切な忠告", ui::Icon::Exclamation);
        return;
    }
    // The question appears only when the text differs from the program name, and any answer but OK
    // leaves without storing.
    if (action.check == Check::AskUnlessNamed && filename.text() != member.program &&
        m_app.host.message(member.question, "TOVから親切な忠告", ui::Icon::Exclamation, ui::Buttons::OKCancel) !=
            ui::Answer::OK) {
        return;
    }
    const std::string stripped = common::StripTrailingSeparator(directory);
    m_app.settings.*member.setting = stripped.empty() ? directory : stripped;  // the root keeps its separator
    // Has to follow the assignment, or the file would be written with the old folder.
    if (action.save) context::SaveSettings(m_app);
    markConfirmed();
    close();
}

// Returns nothing: the choice lands in app.settings, and a cancelled window leaves the old value
// there.
void PickDirectory(context::App& app, DirectoryPickerKind kind, const std::string& folder) {
    DirectoryPicker picker(app, kind, folder);
    app.host.showModal(picker);
}

}  // namespace app
