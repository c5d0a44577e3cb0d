// Times building the log view of a log of 32,767 messages in the fast mode
// against reading and decoding the same file once, and reports the memory the
// view takes; then builds it in the normal mode, which writes the temporary
// files, and counts them. Processor time is the figure to go by on a shared
// machine; wall time is shown beside it.
//
//   bench_logview FOLDER [MESSAGES]
// FOLDER is an empty scratch folder; the log and the temporary files go there.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "context/App.h"
#include "reader/LogView.h"
#include "ui/ScriptedHost.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall time and processor time (user and system) of one run.
struct Times {
    double wall = 1e9, cpu = 1e9;
};

double ProcessorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

Times Measure(const std::function<void()>& run) {
    const auto wall = Clock::now();
    const double cpu = ProcessorSeconds();
    run();
    return {std::chrono::duration<double>(Clock::now() - wall).count(), ProcessorSeconds() - cpu};
}

// The best of each.
void KeepBest(Times& best, const Times& t) {
    best.wall = std::min(best.wall, t.wall);
    best.cpu = std::min(best.cpu, t.cpu);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A forum of base notes with 40 responses each, bodies of a few lines of Japanese text.
void WriteLog(const std::string& path, long messages) {
    common::LineWriter out(path);
    out.write("FCOMM> read");
    for (long m = 0; m < messages; ++m) {
        const long base = m / 41 + 1, response = m % 41;
        out.write(" Note " + std::to_string(base) + " 通信ソフトとモデム (FCOMM)");
        out.write(response == 0 ? "[ BASENOTE ]" : "[ RESPONSE: " + std::to_string(response) + " of 40 ]");
        out.write("Title:ログの文字化けについて " + std::to_string(m));
        out.write("Bytes:   320  Date : Thu Apr 04/10/97 20:00  Author:QLB" + std::to_string(10000 + m % 5000) +
                  " (ゆうこ" + std::to_string(m % 97) + ")");
        for (int line = 0; line < 1 + m % 6; ++line)
            out.write("モデムの設定を変えたら文字化けが直りました。ありがとうございます。 line " +
                      std::to_string(line));
    }
    out.write("FCOMM>");
    out.close();
}

void ReadAndDecode(const std::string& path) {
    common::LineReader in(path);
    std::size_t chars = 0;
    for (std::string line; in.nextBytes(line);) chars += common::DecodeCp932(line).size();
    if (chars == 0) std::cerr << "empty log\n";
}

void Build(context::App& app, const std::string& forumId, const std::string& log) {
    reader::LogView view(app, forumId, "", log);
    reader::BuildView(app, view);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bench_logview FOLDER [MESSAGES]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const long messages = argc > 2 ? std::stol(argv[2]) : 32767;
    std::filesystem::create_directories(folder);
    const std::string log = common::JoinPath(folder, "FCOMM.log");
    WriteLog(log, messages);
    const double fileMb = static_cast<double>(std::filesystem::file_size(log)) / 1e6;

    ui::ScriptedHost host;
    context::App app(host, folder);
    app.settings.tovdir = folder;
    app.settings.windowsbackcount = 0;
    settings::ResetLogEnvironmentDefaults(app.settings);
    app.settings.highspeedrescount = messages;
    app.settings.lowspeedrescount = messages;

    // The first fast build alone grows the peak memory: the reading and
    // decoding runs before it hold a line at a time.
    ReadAndDecode(log);
    app.settings.logmemorycheck = 1;
    const long before = PeakKb();
    std::size_t responses = 0;
    {
        reader::LogView view(app, "FCOMM", "通信ソフトとモデム", log);
        reader::BuildView(app, view);
        responses = view.responses.size();
    }
    const double grownMb = static_cast<double>(PeakKb() - before) / 1e3;

    // Rounds of each step in turn, so that the load of the shared machine
    // weighs on all alike; the best times, and the median of the rounds' ratios.
    constexpr int kRounds = 9;
    Times once, counting, fast;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const Times decoded = Measure([&] { ReadAndDecode(log); });
        // A forum the log does not hold: the first pass alone.
        KeepBest(counting, Measure([&] { Build(app, "NONE", log); }));
        const Times built = Measure([&] { Build(app, "FCOMM", log); });
        KeepBest(once, decoded);
        KeepBest(fast, built);
        ratios.push_back(built.cpu / decoded.cpu);
    }
    app.settings.logmemorycheck = 0;
    Times normal;
    for (int round = 0; round < 3; ++round) KeepBest(normal, Measure([&] { Build(app, "FCOMM", log); }));
    long files = 0;
    {
        reader::LogView view(app, "FCOMM", "", log);
        reader::BuildView(app, view);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files += entry.path().filename().string().starts_with("$01");
    }

    std::printf("%.1f MB log, %zu responses; best of %d rounds, wall / processor seconds:\n", fileMb, responses,
                kRounds);
    const auto row = [&](const char* step, const Times& t) {
        std::printf("  %-26s %.3f / %.3f  (%.2f x reading and decoding by processor time)\n", step, t.wall, t.cpu,
                    t.cpu / once.cpu);
    };
    row("reading and decoding once", once);
    row("counting pass alone", counting);
    row("fast mode, both passes", fast);
    row("normal mode, both passes", normal);
    std::printf("fast mode / reading and decoding, median of the rounds: %.2f\n", Median(ratios));
    std::printf("peak memory of the fast mode grew %.1f MB (%.2f x the log)\n", grownMb, grownMb / fileMb);
    std::printf("normal mode: %ld temporary files\n", files);
    return 0;
}
