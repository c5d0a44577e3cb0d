/*
 * Judges how far the installation has got and shows the result beside each caption. onLoad()
 * builds a table that pairs label rows with a judge, which looks for files or for entries in them,
 * and walks it once in order. A judge runs only while the steps before it are done; rows behind
 * the first failure show 不明. The walk leaves its advice in m_advice, which the default button
 * shows, so the button has something to say only after loading.
 */
#include "setup/InstallationStatusWindow.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "platform/ProgramFiles.h"
#include "settings/Settings.h"
#include "terminal/TerminalIni.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace setup {

namespace {

constexpr const char* kDone = "完了";
constexpr const char* kNotDone = "未了";
constexpr const char* kUnknown = "不明";
constexpr const char* kConnected = "接続";
constexpr const char* kAllDone =
    "全ての環境設定は完了しています。アスキーネットのオートパイロットを存分にお楽しみください。もしトラブルがあったときは、サポート係まで電子メールをください。";
constexpr const char* kAllDoneButProfile =
    "環境設定は完了しています。ただし、ﾌﾟﾛﾌｨｰﾙ情報の登録がされていないので、｢設定-ﾈｯﾄﾜｰｸ設定｣でﾌﾟﾛﾌｨｰﾙの登録を済ませておくことをおすすめします。";

// How many lines of a file contain one of the texts; a file that cannot be read counts none.
int LinesContaining(const std::string& path, std::initializer_list<const char*> texts) {
    int count = 0;
    try {
        for (const std::string& line : common::ReadLines(path)) {
            for (const char* text : texts) {
                if (line.find(text) != std::string::npos) {
                    ++count;
                    // A line that holds two of the texts still counts once.
                    break;
                }
            }
        }
    } catch (const common::FileError&) {
        // the step counts what it found
    }
    return count;
}

// The labels on one line of the form. The pointers refer to members of the window, which owns
// them.
struct Row {
    ui::Label* caption;
    ui::Label* state;
};

// One step: the state texts of its rows (done or not) and its advice.
struct Step {
    // False ends the walk: the steps after this one are not judged.
    bool done;
    // One text per row of the step, in the same order. onLoad() indexes it by row without a check,
    // so a judge must return as many states as its step has rows.
    std::vector<std::string> states;
    std::string advice;
};

}  // namespace

InstallationStatusWindow::InstallationStatusWindow(context::App& app)
    : context::AppWindow(app, "frmenvironmentinit", "導入状況") {
    setHelpTopic(3065);
    for (ui::Label* state :
         {&lblver, &lblhost, &lblscript, &lblforumfirst, &lblforumupdate, &lblascnetcnct, &lblslimemail})
        state->setSizeHint(8);
    swokinstall.setDefault(true);
    // m_advice is read at the click, not here, since it is filled only by onLoad().
    swokinstall.onClick = [this] { m_app.host.message(m_advice, "TOVからの環境報告", ui::Icon::Information); };
    setLayout(ui::Column({
        ui::Form({{lblvercap, lblver},
                  {lblhostcap, lblhost},
                  {lblscriptcap, lblscript},
                  {lblforumfirstcap, lblforumfirst},
                  {lblforumupdatecap, lblforumupdate},
                  {lblascnetcnctcap, lblascnetcnct},
                  {lblslimemailcap, lblslimemail}}),
        ui::ButtonRow({swokinstall, swcaninstall, swhelpinstall}),
    }));
}

void InstallationStatusWindow::onLoad() {
    const settings::Settings& s = m_app.settings;
    std::optional<terminal::TerminalIni> terminalIni;
    try {
        // Read once for the host and script steps. If it is absent or unreadable the optional
        // stays empty, and both judges test for that before using it.
        terminalIni = terminal::TerminalIni::ReadIfPresent(m_app);
    } catch (const common::FileError&) {
        // unreadable: no step that it holds is done
    }
    const auto inTerminalDir = [&](std::string_view name) {
        // With no directory set the path stays empty, so that a bare file name is not looked up
        // somewhere else.
        return s.hidetermdir.empty() ? std::string() : common::JoinPath(s.hidetermdir, name);
    };
    using Judge = std::function<Step()>;
    // The judges capture locals of onLoad() by reference, so the table must not outlive this call.
    // The order matters too: the advice of a later step takes the earlier ones as done.
    const std::vector<std::pair<std::vector<Row>, Judge>> steps = {
        {{{&lblvercap, &lblver}},
         [&] {
             if (common::FileExists(inTerminalDir(platform::kTerminalFileName))) return Step{true, {kDone}, {}};
             const char* misplaced =
                 "秀termが導入されているにもかかわらず、秀termのディレクトリーが発見できません。環境設定-ディレクトリーの指定で秀termのディレクトリーを指定してください。";
             const char* missing = "秀termを導入してください。";
             // The ini file without the program means that the directory is set wrongly rather
             // than that nothing was installed, so the advice differs.
             return Step{false, {kNotDone}, common::FileExists(m_app.terminalIniPath()) ? misplaced : missing};
         }},
        {{{&lblhostcap, &lblhost}},
         [&] {
             // A single host name line is not enough: 0 or 1 leaves the step undone, 2 passes.
             if (terminalIni && terminalIni->hostNameLines() > 1) return Step{true, {kDone}, {}};
             return Step{false,
                         {kNotDone},
                         "秀termに「tovascii」のホストが登録されていません。秀termにホスト登録を行ってください。"};
         }},
        {{{&lblscriptcap, &lblscript}},
         [&] {
             if (terminalIni && terminalIni->scriptNamed()) return Step{true, {kDone}, {}};
             return Step{
                 false,
                 {kNotDone},
                 "秀termのホストのスクリプトが「quilbay.scr」になっていません。秀termにホスト登録を確認して、スクリプトを変更してください。"};
         }},
        {{{&lblforumfirstcap, &lblforumfirst}, {&lblforumupdatecap, &lblforumupdate}},
         [&] {
             // One judge serves two rows. forum.dat settles both; newfrm.ini alone gives 完了 for
             // the first and 未了 for the second, which still ends the walk here.
             if (common::FileExists(m_app.dataPath("forum.dat"))) return Step{true, {kDone, kDone}, {}};
             if (common::FileExists(m_app.dataPath("newfrm.ini")))
                 return Step{
                     false, {kDone, kNotDone}, "フォーラムの登録が終わっていますので、秀termを巡回起動してください。"};
             return Step{
                 false,
                 {kNotDone, kNotDone},
                 "フォーラム登録を行うか、既にアスキーネットのログをお持ちなら、ログ登録でそのログを登録してください。"};
         }},
        {{{&lblascnetcnctcap, &lblascnetcnct}},
         [&] {
             // A file that is absent or unreadable counts 0 lines and so reads as not yet
             // connected.
             if (LinesContaining(inTerminalDir("variable.txt"), {"ASCIINETID="}) > 0)
                 return Step{true, {kConnected}, {}};
             return Step{
                 false, {"未接続"}, "後は、ASCII netに接続するだけです。それ以外の登録作業は全て完了しています。"};
         }},
        {{{&lblslimemailcap, &lblslimemail}},
         [&] {
             if (LinesContaining(m_app.dataPath("email.dat"), {s.supportid.c_str()}) == 0)
                 return Step{
                     false,
                     {kNotDone},
                     "全ての環境設定は完了しています。もし出来る事なら、サポート係まで感想を電子メールで送ってください。"};
             // A missing proffile.txt changes only the advice; the step is done either way.
             return Step{
                 true, {kDone}, common::FileExists(m_app.dataPath("proffile.txt")) ? kAllDone : kAllDoneButProfile};
         }},
    };
    bool stopped = false;
    for (const auto& [rows, judge] : steps) {
        if (stopped) {
            for (const Row& row : rows) row.state->setCaption(kUnknown);
            continue;
        }
        // The judge is called here and not while building the table, so steps behind a failure
        // cost no file access.
        const Step step = judge();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].state->setCaption(step.states[i]);
            // Rows that are done are greyed.
            const bool done = step.states[i] == kDone || step.states[i] == kConnected;
            // The comparison is by content, as states holds std::string. 未接続 is neither of the two
            // texts, so that row stays enabled.
            rows[i].caption->setEnabled(!done);
            rows[i].state->setEnabled(!done);
        }
        // Each judged step overwrites the advice of the one before. What remains belongs to the
        // first step not done or, when the walk gets through, to the last step.
        m_advice = step.advice;
        stopped = !step.done;
    }
}

}  // namespace setup
