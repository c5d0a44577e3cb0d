#include "standin/LibraryDialogue.h"

#include "common/Path.h"
#include "common/Text.h"
#include "standin/Digits.h"
#include "standin/Screens.h"

#include <algorithm>
#include <functional>

namespace standin {

namespace {

const char* const kKindPrompt = "KIND> ";

std::optional<long long> Typed(std::string_view text) { return Digits(common::Trim(text)); }

// "yy/mm/dd" as yyyymmdd.
std::optional<long long> DateValue(std::string_view text) {
    std::string t = common::Trim(text);
    if (t.size() != 8 || t[2] != '/' || t[5] != '/') return std::nullopt;
    auto yy = Digits(std::string_view(t).substr(0, 2));
    auto mm = Digits(std::string_view(t).substr(3, 2));
    auto dd = Digits(std::string_view(t).substr(6, 2));
    if (!yy || !mm || !dd) return std::nullopt;
    // Two-digit years below 30 belong to 2000 and later, the others to 1900: "97/04/07" becomes
    // 19970407 and "05/01/02" becomes 20050102.
    common::Date d{*yy < 30 ? 2000 + *yy : 1900 + *yy, *mm, *dd};
    if (!common::IsValidDate(d)) return std::nullopt;
    return d.year * 10000LL + d.month * 100 + d.day;
}

// Year, month and day in this order make the numbers sort as the dates do, so Compares() can treat
// dates like sizes.
long long DateNumber(const common::Date& d) { return d.year * 10000LL + d.month * 100 + d.day; }

// Any comparison other than 1 and 2 means "at most"; comparison() lets only 1 to 3 through.
bool Compares(long long actual, int comparison, long long wanted) {
    return comparison == 1 ? actual == wanted : comparison == 2 ? actual >= wanted : actual <= wanted;
}

// An empty list sets no condition, so everything matches.
bool AnyOf(const common::Lines& wanted, const std::function<bool(const std::string&)>& matches) {
    return wanted.empty() || std::any_of(wanted.begin(), wanted.end(), matches);
}

LibraryDialogue::Reply Say(std::string text) {
    LibraryDialogue::Reply reply;
    reply.output.push_back(std::move(text));
    return reply;
}

}  // namespace

// m_prompt is built from m_library, so the class must declare m_library first: members are
// initialized in the order of declaration. `today` stays fixed for the whole dialogue.
LibraryDialogue::LibraryDialogue(Library library, common::Date today)
    : m_library(std::move(library)), m_today(today), m_prompt(libraryPrompt()) {}

std::string LibraryDialogue::libraryPrompt() const { return "POOL(" + m_library.name + ")>> "; }

// Sets the state and its prompt together, so that the question shown is the one the next line
// answers.
void LibraryDialogue::ask(Input input, std::string prompt) {
    m_input = input;
    m_prompt = std::move(prompt);
}

LibraryDialogue::Reply LibraryDialogue::send(std::string_view text) {
    switch (m_input) {
        case Input::Command:
            return command(text);
        case Input::Kind:
            return kindMenu(text);
        case Input::Keywords:
        case Input::Authors:
        case Input::Names:
            return listText(text);
        case Input::Value:
            return value(text);
        case Input::Comparison:
            return comparison(text);
    }
    return {};
}

LibraryDialogue::Reply LibraryDialogue::command(std::string_view text) {
    std::string line = common::Trim(text);
    std::string word = common::ToLowerAscii(line.substr(0, line.find(' ')));
    std::string argument = line.find(' ') == std::string::npos ? "" : common::Trim(line.substr(line.find(' ')));
    Reply reply;
    if (word.empty()) return reply;
    if (word == "q") {
        reply.leave = true;
    } else if (word == "info") {
        reply.info = true;
    } else if (word == "all" || word == "new") {
        m_newOnly = word == "new";
        m_kind.clear();
        m_keywords.clear();
        m_authors.clear();
        m_names.clear();
        m_size.reset();
        m_date.reset();
        m_access.reset();
        reply.output = {m_newOnly ? "最新の登録ファイルから検索します。" : "全てのファイルから検索します。"};
    } else if (word == "kind" && argument.empty()) {
        reply.output = KindLines(m_library.kinds);
        ask(Input::Kind, kKindPrompt);
    } else if (word == "kind") {
        bool known = std::any_of(m_library.kinds.begin(), m_library.kinds.end(),
                                 [&](const FileKind& k) { return common::SameText(common::Trim(k.code), argument); });
        if (known) m_kind = argument;
        reply.output = {known ? "種別 " + argument + " で検索します。" : "種別 " + argument + " はありません。"};
    } else if (word == "key") {
        ask(Input::Keywords, "キーワード(空行で終了) ==> ");
    } else if (word == "author") {
        ask(Input::Authors, "ユーザーID(空行で終了) ==> ");
    } else if (word == "name") {
        ask(Input::Names, "ファイル名(空行で終了) ==> ");
    } else if (word == "size" || word == "date" || word == "access") {
        m_measure = word == "size" ? Measure::Size : word == "date" ? Measure::Date : Measure::Access;
        const char* prompt = "アクセス回数 ==> ";
        if (word == "size") prompt = "ファイルサイズ ==> ";
        if (word == "date") prompt = "日付(YY/MM/DD) ==> ";
        ask(Input::Value, prompt);
    } else if (word == "dir") {
        std::vector<LibraryFile> files;
        std::copy_if(m_library.files.begin(), m_library.files.end(), std::back_inserter(files),
                     [&](const LibraryFile& f) { return passes(f); });
        reply.output = ListingLines(files);
    } else if (word == "get") {
        auto number = Typed(argument);
        auto file = std::find_if(m_library.files.begin(), m_library.files.end(),
                                 [&](const LibraryFile& f) { return number && f.number == *number; });
        if (file == m_library.files.end()) {
            reply.output = {"ファイル番号 " + argument + " はありません。"};
        } else {
            reply.output = {file->name + " (" + std::to_string(file->bytes) + " bytes) を Zmodem で送信します。"};
            reply.download = *file;
        }
    } else {
        reply.output = {"コマンドが正しくありません。", "all new kind key author name size date access dir info get q"};
    }
    return reply;
}

// Each line adds one entry and leaves the question open; an empty line goes back to the commands.
// Entries from an earlier use of the same command stay.
LibraryDialogue::Reply LibraryDialogue::listText(std::string_view text) {
    std::string entry = common::Trim(text);
    if (entry.empty()) {
        ask(Input::Command, libraryPrompt());
        return {};
    }
    (m_input == Input::Keywords ? m_keywords : m_input == Input::Authors ? m_authors : m_names).push_back(entry);
    return {};
}

LibraryDialogue::Reply LibraryDialogue::value(std::string_view text) {
    auto v = m_measure == Measure::Date ? DateValue(text) : Typed(text);
    if (!v) {
        // A bad value ends the question and leaves an earlier condition on this measure untouched.
        ask(Input::Command, libraryPrompt());
        return Say("指定が正しくありません。");
    }
    m_pendingValue = *v;
    ask(Input::Comparison, m_measure == Measure::Date ? "1:その日 2:以後 3:以前 ==> " : "1:同じ 2:以上 3:以下 ==> ");
    return {};
}

LibraryDialogue::Reply LibraryDialogue::comparison(std::string_view text) {
    auto c = Typed(text);
    // Goes back to the commands before the check, so a wrong answer also ends the question.
    ask(Input::Command, libraryPrompt());
    if (!c || *c < 1 || *c > 3) return Say("指定が正しくありません。");
    // Replaces an earlier condition on the same measure: "size", 1000 and 2 keep the files of 1000
    // bytes or more.
    Condition condition{m_pendingValue, static_cast<int>(*c)};
    (m_measure == Measure::Size ? m_size : m_measure == Measure::Date ? m_date : m_access) = condition;
    return {};
}

// Unlike the other questions, a wrong answer keeps the menu open. "q" leaves it with the kind
// unchanged.
LibraryDialogue::Reply LibraryDialogue::kindMenu(std::string_view text) {
    std::string choice = common::Trim(text);
    auto number = Typed(choice);
    auto kind = std::find_if(m_library.kinds.begin(), m_library.kinds.end(),
                             [&](const FileKind& k) { return number && k.number == *number; });
    if (kind != m_library.kinds.end()) {
        m_kind = common::Trim(kind->code);
    } else if (!common::SameText(choice, "q")) {
        return Say("番号で選んでください。q で戻ります。");
    }
    ask(Input::Command, libraryPrompt());
    return {};
}

// A file must meet every kind of condition, but within a list of keywords, authors or names one
// match is enough.
bool LibraryDialogue::passes(const LibraryFile& file) const {
    // The thirtieth day back still counts as new: on 31 July files from 1 July pass and those from
    // 30 June do not.
    if (m_newOnly && file.date < common::AddDays(m_today, -30)) return false;
    if (!m_kind.empty() && !common::SameText(common::Trim(file.kind), m_kind)) return false;
    std::string description = common::ToLowerAscii(file.description);
    if (!AnyOf(m_keywords,
               [&](const std::string& k) { return description.find(common::ToLowerAscii(k)) != std::string::npos; }))
        return false;
    if (!AnyOf(m_authors, [&](const std::string& a) { return common::SameText(a, file.author); })) return false;
    if (!AnyOf(m_names, [&](const std::string& n) { return common::MatchesPattern(file.name, n); })) return false;
    // A measure that was not asked for is unset and lets every file through.
    return (!m_size || Compares(file.bytes, m_size->comparison, m_size->value)) &&
           (!m_date || Compares(DateNumber(file.date), m_date->comparison, m_date->value)) &&
           (!m_access || Compares(file.access, m_access->comparison, m_access->value));
}

}  // namespace standin
