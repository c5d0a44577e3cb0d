#include "library/DownloadWindow.h"

#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "library/LibraryFiles.h"
#include "library/LibraryRun.h"
#include "library/LibraryStore.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace library {

DownloadWindow::DownloadWindow(settings::App& app) : AppWindow(app, "libdownlist", "ライブラリー情報") {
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
    const std::string listing = LibraryFilePath(m_app, cmbpool.text(), ".lib");
    const Listing entries = ListingEntries(common::ReadLines(listing));
    lstfile.setItems(entries.entries);
    if (entries.tooMany) {
        m_app.host.message(
            "ファイル数がやけに多いので、途中でいやになりました。最後まで見たければ、ちゃんと検索条件を指定してください。",
            "TOVからの文句", ui::Icon::Exclamation);
    }
}

std::string DownloadWindow::downloadPath(int entry) const {
    return common::JoinPath(m_app.settings.downloaddir, EntryFileName(lstfile.item(entry)));
}

void DownloadWindow::download() {
    if (lstfile.selectedCount() == 0) {
        m_app.host.message("ダウンロードファイルが指定されていません。", "TOVからの指摘", ui::Icon::Exclamation);
        return;
    }
    // A file the member already has is not fetched again over it: it stays
    // chosen and counts as failed, and cannot pass for a fresh download.
    std::vector<int> requested;
    common::Lines list{cmbpool.text()};
    for (int i = 0; i < lstfile.count(); ++i) {
        if (!lstfile.selected(i) || common::FileExists(downloadPath(i))) continue;
        requested.push_back(i);
        list.push_back(EntryNumber(lstfile.item(i)));
    }
    const std::string listPath = common::JoinPath(m_app.settings.downloaddir, "downfile.txt");
    common::WriteLines(listPath, list);
    const bool ran = RunTerminalWithoutScript(m_app, {"たぶん秀termがすでに起動しています。秀termを終了してください。",
                                                      "TOVのお願い", ui::Icon::Exclamation});
    common::RemoveFile(listPath);
    if (!ran) return;
    int fetched = 0;
    for (int i : requested) {
        if (!common::FileExists(downloadPath(i))) continue;
        lstfile.setSelected(i, false);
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
