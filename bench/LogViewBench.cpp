// Times building the log view of a log of 32,767 messages in the fast mode
// against reading and decoding the same file once, and reports the memory the
// view takes; then builds it in the normal mode, which writes the temporary
// files, and counts them.
//
//   bench_logview FOLDER [MESSAGES]
// FOLDER is an empty scratch folder; the log and the temporary files go there.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/TextFile.h"
#include "reader/LogView.h"
#include "settings/App.h"
#include "ui/ScriptedHost.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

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

double ReadAndDecode(const std::string& path) {
    const auto start = Clock::now();
    common::LineReader in(path);
    std::size_t chars = 0;
    for (std::string line; in.nextBytes(line);) chars += common::DecodeCp932(line).size();
    const double seconds = Seconds(start);
    if (chars == 0) std::cerr << "empty log\n";
    return seconds;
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
    settings::App app(host, folder);
    app.settings.tovdir = folder;
    app.settings.windowsbackcount = 0;
    settings::ResetLogEnvironmentDefaults(app.settings);
    app.settings.highspeedrescount = messages;
    app.settings.lowspeedrescount = messages;

    // The best of three runs each: the machine is shared.
    double once = 1e9;
    for (int run = 0; run < 3; ++run) once = std::min(once, ReadAndDecode(log));
    {
        // The counting pass alone: a forum the log does not hold ends after it.
        reader::LogView none(app, "NONE", "", log);
        const auto start = Clock::now();
        reader::BuildView(app, none);
        std::printf("counting pass alone: %.3f s\n", Seconds(start));
    }
    const long before = PeakKb();
    for (const bool fast : {true, false}) {
        app.settings.logmemorycheck = fast ? 1 : 0;
        // The peak memory is the first run's, the fast one's.
        reader::LogView view(app, "FCOMM", "通信ソフトとモデム", log);
        auto start = Clock::now();
        reader::BuildView(app, view);
        double seconds = Seconds(start);
        const double grownMb = static_cast<double>(PeakKb() - before) / 1e3;
        long files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files += entry.path().filename().string().starts_with("$01");
        for (int run = 0; run < 2; ++run) {
            reader::LogView again(app, "FCOMM", "通信ソフトとモデム", log);
            start = Clock::now();
            reader::BuildView(app, again);
            seconds = std::min(seconds, Seconds(start));
        }
        std::printf(
            "%s mode: %ld responses of %ld base notes in %.3f s (%.2f x reading and decoding, %.3f s); "
            "peak memory grew %.1f MB for a %.1f MB log (%.2f x, both modes' views counted); %ld temporary files\n",
            fast ? "fast" : "normal", static_cast<long>(view.responses.size()),
            static_cast<long>(view.baseNotes.size()), seconds, seconds / once, once, grownMb, fileMb, grownMb / fileMb,
            files);
    }
    return 0;
}
