/*
 * Runs one member's dialogue with the service as a small state machine keyed on the prompt.
 * login() must succeed first and loads the stored read marks; after that each line goes through
 * send(), which hands it to the pager, the return prompt, the open library or the menu, in that
 * order. What is read is noted only in the session until bye() writes the read marks and opens the
 * printed mail; mail confirmed through mailDelivered() is opened at once.
 */
#include "standin/Session.h"

#include "common/Text.h"
#include "standin/Digits.h"
#include "standin/Folders.h"
#include "standin/Screens.h"
#include "standin/Secret.h"

#include <algorithm>
#include <climits>

namespace standin {

namespace {

constexpr std::size_t kInfoPage = 12;

const common::Lines kMenuHelp{
    "コマンド一覧:",
    "  forums              フォーラムの一覧",
    "  read FORUM          未読の発言を読む (-o \"mm/dd/yy\" -s N -e N -n)",
    "  index FORUM         ベースノートの一覧",
    "  mail                新着メールを読む",
    "  info                新しいインフォメーションを読む",
    "  opened              送信したメールの開封確認",
    "  prof ID             プロフィールを見る",
    "  pool [NAME]         ライブラリの一覧、ライブラリに入る",
    "  bye                 終了",
};

// Blank-separated words, quotes and all.
common::Lines Words(std::string_view text) {
    common::Lines words;
    std::string word;
    for (char c : text) {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The -o option's date: "mm/dd/yy" in its double quotes, a day that exists.
std::optional<common::Date> QuotedDate(std::string_view word) {
    // The length is checked first, which makes the fixed positions valid: in "03/15/97" with its
    // quotes the slashes stand at 3 and 6.
    if (word.size() != 10 || word.front() != '"' || word.back() != '"' || word[3] != '/' || word[6] != '/')
        return std::nullopt;
    auto month = Digits(word.substr(1, 2)), day = Digits(word.substr(4, 2)), year = Digits(word.substr(7, 2));
    if (!month || !day || !year) return std::nullopt;
    // Two-digit years turn at 30: 30 becomes 1930 and 29 becomes 2029.
    common::Date date{*year >= 30 ? 1900 + *year : 2000 + *year, *month, *day};
    if (!common::IsValidDate(date)) return std::nullopt;
    return date;
}

// Only the command word is lowered; the argument keeps its case and inner blanks. "READ -n Tech"
// gives "read" and "-n Tech".
std::pair<std::string, std::string> SplitCommand(std::string_view text) {
    std::string line = common::Trim(text);
    auto blank = line.find(' ');
    if (blank == std::string::npos) return {common::ToLowerAscii(line), ""};
    return {common::ToLowerAscii(line.substr(0, blank)), common::Trim(line.substr(blank))};
}

std::optional<Profile> FindProfile(const ServiceState& state, std::string_view id) {
    for (auto& p : state.profiles()) {
        if (common::SameText(p.id, id)) return p;
    }
    return std::nullopt;
}

}  // namespace

Session::Session(const ServiceState& state, common::Clock clock) : m_state(state), m_clock(clock) {}

// The check value is computed from the stored id, not the one typed. A failed login changes
// nothing in the session.
bool Session::login(std::string_view memberId, std::string_view password) {
    auto member = m_state.findMember(common::Trim(memberId));
    if (!member || PasswordCheck(member->id, password) != member->passwordCheck) return false;
    m_member = member;
    for (const auto& mark : m_state.readMarks()) {
        if (mark.member != member->id) continue;
        if (mark.area == kInfoArea)
            m_bulletinsRead = mark.last;
        else
            m_notesRead[{mark.area, mark.number}] = mark.last;
    }
    m_prompt = kMenuPrompt;
    return true;
}

common::Lines Session::send(std::string_view text) {
    if (m_ended || !m_member) return {};
    // The pager and return prompts are tested before m_library, because a library's info screen is
    // shown while the library is still open.
    if (m_prompt == kPagerPrompt) return pager(text);
    if (m_prompt == kReturnPrompt) {
        m_prompt = m_afterScreen;
        return {};
    }
    if (m_library) return library(m_library->send(text));
    return menuCommand(text);
}

std::optional<Transfer> Session::takeTransfer() { return std::exchange(m_transfer, std::nullopt); }

common::Lines Session::menuCommand(std::string_view text) {
    auto [word, argument] = SplitCommand(text);
    if (word.empty()) return {};
    if (word == "read") return read(argument);
    if (word == "index") return index(argument);
    if (word == "forums") return ForumListLines(m_state.forums());
    if (word == "mail") return newMail();
    if (word == "info") return newBulletins();
    if (word == "opened") return openCheck();
    if (word == "prof")
        return screen(ProfileLines(argument, m_state.findMember(argument), FindProfile(m_state, argument)), 0,
                      kMenuPrompt);
    if (word == "pool" && argument.empty()) return LibraryMenuLines(m_state.libraries());
    if (word == "pool") {
        for (auto& library : m_state.libraries()) {
            if (common::SameText(library.name, argument)) {
                // From here send() passes lines to the dialogue until a reply asks to leave. The
                // date is taken once, on entry.
                m_library.emplace(library, m_clock.today());
                m_prompt = m_library->prompt();
                return {library.title + " へようこそ。"};
            }
        }
        return {"ライブラリ " + argument + " はありません。"};
    }
    if (word == "help" || word == "?") return kMenuHelp;
    if (word == "bye") return bye();
    return {kUnknownCommandReply};
}

// Options and the forum name may come in any order; a second name or an unknown option is refused.
// An option that lacks its value, such as a closing -s, falls to the last branch and is refused
// for its dash.
common::Lines Session::read(std::string_view arguments) {
    std::optional<common::Date> since;
    int from = 1, to = INT_MAX;
    bool all = false, bad = false;
    std::string forumId;
    common::Lines words = Words(arguments);
    for (std::size_t i = 0; i < words.size() && !bad; ++i) {
        const std::string& w = words[i];
        bool hasValue = i + 1 < words.size();
        if (w == "-o" && hasValue) {
            since = QuotedDate(words[++i]);
            bad = !since;
        } else if ((w == "-s" || w == "-e") && hasValue) {
            auto n = Digits(words[++i]);
            bad = !n;
            (w == "-s" ? from : to) = n.value_or(0);
        } else if (w == "-n") {
            all = true;
        } else {
            bad = w.starts_with('-') || !forumId.empty();
            forumId = w;
        }
    }
    if (bad || forumId.empty()) return {kBadOptionsReply};
    auto forum = m_state.findForum(forumId);
    if (!forum) return {"フォーラム " + forumId + " はありません。"};

    auto messages = m_state.messages(*forum);
    // Titles and response counts are gathered over the whole forum before any filtering, so
    // NoteLines() gets the full count even when only one response is new.
    std::map<int, std::string> titles;
    std::map<int, int> responses;
    for (const auto& m : messages) {
        if (m.response == 0)
            titles[m.base] = m.title;
        else
            ++responses[m.base];
    }
    common::Lines out;
    for (const auto& m : messages) {
        if (m.base < from || m.base > to) continue;
        auto key = std::make_pair(forum->id, m.base);
        // Without a mark the last response is -1, which leaves the base note itself, response 0,
        // unread.
        int last = m_notesRead.contains(key) ? m_notesRead[key] : -1;
        // A date given with -o decides alone: neither the read marks nor -n count then.
        if (since ? m.at.date < *since : !all && m.response <= last) continue;
        auto note = NoteLines(*forum, m, titles[m.base], responses[m.base]);
        out.insert(out.end(), note.begin(), note.end());
        // The mark never moves back: with a mark of 4, reprinting response 2 by date keeps it at
        // 4.
        m_notesRead[key] = std::max(last, m.response);
    }
    if (out.empty()) return {"該当する発言はありません。"};
    return out;
}

common::Lines Session::index(std::string_view forumId) {
    auto forum = m_state.findForum(forumId);
    if (!forum) return {"フォーラム " + std::string(forumId) + " はありません。"};
    return IndexLines(*forum, m_state.messages(*forum));
}

// Mail printed earlier in the session is held back through m_mailOpened, even while the stored
// state still has it unopened.
common::Lines Session::newMail() {
    std::vector<Mail> unread;
    for (auto& m : m_state.mail()) {
        if (m.to == m_member->id && !m.opened && !m_mailOpened.contains(m.number)) unread.push_back(std::move(m));
    }
    if (unread.empty()) return {"新着メールはありません。"};
    common::Lines out;
    m_mailEnds.clear();
    for (std::size_t i = 0; i < unread.size(); ++i) {
        auto lines = MailLines(unread[i], static_cast<int>(i + 1), static_cast<int>(unread.size()),
                               [this](const std::string& id) { return handleOf(id); });
        out.insert(out.end(), lines.begin(), lines.end());
        m_mailOpened.insert(unread[i].number);
        // Ends are counted from the start of the reply: mails of 10 and 8 lines end at 10 and 18,
        // so a delivery of 12 lines opens just the first.
        m_mailEnds.emplace_back(unread[i].number, out.size());
    }
    return out;
}

void Session::mailDelivered(std::size_t lines) {
    std::set<int> arrived;
    for (const auto& [number, end] : m_mailEnds) {
        if (end <= lines) arrived.insert(number);
    }
    m_mailEnds.clear();
    openMail(arrived);
}

// Reads the mail afresh, so mail added since the printing survives the rewrite, and an opening
// time already set is kept.
void Session::openMail(const std::set<int>& numbers) {
    if (numbers.empty()) return;
    auto mail = m_state.mail();
    for (auto& m : mail) {
        if (numbers.contains(m.number) && !m.opened) m.opened = m_clock.now();
    }
    m_state.saveMail(mail);
    for (int number : numbers) m_mailOpened.erase(number);
}

common::Lines Session::newBulletins() {
    common::Lines out;
    for (const auto& b : m_state.bulletins()) {
        // The mark rises while the loop runs, so this relies on ascending numbers; a bulletin that
        // follows a higher number is passed over.
        if (b.number <= m_bulletinsRead) continue;
        auto lines = BulletinLines(b);
        out.insert(out.end(), lines.begin(), lines.end());
        m_bulletinsRead = b.number;
    }
    if (out.empty()) return {"新しいインフォメーションはありません。"};
    return out;
}

common::Lines Session::openCheck() {
    std::vector<Mail> sent;
    for (auto& m : m_state.mail()) {
        if (m.from == m_member->id) sent.push_back(std::move(m));
    }
    return OpenCheckLines(sent);
}

// The download reads m_library, so it must come before the leave branch resets it. A FileError
// replaces the reply with an error line and does not end the session.
common::Lines Session::library(const LibraryDialogue::Reply& reply) {
    common::Lines out = reply.output;
    if (reply.download) {
        try {
            m_transfer = Transfer{reply.download->name,
                                  ReadBytes(m_state.libraryFilePath(m_library->library(), *reply.download))};
        } catch (const common::FileError&) {
            out = {"ファイルを送信できません。"};
        }
    }
    if (reply.leave) {
        m_library.reset();
        m_prompt = kMenuPrompt;
        return out;
    }
    if (reply.info) return screen(m_library->library().info, kInfoPage, m_library->libraryPrompt());
    m_prompt = m_library->prompt();
    return out;
}

common::Lines Session::screen(common::Lines lines, std::size_t page, std::string next) {
    m_screen = std::move(lines);
    m_page = page;
    m_afterScreen = std::move(next);
    // Answering for the terminal prints the first page; an empty screen goes straight to the
    // return prompt.
    return pager("y");
}

common::Lines Session::pager(std::string_view answer) {
    std::string a = common::ToLowerAscii(common::Trim(answer));
    // n prints nothing and drops the rest, c prints all that is left, and any other answer, a
    // blank line too, prints the next page. With 30 lines and a page of 12 the pages hold 12, 12
    // and 6.
    std::size_t take = a == "n" ? 0 : a == "c" || m_page == 0 ? m_screen.size() : std::min(m_page, m_screen.size());
    common::Lines out(m_screen.begin(), m_screen.begin() + static_cast<std::ptrdiff_t>(take));
    m_screen.erase(m_screen.begin(), m_screen.begin() + static_cast<std::ptrdiff_t>(a == "n" ? m_screen.size() : take));
    m_prompt = m_screen.empty() ? kReturnPrompt : kPagerPrompt;
    return out;
}

common::Lines Session::bye() {
    auto marks = m_state.readMarks();
    // Only this member's marks are replaced. login() loaded them into the session, so those for
    // forums not visited now are written back unchanged.
    std::erase_if(marks, [&](const ReadMark& r) { return r.member == m_member->id; });
    for (const auto& [key, last] : m_notesRead) marks.push_back({m_member->id, key.first, key.second, last});
    if (m_bulletinsRead > 0) marks.push_back({m_member->id, kInfoArea, 0, m_bulletinsRead});
    m_state.saveReadMarks(marks);
    // A copy, because openMail() erases from m_mailOpened and then walks on through the set it was
    // given.
    openMail(std::set<int>(m_mailOpened));
    m_ended = true;
    m_prompt.clear();
    return {"ご利用ありがとうございました。"};
}

std::string Session::handleOf(const std::string& id) const {
    if (id == kServiceId) return "ASCII net";
    auto member = m_state.findMember(id);
    return member ? member->handle : "";
}

}  // namespace standin
