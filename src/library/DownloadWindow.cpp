#include "library/DownloadWindow.h"

#include <vector>

#include "library/LibrarySteps.h"
#include "library/LibraryStore.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace library {

DownloadWindow::DownloadWindow(context::App& app) : AppWindow(app, "libdownlist", "ライブラリー情報") {
    setHelpTopic(3063);
    lstfile.setSizeHint(100, 16);
    lstfile.setMessageFont(true);
    cmbpool.onClick = [this] { ui::ReportingFileErrors(m_app.host, [this] { fillEntries(); }); };
    swok.onClick = [this] { ui::ReportingFileErrors(m_app.host, [this] { download(); }); };
    swok.setDefault(true);
    setLayout(ui::Column({ui::Row({lblpool, cmbpool, ui::Stretch()}), lstfile, ui::ButtonRow({swok, swcan, swhelp})}));
}

void DownloadWindow::onLoad() {
    if (!HasPool(m_app)) {
        m_app.host.message("ライブラリー情報が見つかりません。", "TOVからの混乱", ui::Icon::Exclamation);
        close();
        return;
    }
    cmbpool.setItems(ListedLibraries(m_app));
    if (cmbpool.count() > 0) cmbpool.setListIndex(0);
}

void DownloadWindow::fillEntries() {
    lstfile.clear();
    if (cmbpool.listIndex() < 0) return;
    const Listing listing = ReadListing(m_app, cmbpool.text());
    lstfile.setItems(listing.entries);
    if (listing.tooMany) TellListingCut(m_app);
}

void DownloadWindow::download() {
    if (lstfile.selectedCount() == 0) {
        m_app.host.message("ダウンロードファイルが指定されていません。", "TOVからの指摘", ui::Icon::Exclamation);
        return;
    }
    std::vector<int> chosen;
    std::vector<std::string> entries;
    for (int i = 0; i < lstfile.count(); ++i) {
        if (!lstfile.selected(i)) continue;
        chosen.push_back(i);
        entries.push_back(lstfile.item(i));
    }
    const DownloadResult result = DownloadEntries(m_app, cmbpool.text(), entries);
    if (!result.ran) return;
    int fetched = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (!result.fetched(k)) continue;
        lstfile.setSelected(chosen[k], false);
        ++fetched;
    }
    const int failed = lstfile.selectedCount();
    if (failed > 0) {
        m_app.host.message("指定したファイルのうち" + std::to_string(failed) + "がダウンロードに失敗し、 " +
                               std::to_string(fetched) + "が成功しました。再度ASCII netに接続してください。",
                           "TOVからの報告", ui::Icon::Exclamation);
        return;
    }
    m_app.host.message(
        "指定したファイルのダウンロードが終了しました。ファイルは秀termのダウンロードディレクトリーにあります。",
        "TOVからの説明", ui::Icon::Exclamation);
    close();
}

}  // namespace library
