/*
 * Lets the member tick base notes in the fetched indexes, forum by forum, and starts the patrol
 * that reads them. Loading fills the forum list from the index instructions; choosing a forum
 * saves the ticks of the one shown before and restores its own from the .jnk and .tst files. Only
 * one forum's ticks are in the list box at a time, so the files carry the choice of the others,
 * and connecting collects the numbers from there. m_shown is the forum whose lines are listed, -1
 * until one is chosen.
 */
#include "patrol/BaseNoteSelectionWindow.h"

#include <cstdio>

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "patrol/Instructions.h"
#include "patrol/ProgressWindow.h"
#include "store/BaseNoteList.h"
#include "store/BaseNoteNumberWindow.h"
#include "store/ForumRegistry.h"
#include "ui/Layout.h"

namespace patrol {

namespace {

const ui::Message kNoIndexes{"いぜん取得した巡回ベースノートがありません。", "TOVからの説明", ui::Icon::Exclamation};
const ui::Message kNoChoice{"巡回ベースノートが分からないので、中止します。", "TOVからの説明", ui::Icon::Exclamation};
constexpr const char* kIndexHeader = "Date___No_Creator_Res_Title______________";

// The base-note number of a listed line, columns 7 to 10: an index line has
// it in 7 to 9 and a blank in 10; a number typed in may take all four.
long long LineNumber(const std::string& line) { return common::NumericValue(common::Columns(line, 7, 4)); }

// The line of a base note the index does not list, in the index's columns:
// no date, creator or response count, the title from the forum's base-note list.
std::string PlaceholderLine(const context::App& app, const std::string& forumId, long long number) {
    std::string title = store::BaseNoteTitle(app, forumId, number);
    if (title.empty()) title = "ﾍﾞｰｽﾉｰﾄ名　不明";
    char columns[40];
    // Six blanks, three columns for the number and 13 blanks put the title in column 23, below
    // "Title" in the index header: 12 fills columns 7 to 9 as " 12". A four-digit number takes
    // column 10 too and moves the title one column right.
    std::snprintf(columns, sizeof columns, "      %3lld             ", number);
    return columns + title;
}

// The entry lines of an index file between its "[ INDEX ]" line and "** End **".
std::vector<std::string> IndexEntries(const std::string& path) {
    std::vector<std::string> entries;
    bool inside = false;
    for (const std::string& line : common::ReadLines(path)) {
        if (line.starts_with("[ INDEX ]")) {
            inside = true;
        } else if (line.starts_with("** End **")) {
            inside = false;
        } else if (inside && line != kIndexHeader) {
            entries.push_back(line);
        }
    }
    return entries;
}

// The lines of a file of the program directory; none when it is missing.
std::vector<std::string> KeptLines(const context::App& app, const std::string& name) {
    const std::string path = app.dataPath(name);
    return common::FileExists(path) ? common::ReadLines(path) : std::vector<std::string>{};
}

}  // namespace

BaseNoteSelectionWindow::BaseNoteSelectionWindow(context::App& app)
    : AppWindow(app, "junkaiset", "巡回ベースノートの指定") {
    setHelpTopic(3060);
    cmbforum.setSizeHint(40);
    lstbase.setSizeHint(60, 16);
    cmbforum.onClick = [this] { chooseForum(); };
    swaccess.onClick = [this] { access(); };
    swbaseset.onClick = [this] { chooseNumber(); };
    swcan.onClick = [this] {
        // Cancelling still keeps the ticked numbers but leaves the .tst lines as they were; with
        // no forum shown there is nothing to save.
        if (m_shown >= 0) saveShown(false);
        close();
    };
    setLayout(ui::Column({cmbforum, lstbase, ui::ButtonRow({swaccess, swbaseset, swcan, swhelp})}));
}

void BaseNoteSelectionWindow::onLoad() {
    const std::string instructions = common::JoinPath(m_app.settings.uploaddir, kIndexInstructions);
    if (!common::FileExists(instructions)) {
        m_app.host.message(kNoIndexes.text, kNoIndexes.title, kNoIndexes.icon);
        return;
    }
    std::vector<std::string> items;
    for (const std::string& line : common::ReadLines(instructions)) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos || !line.ends_with(".ini")) continue;
        // The 5 is the comma plus ".ini": "FPC,FPC.ini" has 11 characters and its comma at 3, so 3
        // are taken from position 4, "FPC". The length cannot go below zero, as the comma lies
        // before the ending.
        Forum forum{common::Trim(line.substr(0, comma)), line.substr(comma + 1, line.size() - comma - 5)};
        if (!common::FileExists(common::JoinPath(m_app.settings.logdir, forum.logName + ".ini"))) continue;
        items.push_back("(" + forum.id + ")" + store::ForumTitle(m_app, forum.id));
        // Pushed together with its list item, so an index in cmbforum is also the index in
        // m_forums; the move comes last because the item still needs the ID.
        m_forums.push_back(std::move(forum));
    }
    cmbforum.setItems(std::move(items));
    if (!m_forums.empty()) cmbforum.setListIndex(0);
}

void BaseNoteSelectionWindow::chooseForum() {
    const int chosen = cmbforum.listIndex();
    // Choosing the shown forum again must not reload it, since that would drop ticks not yet
    // saved.
    if (chosen < 0 || chosen == m_shown) return;
    // Has to run while m_shown and the list box still belong to the old forum; the lines are saved
    // too, so that added entries can be restored.
    if (m_shown >= 0) saveShown(true);
    m_shown = chosen;
    show(m_forums[chosen]);
}

void BaseNoteSelectionWindow::show(const Forum& forum) {
    lstbase.setItems(IndexEntries(common::JoinPath(m_app.settings.logdir, forum.logName + ".ini")));
    const std::vector<std::string> kept = KeptLines(m_app, forum.logName + ".tst");
    // A chosen number is looked for in the index first and then among the kept lines, whose first
    // match is appended. A number found in neither is skipped, and a repeated one finds the line
    // already added.
    for (const std::string& chosen : KeptLines(m_app, forum.logName + ".jnk")) {
        const long long number = common::NumericValue(chosen);
        int found = lineOf(number);
        if (found < 0) {
            for (const std::string& line : kept) {
                if (LineNumber(line) != number) continue;
                lstbase.addItem(line);
                found = lstbase.count() - 1;
                break;
            }
        }
        if (found >= 0) lstbase.setSelected(found, true);
    }
}

int BaseNoteSelectionWindow::lineOf(long long number) const {
    for (int i = 0; i < lstbase.count(); ++i)
        if (LineNumber(lstbase.item(i)) == number) return i;
    return -1;
}

// Needs a shown forum, as m_shown indexes m_forums unchecked. It writes even when nothing is
// ticked, so clearing all ticks also clears the earlier choice.
void BaseNoteSelectionWindow::saveShown(bool withLines) {
    std::vector<std::string> numbers, lines;
    for (int i = 0; i < lstbase.count(); ++i) {
        if (!lstbase.selected(i)) continue;
        numbers.push_back(std::to_string(LineNumber(lstbase.item(i))));
        lines.push_back(lstbase.item(i));
    }
    const std::string base = m_app.dataPath(m_forums[m_shown].logName);
    common::WriteLines(base + ".jnk", numbers);
    if (withLines) common::WriteLines(base + ".tst", lines);
}

void BaseNoteSelectionWindow::chooseNumber() {
    if (m_shown < 0) {
        m_app.host.message(kNoChoice.text, kNoChoice.title, kNoChoice.icon);
        return;
    }
    const Forum& forum = m_forums[m_shown];
    store::BaseNoteNumberWindow window(m_app, forum.id);
    if (m_app.host.showModal(window) != ui::Closed::Confirmed) return;
    // A number already listed is only ticked, so no base note gets a second line.
    int found = lineOf(window.number());
    if (found < 0) {
        lstbase.addItem(PlaceholderLine(m_app, forum.id, window.number()));
        found = lstbase.count() - 1;
    }
    lstbase.setSelected(found, true);
}

void BaseNoteSelectionWindow::access() {
    if (m_shown < 0) {
        m_app.host.message(kNoChoice.text, kNoChoice.title, kNoChoice.icon);
        return;
    }
    // The loop below reads the choice from the .jnk files, so the ticks on screen must be written
    // first. Forums not opened this time take part with the numbers kept from before.
    saveShown(true);
    std::vector<ChosenBaseNotes> chosen;
    for (const Forum& forum : m_forums) {
        ChosenBaseNotes notes{forum.id, {}};
        for (const std::string& line : KeptLines(m_app, forum.logName + ".jnk"))
            notes.numbers.push_back(common::NumericValue(line));
        chosen.push_back(std::move(notes));
    }
    // False means no forum has a chosen number; the window then stays open for another try.
    if (!WriteChosenBaseNotes(m_app, chosen)) {
        m_app.host.message(kNoChoice.text, kNoChoice.title, kNoChoice.icon);
        return;
    }
    m_accessed = true;
    close();
}

bool ChooseBaseNotes(context::App& app) {
    BaseNoteSelectionWindow window(app);
    app.host.showModal(window);
    // The flag decides, not the result of showModal, because access() closes the window without
    // marking it confirmed.
    if (!window.accessed()) return false;
    ProgressWindow progress(app);
    app.host.showModal(progress);
    return true;
}

}  // namespace patrol
