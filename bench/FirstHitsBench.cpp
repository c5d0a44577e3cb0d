// The search as the search window runs it, up to the hits the window shows,
// over the store of the installation whose Windows folder is given: run
// under /usr/bin/time by bench/search_bench.sh.
//   bench_firsthits WINDOWS_DIR TEXT
#include <iostream>

#include "context/SettingsFile.h"
#include "platform/SystemDirectory.h"
#include "search/Search.h"
#include "search/SearchWindow.h"
#include "ui/ConsoleHost.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench_firsthits WINDOWS_DIR TEXT\n";
        return 2;
    }
    ui::ConsoleHost host(ui::ConsoleHost::Reply::Yes, std::cerr);
    context::App app(host, platform::SystemDirectory(argv[1]));
    context::LoadSettings(app);
    search::Query query;
    query.text = argv[2];
    std::size_t hits = 0;
    const search::SearchReport report = search::SearchStore(
        app, query, [&](const search::Hit&) { return ++hits < search::SearchWindow::kMaxShownHits; });
    if (!report.failure.empty()) std::cerr << report.failure << '\n';
    std::cout << hits << " hits\n";
    return report.failure.empty() ? 0 : 2;
}
