/*
 * Turns a tree of ui::MenuItem into Qt menus and keeps both sides in step. Submenus are built by
 * recursion, and every action is bound to its item, so a change in the model redraws the action
 * through the item's observer. A triggered command travels the other way, through
 * WindowView::callModel into the item's click.
 */
#include "qt/MenuView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cctype>

#include "common/Cp932.h"
#include "qt/WindowView.h"

namespace qtfront {

namespace {

// 'c' and 'C' both give Ctrl+C and '7' gives Ctrl+7; any other character, zero included, gives an
// empty sequence, meaning no shortcut.
QKeySequence CtrlShortcut(char key) {
    const unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(key)));
    if (c >= 'A' && c <= 'Z') return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_A + (c - 'A'))));
    if (c >= '0' && c <= '9') return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + (c - '0'))));
    return {};
}

}  // namespace

MenuView::MenuView(WindowView& view, const std::vector<ui::MenuItem*>& menus, QWidget* parent)
    : m_view(view), m_bar(new QMenuBar(parent)) {
    m_bar->setObjectName(QStringLiteral("menubar"));
    add(*m_bar, menus);
}

void MenuView::add(QWidget& menu, const std::vector<ui::MenuItem*>& items) {
    for (ui::MenuItem* item : items) {
        if (item->separatorBefore()) {
            // The cast is null for the menu bar itself, so the separator flag of a top-level item
            // has no effect.
            if (auto* m = qobject_cast<QMenu*>(&menu)) m->addSeparator();
        }
        QAction* action = nullptr;
        if (item->items().empty()) {
            action = new QAction(&menu);
            action->setShortcut(CtrlShortcut(item->ctrlKey()));
            QObject::connect(action, &QAction::triggered, action, [this, item, action] {
                if (!m_view.alive()) return;
                // The click may close the window, so alive() is asked again before the action is
                // touched.
                m_view.callModel([item] { item->click(); });
                // A check mark belongs to the model, not to Qt's toggling.
                if (m_view.alive()) refresh(*item, *action);
            });
        } else {
            auto* sub = new QMenu(&menu);
            add(*sub, item->items());
            action = sub->menuAction();
        }
        menu.addAction(action);
        bind(*item, *action);
    }
}

void MenuView::bind(ui::MenuItem& item, QAction& action) {
    action.setObjectName(QString::fromStdString(item.name()));
    m_actions.push_back(&action);
    item.setViewObserver([alive = m_view.aliveToken(), &item, &action] {
        // The item can still notify after the view has closed; the token is therefore tested
        // before the action is used.
        if (*alive) refresh(item, action);
    });
    refresh(item, action);
}

void MenuView::refresh(const ui::MenuItem& item, QAction& action) {
    action.setText(QString::fromStdString(common::ShownText(item.caption())));
    action.setEnabled(item.enabled());
    action.setVisible(item.visible());
    action.setCheckable(item.checked());
    action.setChecked(item.checked());
}

void MenuView::detach() {
    // A blocked action no longer emits triggered, so no click reaches the model after this.
    for (QAction* action : m_actions) action->blockSignals(true);
}

}  // namespace qtfront
