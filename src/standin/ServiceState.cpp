#include "standin/ServiceState.h"
#include "common/ProtectedText.h"

#include "common/Path.h"
#include "common/Text.h"
#include "standin/Digits.h"
#include "standin/Folders.h"
#include "standin/Secret.h"
#include "standin/SectionFile.h"
#include "standin/StrictReading.h"

#include <algorithm>
#include <sstream>

namespace standin {

namespace {

// Gives nothing unless the date parses and the time is five characters with a colon: "21:05"
// becomes hour 21, minute 5, second 0, while "9:05" and "24:00" are refused. Two empty texts give
// nothing as well, which is how mail() recognises unread mail.
std::optional<common::DateTime> ParseAt(std::string_view date, std::string_view time) {
    auto day = common::ParseDateText(date);
    if (!day || time.size() != 5 || time[2] != ':') return std::nullopt;
    auto hour = Digits(time.substr(0, 2));
    auto minute = Digits(time.substr(3, 2));
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return common::DateTime{*day, *hour, *minute, 0};
}

// Cuts the text to the five characters ParseAt insists on; seconds are not stored.
std::string TimeField(const common::DateTime& at) { return common::TimeText(at).substr(0, 5); }

bool OfChars(std::string_view text, std::size_t min, std::size_t max, std::string_view extra) {
    return text.size() >= min && text.size() <= max && std::all_of(text.begin(), text.end(), [&](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
           });
}

// Item is deduced from both the list and the writer, so the two must name the same type. An empty
// list writes no records.
template <class Item>
void WriteAll(const std::string& path, const std::vector<Item>& items,
              void (*write)(common::LineWriter&, const Item&)) {
    common::RewriteFile(path, [&](common::LineWriter& out) {
        for (const auto& item : items) write(out, item);
    });
}

void WriteMember(common::LineWriter& out, const Account& m) { WriteSection(out, {m.id, m.handle, m.passwordCheck}); }

void WriteProfile(common::LineWriter& out, const Profile& p) {
    std::string flags;
    for (bool shown : p.shown) flags += shown ? 'y' : 'n';
    common::Lines text(p.items.begin(), p.items.end());
    text.insert(text.end(), p.introduction.begin(), p.introduction.end());
    WriteSection(out, {p.id, flags}, text);
}

void WriteForum(common::LineWriter& out, const Forum& f) { WriteSection(out, {f.id, f.title, f.file}); }

std::vector<Field> MessageFields(const Note& m) {
    return {m.base,
            m.response,
            m.author,
            m.handle,
            common::DateText(m.at.date),
            TimeField(m.at),
            m.title,
            m.closed ? "closed" : "open"};
}

void WriteReadMark(common::LineWriter& out, const ReadMark& r) {
    WriteSection(out, {r.member, r.area, r.number, r.last});
}

std::vector<Field> MailFields(const Mail& m) {
    std::string openedDate = m.opened ? common::DateText(m.opened->date) : "";
    std::string openedTime = m.opened ? TimeField(*m.opened) : "";
    std::vector<Field> fields{m.number,          m.from,     m.to,       common::DateText(m.sent.date),
                              TimeField(m.sent), openedDate, openedTime, m.subject};
    // The ninth field is added just for mail with other recipients, whose IDs are joined by
    // blanks, such as "QLB00001 QLB00002"; mail() accepts eight or nine fields.
    std::string others;
    for (const auto& id : m.alsoTo) others += (others.empty() ? "" : " ") + id;
    if (!others.empty()) fields.emplace_back(others);
    return fields;
}

void WriteMail(common::LineWriter& out, const Mail& m) { WriteSection(out, MailFields(m), m.body); }

void WriteBulletin(common::LineWriter& out, const Bulletin& b) {
    WriteSection(out, {b.number, common::DateText(b.at.date), TimeField(b.at), b.title}, b.body);
}

}  // namespace

void WriteMessage(common::LineWriter& out, const Note& message) {
    WriteSection(out, MessageFields(message), message.body);
}

bool IsMemberId(std::string_view id) { return OfChars(id, 8, 8, ""); }

// The length test runs first, so front() is never called on an empty ID. Refusing a leading dot
// also rules out "." and "..".
bool IsForumId(std::string_view id) { return OfChars(id, 1, 16, "._") && id.front() != '.'; }

bool IsLibraryName(std::string_view name) { return OfChars(name, 1, 8, ""); }

ServiceState::ServiceState(std::string dir) : m_dir(common::StripTrailingSeparator(dir)) {}

// The name is not checked here, so it must be a fixed one or tested beforehand, as forums() does
// for a forum's file.
std::string ServiceState::path(std::string_view name) const { return common::JoinPath(m_dir, name); }

// Looks at the member list alone, so a folder with just forums or a sign-up does not count as
// existing state.
bool ServiceState::exists() const { return common::FileExists(path("members.txt")); }

SignUp ServiceState::signUp() const {
    common::Lines lines;
    if (common::FileExists(path("service.txt"))) lines = common::ReadLines(path("service.txt"));
    SignUp result;
    result.memberId = LineValue(lines, "member=");
    // A password that cannot be revealed comes back empty instead of as an error.
    result.password = common::RevealText(LineValue(lines, "password=")).value_or("");
    return result;
}

void ServiceState::saveSignUp(const SignUp& signUp) const {
    MakeDirectory(m_dir);
    RewriteOwnerOnly(path("service.txt"), [&](common::LineWriter& out) {
        out.write("member=" + signUp.memberId);
        out.write("password=" + common::ProtectText(signUp.password));
    });
}

std::vector<Account> ServiceState::members() const {
    std::vector<Account> result;
    for (auto& s : ReadSections(path("members.txt"))) {
        if (s.fields.size() == 3 && IsMemberId(s.fields[0]))
            result.push_back({common::ToUpperAscii(s.fields[0]), s.fields[1], s.fields[2]});
    }
    return result;
}

std::optional<Account> ServiceState::findMember(std::string_view id) const {
    for (auto& m : members()) {
        if (common::SameText(m.id, id)) return m;
    }
    return std::nullopt;
}

void ServiceState::saveMembers(const std::vector<Account>& members) const {
    MakeDirectory(m_dir);
    WriteAll(path("members.txt"), members, &WriteMember);
}

std::vector<Profile> ServiceState::profiles() const {
    std::vector<Profile> result;
    for (auto& s : ReadSections(path("profiles.txt"))) {
        if (s.fields.size() != 2 || !IsMemberId(s.fields[0])) continue;
        Profile p;
        p.id = common::ToUpperAscii(s.fields[0]);
        for (std::size_t i = 0; i < kProfileItems; ++i) {
            // A flag string shorter than 13 leaves the remaining items hidden, and missing text
            // lines leave items empty: with "yn" only item 0 is shown.
            p.shown[i] = i < s.fields[1].size() && s.fields[1][i] == 'y';
            if (i < s.text.size()) p.items[i] = s.text[i];
        }
        if (s.text.size() > kProfileItems) p.introduction.assign(s.text.begin() + kProfileItems, s.text.end());
        result.push_back(std::move(p));
    }
    return result;
}

// The folder should be there already: unlike saveMembers and saveForums, this does not call
// MakeDirectory.
void ServiceState::saveProfiles(const std::vector<Profile>& profiles) const {
    WriteAll(path("profiles.txt"), profiles, &WriteProfile);
}

std::vector<Forum> ServiceState::forums() const {
    std::vector<Forum> result;
    for (auto& s : ReadSections(path("forums.txt"))) {
        // The file name must be plain because it is joined to the state folder to reach the notes.
        // The ID keeps its stored letter case, so findForum compares without regard to case.
        if (s.fields.size() == 3 && IsForumId(s.fields[0]) && common::IsPlainFileName(s.fields[2]))
            result.push_back({s.fields[0], s.fields[1], s.fields[2]});
    }
    return result;
}

std::optional<Forum> ServiceState::findForum(std::string_view id) const {
    for (auto& f : forums()) {
        if (common::SameText(f.id, id)) return f;
    }
    return std::nullopt;
}

void ServiceState::saveForums(const std::vector<Forum>& forums) const {
    MakeDirectory(m_dir);
    WriteAll(path("forums.txt"), forums, &WriteForum);
}

std::string ServiceState::forumPath(const Forum& forum) const { return path(forum.file); }

std::vector<Note> ServiceState::messages(const Forum& forum) const {
    std::vector<Note> result;
    for (auto& s : ReadSections(forumPath(forum))) {
        const Fields& f = s.fields;
        if (f.size() != 8) continue;
        auto base = Digits(f[0]);
        auto response = Digits(f[1]);
        auto at = ParseAt(f[4], f[5]);
        if (!base || !response || !at || *base == 0 || !IsMemberId(f[2])) continue;
        result.push_back({*base, *response, f[2], f[3], *at, f[6], f[7] == "closed", std::move(s.text)});
    }
    std::stable_sort(result.begin(), result.end(), [](const Note& a, const Note& b) {
        return std::tie(a.base, a.response) < std::tie(b.base, b.response);
    });
    return result;
}

void ServiceState::saveMessages(const Forum& forum, const std::vector<Note>& messages) const {
    WriteAll(forumPath(forum), messages, &WriteMessage);
}

void ServiceState::appendMessage(const Forum& forum, const Note& message) const {
    AppendSection(forumPath(forum), MessageFields(message), message.body);
}

std::vector<ReadMark> ServiceState::readMarks() const {
    std::vector<ReadMark> result;
    for (auto& s : ReadSections(path("reads.txt"))) {
        if (s.fields.size() != 4) continue;
        auto number = Digits(s.fields[2]);
        auto last = Digits(s.fields[3]);
        if (number && last) result.push_back({common::ToUpperAscii(s.fields[0]), s.fields[1], *number, *last});
    }
    return result;
}

void ServiceState::saveReadMarks(const std::vector<ReadMark>& marks) const {
    WriteAll(path("reads.txt"), marks, &WriteReadMark);
}

std::vector<Mail> ServiceState::mail() const {
    std::vector<Mail> result;
    for (auto& s : ReadSections(path("mail.txt"))) {
        const Fields& f = s.fields;
        if (f.size() != 8 && f.size() != 9) continue;
        auto number = Digits(f[0]);
        auto sent = ParseAt(f[3], f[4]);
        if (!number || !sent) continue;
        std::vector<std::string> others;
        std::istringstream ids(f.size() == 9 ? common::ToUpperAscii(f[8]) : "");
        for (std::string id; ids >> id;) others.push_back(id);
        // An opening time that does not parse leaves the mail in the list as unread, whereas a bad
        // sending time has already dropped it above.
        result.push_back({*number, common::ToUpperAscii(f[1]), common::ToUpperAscii(f[2]), *sent, ParseAt(f[5], f[6]),
                          f[7], std::move(s.text), std::move(others)});
    }
    return result;
}

void ServiceState::saveMail(const std::vector<Mail>& mail) const { WriteAll(path("mail.txt"), mail, &WriteMail); }

void ServiceState::appendMail(const Mail& mail) const { AppendSection(path("mail.txt"), MailFields(mail), mail.body); }

std::vector<Bulletin> ServiceState::bulletins() const {
    std::vector<Bulletin> result;
    for (auto& s : ReadSections(path("bulletins.txt"))) {
        if (s.fields.size() != 4) continue;
        auto number = Digits(s.fields[0]);
        auto at = ParseAt(s.fields[1], s.fields[2]);
        // Bulletins stay in file order, without the sort that messages() does.
        if (number && at) result.push_back({*number, *at, s.fields[3], std::move(s.text)});
    }
    return result;
}

void ServiceState::saveBulletins(const std::vector<Bulletin>& bulletins) const {
    WriteAll(path("bulletins.txt"), bulletins, &WriteBulletin);
}

}  // namespace standin
