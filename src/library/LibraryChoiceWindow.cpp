/*
 * Lets the user pick one library out of those whose information and kinds are on disk. Loading
 * fills the combo box, a click in it shows the information of the current name, and the confirm
 * button stores that name before closing, so chosen() is only meaningful after a confirmed close.
 */
#include "library/LibraryChoiceWindow.h"

#include "common/TextFile.h"
#include "library/LibraryFiles.h"
#include "library/LibraryStore.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace library {

LibraryChoiceWindow::LibraryChoiceWindow(context::App& app) : AppWindow(app, "frmlibsel", "ライブラリーの指定") {
    setHelpTopic(17003);
    txtlib.setMultiLine(true);
    txtlib.setReadOnly(true);
    txtlib.setMessageFont(true);
    txtlib.setSizeHint(60, 16);
    cmblib.onClick = [this] { ui::ReportingFileErrors(m_app.host, [this] { showInformation(); }); };
    swok.onClick = [this] { choose(); };
    swok.setDefault(true);
    setLayout(ui::Column({cmblib, txtlib, ui::ButtonRow({swok, swcan, swhelp})}));
}

void LibraryChoiceWindow::onLoad() {
    // This close() comes without markConfirmed(), so the opener does not go on to the conditions.
    if (!HasPool(m_app)) {
        m_app.host.message("ライブラリー情報が見つかりません。", "TOVからの混乱", ui::Icon::Exclamation);
        close();
        return;
    }
    cmblib.setItems(InformedLibraries(m_app));
    if (cmblib.count() > 0) cmblib.setListIndex(0);
}

void LibraryChoiceWindow::showInformation() {
    const std::string path = LibraryFilePath(m_app, cmblib.text(), ".inf");
    // A missing file empties the box, so the text of the library shown before does not linger.
    txtlib.setText(common::FileExists(path) ? InformationText(common::ReadLines(path)) : "");
}

void LibraryChoiceWindow::choose() {
    if (cmblib.listIndex() < 0) {
        m_app.host.message("ライブラリーが選択されていません。", "TOVからの文句", ui::Icon::Exclamation);
        return;
    }
    m_chosen = cmblib.text();
    markConfirmed();
    close();
}

}  // namespace library
