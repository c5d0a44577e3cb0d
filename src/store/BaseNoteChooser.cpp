/*
 * Lets the member pick a base note of one forum and opens a response to it. onLoad reads the
 * forum's list and fills the rows, or shows a message and closes when the list's head does not
 * allow it or no notes are found. choose(), reached by double click or the OK button, passes the
 * picked number and title on. BaseNoteListWindow holds the layout, while loading and choosing
 * belong to BaseNoteChooser.
 */
#include "store/BaseNoteChooser.h"

#include "common/Text.h"
#include "store/BaseNoteList.h"
#include "store/LogName.h"
#include "store/StoreFileNames.h"
#include "ui/Host.h"

namespace store {

std::string BaseNoteLine(long long number, const std::string& title, const std::string& creator,
                         const std::string& flag) {
    std::string digits = std::to_string(number);
    // Pads the number to 4 places and the title to 20 characters so the columns line up: 12 gets
    // two blanks in front, while 12345 stays whole. Left shortens the title first, which keeps the
    // blank count from going below zero.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
    std::string name = common::Left(title, 20);
    name.append(20 - common::CharLength(name), ' ');
    return "Note" + digits + name + creator + " " + (common::SameText(flag, "readonly") ? "書込不可" : "書込可");
}

BaseNoteListWindow::BaseNoteListWindow(context::App& app, std::string name, std::string forumId, std::string forumTitle)
    : AppWindow(app, std::move(name), "ベースノートの選択"),
      m_forumId(std::move(forumId)),
      m_forumTitle(std::move(forumTitle)) {
    setHelpTopic(19000);
    NOTEFILE.setCaption(m_forumTitle + "(" + m_forumId + ")");
    NOTELIST.setSizeHint(48, 14);
    NOTELIST.setMessageFont(true);
    NOTELIST.onDoubleClick = [this] { choose(); };
    SWNOTEOK.onClick = [this] { choose(); };
    SWNOTEOK.setDefault(true);
    setLayout(ui::Column({NOTEFILE, NOTELIST, ui::ButtonRow({SWNOTEOK, SWNOTECAN, SWNOTEHELP})}));
}

BaseNoteChooser::BaseNoteChooser(context::App& app, std::string forumId, std::string forumTitle)
    : BaseNoteListWindow(app, "baseselmk", std::move(forumId), std::move(forumTitle)) {}

void BaseNoteChooser::onLoad() {
    const std::string logName = LogName(m_app, m_forumId);
    std::optional<BaseNoteList> list;
    if (IsUsableLogName(logName)) list = BaseNoteList::Read(BaseNoteListPath(m_app, logName));
    // The size is tested before head()[1] is read. When there is no list at all this is passed
    // over, and the case is reported below as no base notes.
    if (list && (list->head().size() < 2 || !common::SameText(list->head()[1], kBaseNoteMakeOk))) {
        m_app.host.message("このフォーラムはベースノート作成ができません。", "TOVの指摘", ui::Icon::Exclamation);
        close();
        return;
    }
    const std::vector<BaseNoteEntry> entries = list ? list->entries() : std::vector<BaseNoteEntry>();
    if (entries.empty()) {
        m_app.host.message("ベースノートが１つもありませんでした。", "TOVの調査結果報告", ui::Icon::Information);
        close();
        return;
    }
    // Rows, numbers and titles grow in step, so the row index in choose() finds its note in both
    // vectors.
    std::vector<std::string> items;
    for (const BaseNoteEntry& entry : entries) {
        items.push_back(BaseNoteLine(entry.number, entry.title, entry.creator, entry.flag));
        m_numbers.push_back(entry.number);
        m_titles.push_back(entry.title);
    }
    NOTELIST.setItems(std::move(items));
    NOTELIST.setListIndex(0);
}

void BaseNoteChooser::choose() {
    const int index = NOTELIST.listIndex();
    if (index < 0) {
        m_app.host.message("ベースノートを選択してみてください。", "TOVからの説明", ui::Icon::Information);
        return;
    }
    markConfirmed();
    close();
    m_app.open.response(m_app, m_forumId, m_forumTitle, m_numbers[index], m_titles[index]);
}

}  // namespace store
