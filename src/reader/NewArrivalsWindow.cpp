/*
 * Lists the entries of the arrivals file and opens the chosen one with the reader that suits its
 * key. ReadNewArrivals checks that the file has lines, then ShowNewArrivals builds a fresh window
 * for each round, so the list is read from disk again after OpenArrival has removed an entry. The
 * rounds stop when the window closes without a confirmed choice or when a file error interrupts
 * the opening.
 */
#include "reader/NewArrivalsWindow.h"

#include "common/Record.h"
#include "common/TextFile.h"
#include "reader/InformationWindows.h"
#include "reader/MailLogWindows.h"
#include "store/Arrivals.h"
#include "store/ForumRegistry.h"
#include "store/StoreFileNames.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace reader {

namespace {

constexpr const char* kProblem = "TOVからの問題提議";
constexpr const char* kNoArrivals = "最新のｱｸｾｽ結果が存在しませんでした。";

}  // namespace

NewArrivalsWindow::NewArrivalsWindow(context::App& app) : AppWindow(app, "frmnewrept", "最新のアクセス結果を参照") {
    setHelpTopic(3047);
    lstnewrept.setSizeHint(48, 10);
    lstnewrept.onDoubleClick = [this] { choose(); };
    swnewreptsel.onClick = [this] { choose(); };
    swnewreptsel.setDefault(true);
    setLayout(ui::Column({lstnewrept, ui::ButtonRow({swnewreptsel, swnewreptcan, swnewrepthelp})}));
}

void NewArrivalsWindow::onLoad() {
    // The list texts and m_arrivals grow together, one of each per accepted line, so a list index
    // is also an index into m_arrivals.
    std::vector<std::string> items;
    ui::ReportingFileErrors(m_app.host, [&] {
        const std::string path = m_app.dataPath(store::kArrivalFile);
        if (!common::FileExists(path)) return;
        for (const std::string& line : common::ReadLines(path)) {
            common::Fields fields = common::SplitRecord(line);
            // A line that does not split into exactly a key and a path is skipped before either
            // list grows, which keeps the two in step.
            if (fields.size() != 2) continue;
            const std::string& key = fields[0];
            if (key == "mail")
                items.push_back("(mail)今回受信した電子メール");
            else if (key == "sysinfo")
                items.push_back("(sysinfo)今回受信したインフォメーション");
            else
                items.push_back("(" + key + ")" + store::ForumTitle(m_app, key));
            m_arrivals.push_back({key, fields[1]});
        }
    });
    if (items.empty()) {
        // Nothing to open: closing ends the opener's repetition.
        m_app.host.message(kNoArrivals, kProblem, ui::Icon::Exclamation);
        close();
        return;
    }
    lstnewrept.setItems(std::move(items));
    lstnewrept.setListIndex(0);
}

void NewArrivalsWindow::choose() {
    const int index = lstnewrept.listIndex();
    // With no row selected the window closes unconfirmed, which ShowNewArrivals takes as the end
    // of its loop.
    if (index >= 0) {
        m_chosen = m_arrivals[index];
        markConfirmed();
    }
    close();
}

void OpenArrival(context::App& app, const Arrival& arrival) {
    if (arrival.key == "mail") {
        MailListWindow window(app, arrival.path);
        app.host.showModal(window);
    } else if (arrival.key == "sysinfo") {
        InformationListWindow window(app, arrival.path);
        app.host.showModal(window);
    } else if (common::FileExists(arrival.path)) {
        app.open.logView(app, arrival.key, store::ForumTitle(app, arrival.key), arrival.path);
    } else {
        app.host.message("該当フォーラムデータが見つけられません。", "TOVからの疑惑", ui::Icon::Information);
    }
    // Reached from each branch, also when the log file was not found. Otherwise that entry would
    // come back in the next round.
    store::RemoveArrival(app, arrival.key);
}

void ShowNewArrivals(context::App& app) {
    for (bool opened = true; opened;) {
        NewArrivalsWindow window(app);
        if (app.host.showModal(window) != ui::Closed::Confirmed || !window.chosen()) return;
        // Set back to true only after OpenArrival returns. An exception on the way leaves it false
        // and the loop ends.
        opened = false;
        // A file error ends the repetition: the entry may still be listed.
        ui::ReportingFileErrors(app.host, [&] {
            OpenArrival(app, *window.chosen());
            opened = true;
        });
    }
}

void ReadNewArrivals(context::App& app) {
    const std::string path = app.dataPath(store::kArrivalFile);
    if (!common::FileExists(path)) {
        app.host.message("最新のｱｸｾｽ情報ﾌｧｲﾙが存在しませんでした。", kProblem, ui::Icon::Exclamation);
        return;
    }
    // Starts as true, so a read that fails stops here and does not go on to the window.
    bool empty = true;
    ui::ReportingFileErrors(app.host, [&] { empty = common::ReadLines(path).empty(); });
    if (empty) {
        app.host.message(kNoArrivals, kProblem, ui::Icon::Exclamation);
        return;
    }
    ShowNewArrivals(app);
}

}  // namespace reader
