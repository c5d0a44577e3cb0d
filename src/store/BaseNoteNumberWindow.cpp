/*
 * Lets the user type a base note number and shows the matching title after each change. The text
 * is parsed afresh both for the display and on confirming, and number() stays 0 until confirm()
 * has accepted a value.
 */
#include "store/BaseNoteNumberWindow.h"

#include "common/Text.h"
#include "store/BaseNoteList.h"
#include "store/ForumRegistry.h"
#include "ui/Host.h"

namespace store {

BaseNoteNumberWindow::BaseNoteNumberWindow(context::App& app, std::string forumId)
    : AppWindow(app, "basenoset", "ベースノート番号の指定"), m_forumId(std::move(forumId)) {
    lblforum.setSizeHint(40);
    lblbasename.setSizeHint(40);
    txtbaseno.setSizeHint(8);
    txtbaseno.onChange = [this] { showBaseNote(); };
    swok.onClick = [this] { confirm(); };
    swok.setDefault(true);
    setLayout(ui::Column(
        {lblforum, ui::Row({lblbasecap, txtbaseno, ui::Stretch()}), lblbasename, ui::ButtonRow({swok, Command2})}));
}

void BaseNoteNumberWindow::onLoad() {
    const std::string title = ForumTitle(m_app, m_forumId);
    lblforum.setCaption((title.empty() ? std::string("フォーラム名　不明") : title) + "(" + m_forumId + ")");
    showBaseNote();
}

void BaseNoteNumberWindow::showBaseNote() {
    const long long value = common::NumericValue(txtbaseno.text());
    const std::string title = BaseNoteTitle(m_app, m_forumId, value);
    lblbasename.setCaption(title.empty() ? std::string("ﾍﾞｰｽﾉｰﾄ名　不明") : title);
    // For 0 or less the default button is off; a positive number without a known title can still
    // be chosen.
    swok.setEnabled(value > 0);
}

void BaseNoteNumberWindow::confirm() {
    const long long value = common::NumericValue(txtbaseno.text());
    if (value == 0) {
        m_app.host.message("ﾍﾞｰｽﾉｰﾄ番号が正しくありません。", "TOVからの文句", ui::Icon::Exclamation);
        return;
    }
    // Stored before the window is marked and closed, so whoever sees it confirmed finds the number
    // set.
    m_number = value;
    markConfirmed();
    close();
}

}  // namespace store
