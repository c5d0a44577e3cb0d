/*
 * Offers two terminal runs behind one button: fetching the list of libraries, or fetching
 * information on those selected in the list box. The option buttons decide which run starts and
 * whether the list box is enabled. A fetched list refills the box and leaves the window open for a
 * selection, while information that arrives uncut and consistent confirms and closes it.
 */
#include "library/LibraryEnvironmentWindow.h"

#include "common/Path.h"
#include "common/Text.h"
#include "library/LibraryRun.h"
#include "library/LibraryStore.h"
#include "library/LibrarySteps.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace library {

LibraryEnvironmentWindow::LibraryEnvironmentWindow(context::App& app)
    : AppWindow(app, "frmlibenv", "ライブラリ環境設定") {
    setHelpTopic(3027);
    lstlib.setSizeHint(20, 12);
    optliball.onClick = [this] { lstlib.setEnabled(false); };
    optlibsel.onClick = [this] { lstlib.setEnabled(true); };
    swlinlistasc.onClick = [this] {
        ui::ReportingFileErrors(m_app.host, [this] { optliball.value() ? fetchList() : fetchInformation(); });
    };
    swlinlistasc.setDefault(true);
    setLayout(ui::Column(
        {ui::Framed(frmlibok, ui::Row({optliball, optlibsel})), lstlib, ui::ButtonRow({swlinlistasc, swcan, swhelp})}));
}

void LibraryEnvironmentWindow::onLoad() {
    fillLibraries();
    optlibsel.setValue(true);
    // Set here as well, so that the list box is right whether or not setValue() runs onClick.
    lstlib.setEnabled(true);
}

void LibraryEnvironmentWindow::fillLibraries() { lstlib.setItems(ReadPool(m_app)); }

void LibraryEnvironmentWindow::fetchList() {
    const StepResult result = FetchPool(m_app);
    // The run has already shown its own message about the failed start.
    if (result == StepResult::NotStarted) return;
    if (result == StepResult::NothingArrived) {
        m_app.host.message("ﾗｲﾌﾞﾗﾘ一覧を取得するのに失敗しました。再度ASCII netに接続してください。", "TOVからのお詫び",
                           ui::Icon::Exclamation);
        return;
    }
    fillLibraries();
    m_app.host.message(
        "最新のﾗｲﾌﾞﾗﾘ一覧を取得しました。続いて、必要なﾗｲﾌﾞﾗﾘを指定した上で情報の取得を選択し、再度ASCII netに接続してください。",
        "TOVからのお願い", ui::Icon::Exclamation);
}

void LibraryEnvironmentWindow::fetchInformation() {
    std::vector<std::string> names;
    std::string refused;
    for (int i = 0; i < lstlib.count(); ++i) {
        const std::string name = common::Trim(lstlib.item(i));
        // PoolNames() keeps blank cells as empty names, so a selected line can be empty and is
        // passed over.
        if (!lstlib.selected(i) || name.empty()) continue;
        // A name is sent in an instruction line and names the capture files.
        if (UsableLibraryName(name))
            names.push_back(name);
        else
            refused += "\r" + name;
    }
    // One refused name stops the whole run before a script is written, and the window stays open
    // to correct the selection.
    if (!refused.empty()) {
        m_app.host.message(
            "次のライブラリー名は指示ファイルやファイル名に書けない文字(\"、\\、/、: など)を含むので、指定できません。選択をはずしてください。" +
                refused,
            "TOVからの指摘", ui::Icon::Exclamation);
        return;
    }
    const InformationScript script = InformationRunScript(names);
    // With 100 names selected the script holds the first 99; the message is shown and the run
    // still goes ahead.
    if (script.cut) {
        m_app.host.message("指定したﾗｲﾌﾞﾗﾘｰが99以上あったので、途中で中断します。", "TOVからの逃げ口上",
                           ui::Icon::Exclamation);
    }
    WriteScript(m_app, script.instructions);
    if (!RunTerminalOnce(m_app, {"たぶん秀termがすでに起動しています。終了させてください。", "TOVからの文句",
                                 ui::Icon::Exclamation})) {
        return;
    }
    const InformationTaken taken = TakeInformation(m_app);
    if (taken.cut) {
        m_app.host.message("ﾗｲﾌﾞﾗﾘ数が999を越えたので途中で中断します。", "TOVからの当惑", ui::Icon::Exclamation);
    }
    if (taken.inconsistent) {
        m_app.host.message(
            "一部のライブラリー情報に不整合があったため、そのライブラリー情報については処理されませんでした。",
            "TOVの開き直り", ui::Icon::Exclamation);
        return;
    }
    m_app.host.message("ライブラリー情報を取得しました。該当ライブラリーに対して、ダウンロードを行うことが出来ます。",
                       "TOVからの報告", ui::Icon::Exclamation);
    // After a cut the information taken so far is kept, but the window stays open and unconfirmed.
    if (taken.cut) return;
    markConfirmed();
    close();
}

}  // namespace library
