// Writes a forum capture of a chosen size for the split benchmark: many
// forums, each read base note by base note, responses by many authors,
// Japanese text, CP932 with CR LF, as the service prints it.
//
//   bench_capture OUT MEGABYTES [options]
//     --forums N          forums (default 50)
//     --base-notes N      base notes per forum (default 200)
//     --authors N         distinct authors (default 20000)
//     --first-response N  number of the first response of each base note (default 1)
//     --body-lines N      most body lines of a message (default 12)
//     --month MM          month of the messages' dates (default 04)
//     --months N          responses dated at random over the N months up to
//                         MM (default 1); with 12, each message of a base note
//                         goes to another past-log file: a scattering capture
//     --seed N            for the text (default 1)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "common/Cp932.h"

namespace {

struct Options {
    std::string out;
    long long bytes = 0;
    int forums = 50;
    int baseNotes = 200;
    int authors = 20000;
    int firstResponse = 1;
    int bodyLines = 12;
    int month = 4;
    int months = 1;
    std::uint64_t seed = 1;
};

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t m_state;
};

const char* const kPhrases[] = {
    "今日は朝から雨が降っていました。",
    "モデムの初期化コマンドを見直したところ、",
    "接続が安定するようになりました。",
    "ところで、",
    "ログの文字化けについて質問です。",
    "ｶﾀｶﾅの半角文字も混ざります。",
    "皆さんはどう思われますか？",
    "先日のオフ会は楽しかったですね。",
    "ＡＳＣＩＩ　ｎｅｔの料金が改定されるそうです。",
    "28.8Kのアクセスポイントが増えました。",
    "パソコン通信の楽しみ方はいろいろあります。",
    "よろしくお願いします。",
    "（笑）",
    "では、また。",
    "巡回ソフトで自動的にログを取っています。",
    "①②③の機種依存文字はやめましょう。",
    "秋葉原で部品を買いました。",
};
const char* const kHandles[] = {"たろう", "はなこ", "けんじ", "ゆうこ", "まこと", "さくら", "ひろし", "みどり"};
const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class Capture {
public:
    explicit Capture(const Options& options)
        : m_options(options), m_random(options.seed), m_out(options.out, std::ios::binary) {}

    bool write() {
        line("MENU>> read ALL");
        const long long perBaseNote =
            m_options.bytes / (static_cast<long long>(m_options.forums) * m_options.baseNotes);
        for (int f = 0; f < m_options.forums; ++f) {
            // Some IDs carry a full stop, as the service's do.
            const std::string id = f % 5 == 0 ? "FPC.B" + std::to_string(f) : "FBENCH" + std::to_string(f);
            const std::string title = "ベンチマーク第" + std::to_string(f) + "会議室";
            for (int b = 1; b <= m_options.baseNotes; ++b) {
                const long long end = m_written + perBaseNote;
                if (b % 4 == 1) message(id, title, b, 0);
                for (int r = m_options.firstResponse; m_written < end; ++r) message(id, title, b, r);
            }
        }
        line("MENU>> ");
        m_out.flush();
        return static_cast<bool>(m_out);
    }

private:
    void line(const std::string& utf8) {
        const std::string bytes = common::EncodeCp932(utf8);
        m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        m_out.write("\r\n", 2);
        m_written += static_cast<long long>(bytes.size()) + 2;
    }

    void message(const std::string& id, const std::string& title, int baseNote, int response) {
        const int author = m_random.below(m_options.authors);
        const int day = 1 + (baseNote + response) % 28;
        // Counted back from MM of 97 across the turn of the year.
        const int back = response == 0 || m_options.months == 1 ? 0 : m_random.below(m_options.months);
        const int monthIndex = 97 * 12 + m_options.month - 1 - back;
        const std::string date =
            TwoDigits(monthIndex % 12 + 1) + "/" + TwoDigits(day) + "/" + TwoDigits(monthIndex / 12);
        line(" Note " + std::to_string(baseNote) + " " + title + " (" + id + ")");
        line(response == 0 ? "[ BASENOTE ]"
                           : "[ RESPONSE: " + std::to_string(response) + " of " + std::to_string(response) + " ]");
        line("Title:話題その" + std::to_string(baseNote));
        // The body first: the header gives its byte count, CP932 with CR LF per line, as the service's does.
        const int lines = 1 + m_random.below(m_options.bodyLines);
        std::vector<std::string> body;
        long long bytes = 0;
        for (int i = 0; i < lines; ++i) {
            std::string text;
            while (text.size() < 90) text += kPhrases[m_random.below(sizeof kPhrases / sizeof *kPhrases)];
            bytes += static_cast<long long>(common::EncodeCp932(text).size()) + 2;
            body.push_back(std::move(text));
        }
        char line4[48];
        std::snprintf(line4, sizeof line4, "Bytes:%6lld  Date : ", bytes);
        char author8[16];
        std::snprintf(author8, sizeof author8, "QLB%05d", author);
        line(line4 + std::string(kWeekdays[day % 7]) + " Apr " + date + " 21:" + TwoDigits(day * 2 % 60) +
             "  Author:" + author8 + " (" + kHandles[author % 8] + std::to_string(author) + ")");
        line("");
        for (const std::string& text : body) line(text);
        line("");
    }

    const Options& m_options;
    Random m_random;
    std::ofstream m_out;
    long long m_written = 0;
};

int Usage() {
    std::cerr << "usage: bench_capture OUT MEGABYTES [--forums N] [--base-notes N] [--authors N]\n"
                 "                     [--first-response N] [--body-lines N] [--month MM] [--months N] [--seed N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    Options options;
    options.out = argv[1];
    options.bytes = std::atoll(argv[2]) * 1024 * 1024;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--forums")
            options.forums = value;
        else if (name == "--base-notes")
            options.baseNotes = value;
        else if (name == "--authors")
            options.authors = value;
        else if (name == "--first-response")
            options.firstResponse = value;
        else if (name == "--body-lines")
            options.bodyLines = value;
        else if (name == "--month")
            options.month = value;
        else if (name == "--months")
            options.months = value;
        else if (name == "--seed")
            options.seed = static_cast<std::uint64_t>(value);
        else
            return Usage();
    }
    if (options.bytes <= 0 || options.forums <= 0 || options.baseNotes <= 0 || options.authors <= 0 ||
        options.bodyLines <= 0 || options.months <= 0 || options.months > 12)
        return Usage();
    return Capture(options).write() ? 0 : 1;
}
