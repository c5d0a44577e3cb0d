// `view` against a model of the log view written here from how a log shows
// (the window of four lines, the header fields, the shown text and its
// summary), on random captures full of CP932's duplicate codes and of bytes
// that are no CP932 at all. The model decodes with the C library's converter: every
// code CP932 maps shows as its character, every other byte as U+FFFD.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "common/Path.h"
#include "common/ShownOutput.h"
#include "reader/ReaderSandbox.h"
#include "reader/ViewCommand.h"
#include "support/System.h"

namespace reader {
namespace {

constexpr const char* kForum = "FMODEL";
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// A line as it shows: a code CP932 maps is its character, any other byte U+FFFD.
std::string Shown(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        if (IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) {
            if (auto pair = testsupport::SystemCp932Character(bytes.substr(i, 2))) {
                text += *pair;
                i += 2;
                continue;
            }
        }
        auto single = IsLeadByte(static_cast<unsigned char>(bytes[i]))
                          ? std::nullopt
                          : testsupport::SystemCp932Character(bytes.substr(i, 1));
        text += single ? *single : kReplacement;
        ++i;
    }
    return text;
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string After(const std::string& line, std::size_t characters) {
    auto all = Characters(line);
    std::string rest;
    for (std::size_t i = characters; i < all.size(); ++i) rest += all[i];
    return rest;
}

// The number formed by the leading digits (blanks between them skipped), 0 without.
long long NumericValue(const std::string& text) {
    long long value = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ' '); ++i) {
        if (text[i] != ' ') value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool Contains(const std::string& line, const char* what) { return line.find(what) != std::string::npos; }

// The log-splitting keywords at their defaults.
bool IsHeader(const std::vector<std::string>& w) {
    return w[0].starts_with(" Note") && Contains(w[0], "(") && Contains(w[0], ")") && w[1].starts_with("[ ") &&
           Contains(w[1], "]") && w[2].starts_with("Title:") && w[3].starts_with("Bytes:") &&
           Contains(w[3], "Author:") && Contains(w[3], "Date :") && Contains(w[3], "(") && Contains(w[3], ")");
}

std::string ForumIdOf(const std::string& line1) {
    const std::size_t open = line1.rfind('('), close = line1.rfind(')');
    return open < close ? line1.substr(open + 1, close - open - 1) : "";
}

std::string Between(const std::string& line, char open, char close) {
    const std::size_t from = line.find(open), to = line.find(close);
    return from < to ? line.substr(from + 1, to - from - 1) : "";
}

struct ModelMessage {
    std::string number;  // the response number as it prints, "" for a base note
    std::string title, author, handle, date, bytes, text;
};

struct ModelBase {
    long long number = 0;
    std::optional<ModelMessage> header;  // from the base note, or from its first response
    std::string text;
    std::vector<ModelMessage> responses;
};

// The log view as the log shows it, printed as `view --text` prints it.
std::string ModelView(const std::vector<std::string>& byteLines) {
    std::vector<std::string> lines;
    for (const std::string& bytes : byteLines) lines.push_back(Shown(bytes));
    std::vector<ModelBase> bases;
    auto baseOf = [&](long long number) -> ModelBase& {
        auto found = std::find_if(bases.begin(), bases.end(), [&](const ModelBase& b) { return b.number == number; });
        if (found != bases.end()) return *found;
        bases.push_back({number, {}, {}, {}});
        return bases.back();
    };
    enum { Off, Base, On } state = Off;
    std::string buffer;
    int skip = 0;
    ModelBase* current = nullptr;
    auto finish = [&] {
        if (state == Base) current->text = buffer;
        if (state == On) current->responses.back().text = buffer;
        buffer.clear();
    };
    std::vector<std::string> window;
    for (const std::string& line : lines) {
        window.push_back(line);
        if (window.size() > 4) window.erase(window.begin());
        if (window.size() == 4 && IsHeader(window)) {
            skip = 4;
            finish();
            state = Off;
            if (ForumIdOf(window[0]) == kForum) {
                const std::string& line4 = window[3];
                const std::size_t date = line4.find("Date :");
                const std::size_t author = line4.find("Author:");
                ModelMessage m{"",
                               After(window[2], 6),
                               line4.substr(author + 7, 8),
                               Between(line4, '(', ')'),
                               line4.substr(date + 15, 8),
                               std::to_string(NumericValue(line4.substr(6))),
                               ""};
                current = &baseOf(NumericValue(window[0].substr(6, 4)));
                if (window[1].substr(2, 8) == "BASENOTE") {
                    current->header = m;
                    state = Base;
                } else {
                    const std::size_t p = window[1].find("[ RESPONSE:"), q = window[1].find("of");
                    m.number = std::to_string(NumericValue(window[1].substr(p + 11, q - p - 11)));
                    // A response the log holds again shows once, as first met.
                    const bool again =
                        m.number != "0" && std::any_of(current->responses.begin(), current->responses.end(),
                                                       [&](const ModelMessage& r) { return r.number == m.number; });
                    if (!again) {
                        if (!current->header) current->header = m;
                        current->responses.push_back(m);
                        state = On;
                    }
                }
            }
        }
        if (state == Off) continue;
        if (skip > 0)
            --skip;
        else
            buffer += "\r\n" + window[0];
    }
    if (state != Off) buffer += "\r\n" + window[1] + "\r\n" + window[2];
    finish();

    std::ostringstream out;
    auto printText = [&](const std::string& text) {
        for (std::size_t pos = 0; pos <= text.size();) {
            const std::size_t end = std::min(text.find("\r\n", pos), text.size());
            out << '\t' << text.substr(pos, end - pos) << '\n';
            pos = end + 2;
        }
    };
    for (const ModelBase& b : bases) {
        out << "B\t" << b.number << '\t' << b.header->title << '\t' << b.header->author << '\t' << b.header->handle
            << '\t' << b.responses.size() << '\n';
        printText(b.text);
        for (const ModelMessage& r : b.responses) {
            std::string summary;
            std::size_t characters = 0;
            for (const std::string& c : Characters(r.text)) {
                if (c == " " || c == "\u3000" || c == "\r" || c == "\n" || c == "\t") continue;
                if (characters++ < 100) summary += c;
            }
            out << "R\t" << b.number << '\t' << r.number << '\t' << r.author << '\t' << r.handle << '\t' << r.date
                << '\t' << r.bytes << '\t' << summary << '\n';
            printText(r.text);
        }
    }
    return out.str();
}

// Random pieces of text as machines of the time wrote them.
class Writer {
public:
    explicit Writer(unsigned seed) : m_random(seed) {}

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random); }

    // A code of CP932's duplicate ranges (NEC row 13, the NEC-selected IBM
    // extensions 0xED-0xEE, the IBM extensions 0xFA-0xFC), mapped or not.
    std::string duplicateCode() {
        static const unsigned char kLeads[] = {0x87, 0xED, 0xEE, 0xFA, 0xFB, 0xFC};
        unsigned char trail = static_cast<unsigned char>(0x40 + pick(0xFD - 0x40));
        if (trail == 0x7F) trail = 0x80;
        return {static_cast<char>(kLeads[pick(std::size(kLeads))]), static_cast<char>(trail)};
    }

    // Bytes that are no CP932 character, as line noise leaves them.
    std::string damage() {
        static const char* kDamage[] = {"\x80",  "\xA0",     "\xFD",     "\xFE",        "\xFF",
                                        "\x82 ", "\x85\x40", "\xEB\x80", "\x80\xFF\xFD"};
        return kDamage[pick(std::size(kDamage))];
    }

    // Words of plain CP932 and duplicate codes, with damage when `damaged`;
    // never a tab, a line end, or a parenthesis.
    std::string text(std::size_t pieces, bool damaged) {
        static const char* kWords[] = {"\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD",
                                       "ASCII net",
                                       "\x89\xEF\x8B\x63",
                                       "\x81\x40",
                                       " ",
                                       "\xB1\xB2\xB3",
                                       "\x8B\xB4",
                                       "No.",
                                       "\x81\x8F",
                                       "1997"};
        std::string out;
        for (std::size_t i = 0; i < pieces; ++i) {
            const std::size_t kind = pick(damaged ? 4 : 3);
            out += kind == 0 ? duplicateCode() : kind == 3 ? damage() : kWords[pick(std::size(kWords))];
        }
        return out;
    }

    std::string number(std::size_t digits) {
        std::string out;
        for (std::size_t i = 0; i < digits; ++i) out += static_cast<char>('0' + pick(10));
        return out;
    }

private:
    std::mt19937 m_random;
};

// A capture of one forum: the command, the messages, the prompt.
std::vector<std::string> RandomCapture(Writer& w) {
    std::vector<std::string> lines{std::string("MENU>> read ") + kForum};
    const std::string forumTitle = "\x8E\x8E\x8C\xB1 " + w.text(2, false);
    const std::size_t bases = 1 + w.pick(5);
    for (std::size_t b = 0; b < bases; ++b) {
        const std::string number = std::to_string(1 + w.pick(std::size_t{1} << (2 + w.pick(10))) % 3599);
        const std::string title = w.text(1 + w.pick(3), w.pick(3) == 0);
        const std::size_t responses = w.pick(5);
        // Some base notes show only in their responses.
        for (std::size_t r = responses > 0 && w.pick(6) == 0 ? 1 : 0; r <= responses; ++r) {
            lines.push_back(" Note " + number + " " + forumTitle + " (" + kForum + ")");
            lines.push_back(r == 0 ? std::string("[ BASENOTE ]")
                                   : "[ RESPONSE: " + std::to_string(r) + " of " + std::to_string(responses) + " ]");
            lines.push_back("Title:" + title);
            // The body's byte count as the service writes it, right-aligned in six.
            std::vector<std::string> body;
            std::size_t bytes = 0;
            for (std::size_t n = 1 + w.pick(6); n > 0; --n) {
                body.push_back(w.text(w.pick(12), w.pick(2) == 0));
                bytes += body.back().size() + 2;
            }
            const std::string count = std::to_string(bytes);
            lines.push_back("Bytes:" + std::string(6 - std::min<std::size_t>(6, count.size()), ' ') + count +
                            "  Date : Thu Apr 04/" + w.number(1) + "1/97 2" + w.number(1) + ":" + w.number(2) +
                            "  Author:QLB" + w.number(5) + " (" + w.text(1 + w.pick(3), w.pick(4) == 0) + ")");
            lines.push_back("");
            lines.insert(lines.end(), body.begin(), body.end());
            lines.push_back("");
        }
    }
    lines.push_back("MENU>> ");
    return lines;
}

class LogViewModelTest : public testsupport::ReaderSandbox {
protected:
    std::string view(const std::string& log) {
        // As the command line prints it: each character as it is shown.
        std::ostringstream out, err;
        {
            common::ShownOutput shown(out);
            EXPECT_EQ(RunView(app, {"view", log, kForum, "--text"}, shown, err), 0) << log << ": " << err.str();
        }
        return out.str();
    }
};

TEST_F(LogViewModelTest, TheModelShowsWhatTheServiceWrote) {
    if (!testsupport::HasSystemCp932()) GTEST_SKIP() << testsupport::kNoSystemCp932;
    // The model itself, on a capture whose every code is canonical.
    const std::vector<std::string> capture{"MENU>> read FMODEL",
                                           " Note 12 \x8E\x8E\x8C\xB1 (FMODEL)",
                                           "[ RESPONSE: 1 of 1 ]",
                                           "Title:\x91\xE8",
                                           "Bytes:    12  Date : Fri Apr 04/11/97 12:34  Author:QLB00002 (\x8B\xB4)",
                                           "",
                                           "a  b\xFB\xFC",
                                           "",
                                           "MENU>> "};
    EXPECT_EQ(ModelView(capture),
              "B\t12\t題\tQLB00002\t橋\t1\n\t\n"
              "R\t12\t1\tQLB00002\t橋\t04/11/97\t12\tab髙\n\t\n\t\n\ta  b髙\n\t\n");
    EXPECT_EQ(Shown("\xEE\xE0\xFB\xFC\x80\x82 \xA0"), "髙髙\uFFFD\uFFFD \uFFFD");
}

// Duplicate codes show as their characters, bytes that are no CP932 as U+FFFD.
TEST_F(LogViewModelTest, RandomLogsWithDuplicateCodesAndDamagedBytesShowAsTheModelShowsThem) {
    if (!testsupport::HasSystemCp932()) GTEST_SKIP() << testsupport::kNoSystemCp932;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        Writer writer(seed);
        const std::vector<std::string> capture = RandomCapture(writer);
        std::string bytes;
        for (const std::string& line : capture) bytes += line + "\r\n";
        const std::string log = common::JoinPath(root(), "random" + std::to_string(seed) + ".log");
        writeFile(log, bytes);
        const std::string expected = ModelView(capture);
        // The texts in temporary files, and in memory in the fast mode.
        for (const long long fast : {0, 1}) {
            app.settings.logmemorycheck = fast;
            const std::string shown = view(log);
            if (shown == expected) continue;
            // The first line that differs.
            std::istringstream a(shown), b(expected);
            std::string got, want;
            int line = 1;
            while (std::getline(a, got) && std::getline(b, want) && got == want) ++line;
            ADD_FAILURE() << "seed " << seed << (fast ? ", fast mode" : "") << ", line " << line << " of the view (log "
                          << log << "):\n  view:  " << got << "\n  model: " << want;
        }
    }
}

}  // namespace
}  // namespace reader
