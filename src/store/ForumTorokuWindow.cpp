/*
 * Builds a list of forums and registers them through one online connection. The left list shows
 * either the forums of the list file or the registered ones; a chosen or typed text passes through
 * the text box into the right list. Connecting reduces those entries to forum keys and gives them
 * to RegisterForumsOnline, which writes the instruction file, connects, and registers each index
 * that arrived. The keys that failed come back and decide which entries stay in the right list.
 * The entry's key, not its text, is what identifies a forum throughout.
 */
#include "store/ForumTorokuWindow.h"

#include <algorithm>

#include "common/FileJournal.h"
#include "common/Path.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "store/ForumRegistry.h"
#include "store/IndexFile.h"
#include "store/NoteHeader.h"
#include "store/StoreFileNames.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace store {

namespace {

constexpr const char* kInstructionFile = "tovinit.txt";

// Count texts of the failure message carry a blank before the digits.
std::string CountText(int n) { return " " + std::to_string(n); }

const ui::Message kStartFailure{
    "たぶん秀termがすでに起動しているせいで、秀termが起動できません。秀termを終了してください。", "", ui::Icon::None};

}  // namespace

// The two lists write a forum differently, as "(FPC)パソコン通信" when new and "パソコン通信(FPC)" when
// registered, yet both give the key FPC. A bare "FPC" typed into the text box is its own key.
std::string ForumEntryKey(const std::string& entry) {
    return entry.find('(') != std::string::npos ? ParenText(entry) : entry;
}

ForumTorokuWindow::ForumTorokuWindow(context::App& app) : AppWindow(app, "forumtoroku", "フォーラムの登録") {
    setHelpTopic(3029);
    newfrmlist.setSizeHint(48, 12);  // the longest entry of frmlist.txt takes 46 columns
    frmList.setSizeHint(48, 12);
    for (ui::ListBox* list : {&newfrmlist, &frmList}) list->setMessageFont(true);
    txtnewfrmname.setSizeHint(48);
    optnew.onClick = [this] { showNewForums(); };
    optold.onClick = [this] { showRegisteredForums(); };
    newfrmlist.onClick = [this] {
        // The index is tested because item() needs a selected row; without one the text box keeps
        // its text.
        if (newfrmlist.listIndex() >= 0) txtnewfrmname.setText(newfrmlist.item(newfrmlist.listIndex()));
    };
    swinsert.onClick = [this] { insert(); };
    swdelete.onClick = [this] { remove(); };
    swend.onClick = [this] { connect(); };
    setLayout(ui::Column({ui::Row({ui::Column({ui::Row({optnew, optold, ui::Stretch()}), newfrmlist, txtnewfrmname}),
                                   ui::Column({ui::Stretch(), swinsert, swdelete, ui::Stretch()}), frmList}),
                          ui::ButtonRow({swend, swcan, swhelp})}));
}

std::string ForumTorokuWindow::commandLineNote() const {
    return "登録されたフォーラムはそのままです。コマンドラインでは quillbay forums add FORUM-ID... でフォーラムを登録し、quillbay schedule set FORUM-ID daily などで巡回の予定を決めます。";
}

void ForumTorokuWindow::onLoad() { optnew.setValue(true); }

void ForumTorokuWindow::showNewForums() {
    txtnewfrmname.setText("");
    std::vector<std::string> items;
    const std::string path = m_app.dataPath(kForumListFile);
    if (common::FileExists(path)) {
        for (const std::string& line : common::ReadLines(path)) {
            const common::Fields fields = common::SplitRecord(line);
            // A line with fewer than two fields has no title to show and is passed over. A missing
            // list file just leaves the list empty, and an ID can still be typed.
            if (fields.size() >= 2) items.push_back("(" + fields[0] + ")" + fields[1]);
        }
    }
    newfrmlist.setItems(std::move(items));
    txtnewfrmname.setEnabled(true);
}

void ForumTorokuWindow::showRegisteredForums() {
    txtnewfrmname.setText("");
    std::vector<std::string> items;
    for (const ForumRecord& forum : ReadForums(m_app)) items.push_back(forum.title + "(" + forum.id + ")");
    newfrmlist.setItems(std::move(items));
    // With typing off, only a row picked from the registered forums can reach the text box;
    // showNewForums turns it on again.
    txtnewfrmname.setEnabled(false);
}

void ForumTorokuWindow::insert() {
    const std::string text = txtnewfrmname.text();
    if (common::Trim(text).empty()) return;
    const std::string key = ForumEntryKey(text);
    for (const std::string& entry : frmList.items()) {
        // Keys are compared rather than texts, so a forum already added from one list is refused
        // when it is added from the other.
        if (ForumEntryKey(entry) == key) {
            m_app.host.message("同一のフォーラムは複数登録出来ません。", "TOVからの問題提議", ui::Icon::Exclamation);
            return;
        }
    }
    frmList.addItem(text);
}

void ForumTorokuWindow::remove() {
    if (frmList.listIndex() < 0) {
        m_app.host.message("削除したいフォーラムを選択してください。", "TOVの抗議", ui::Icon::Information);
        return;
    }
    frmList.removeItem(frmList.listIndex());
}

void ForumTorokuWindow::connect() {
    ui::Host& host = m_app.host;
    host.setBusy(true);
    try {
        std::vector<std::string> keys;
        for (const std::string& entry : frmList.items()) keys.push_back(ForumEntryKey(entry));
        const std::optional<std::vector<std::string>> failed = RegisterForumsOnline(m_app, keys);
        host.setBusy(false);
        // No value means that the terminal did not start: the list stays as it is and the window
        // remains open for another try. An empty vector means that every index came.
        if (!failed) return;
        // The entries that failed stay for the next connection.
        for (int i = frmList.count() - 1; i >= 0; --i) {
            const std::string key = ForumEntryKey(frmList.item(i));
            // Going from the last row to the first keeps the indexes still to be visited valid.
            // With A, B, C and only B failed, row 2 goes, row 1 stays and row 0 goes.
            if (std::find(failed->begin(), failed->end(), key) == failed->end()) frmList.removeItem(i);
        }
        if (!failed->empty()) {
            host.message(CountText(static_cast<int>(keys.size())) + "のフォーラムのうち、" +
                             CountText(static_cast<int>(failed->size())) +
                             "が登録できませんでした。再度ASCII netに接続してください。",
                         "TOVの説明", ui::Icon::Exclamation);
            return;
        }
        host.message("フォーラムの登録が完了しました。続いてスケジュールの登録を行ってください。", "TOVからの説明",
                     ui::Icon::Exclamation);
        m_app.open.patrolSettings(m_app);
        close();
    } catch (const common::FileError& error) {
        // The error may come out of RegisterForumsOnline before the busy state was ended above, so
        // it is ended here before the report.
        host.setBusy(false);
        ui::ReportFatalError(host, error);
    }
}

std::optional<std::vector<std::string>> RegisterForumsOnline(context::App& app, const std::vector<std::string>& keys) {
    const std::string instructions = common::JoinPath(app.settings.uploaddir, kInstructionFile);
    // One index file per forum, captured by the patrol script into the log directory.
    common::Lines lines;
    // For the keys FPC and FXY the lines are "FPC,#1.ini" and "FXY,#2.ini". The file name depends
    // on the position alone, so no character of an ID gets into it.
    for (std::size_t i = 0; i < keys.size(); ++i) lines.push_back(keys[i] + ",#" + std::to_string(i + 1) + ".ini");
    common::WriteLines(instructions, lines);
    // The indexes that arrive before an abnormal end still count.
    if (!app.open.connect(app, kStartFailure)) {
        common::RemoveFile(instructions);
        return std::nullopt;
    }
    std::vector<std::string> failed;
    // The pairs of ID and file name are taken from the instruction file as it stands after the
    // connection, not from `keys`.
    for (const std::string& line : common::ReadLines(instructions)) {
        const common::Fields fields = common::SplitRecord(line);
        const std::string file = fields.size() >= 2 ? fields[1] : std::string();
        const std::string path = common::JoinPath(app.settings.logdir, file);
        if (!common::IsPlainFileName(file) || !common::FileExists(path)) {
            // The first field is the key written above, which connect() looks up to decide whether
            // the entry stays.
            failed.push_back(fields.empty() ? line : fields[0]);
            continue;
        }
        // One change per forum: stopped half-way, no base-note list or folder is left to take its log name.
        common::AsOneTransaction(app.journalPath(), [&] {
            RegisterIndexFile(app, path);
            // The index is deleted only after it was read: RegisterIndexFile returns silently for
            // a missing file, and the forum would count as registered.
            common::RemoveFile(path);
        });
    }
    common::RemoveFile(instructions);
    return failed;
}

}  // namespace store
