// What reaches the service as files: posts, mail, password and profile.
#include "common/Text.h"
#include "standin/Secret.h"
#include "standin/Session.h"

#include <algorithm>

namespace standin {

namespace {

// Passes 1 to 16 characters, counted by CharLength rather than in bytes, with no parenthesis,
// double quote or comma. changeProfile trims first, so a handle of blanks arrives here empty and
// fails.
bool IsAcceptableHandle(const std::string& handle) {
    return !handle.empty() && common::CharLength(handle) <= 16 && handle.find_first_of("()\",") == std::string::npos;
}

}  // namespace

// The highest number in the whole service's mail plus one, whoever the mail is for: 1, 2 and 5
// give 6, an empty list gives 1. The count would give 4 there and could hit a number in use.
int Session::nextMailNumber() const {
    int number = 0;
    for (const auto& m : m_state.mail()) number = std::max(number, m.number);
    return number + 1;
}

// Leaves the member an unopened mail from the service, with what was tried on its first line and
// the reason on its second, and hands the reason back. The uploads below return that reason on
// failure and an empty string on success.
std::string Session::refuse(const std::string& reason, const std::string& what) {
    m_state.appendMail({nextMailNumber(),
                        kServiceId,
                        m_member->id,
                        m_clock.now(),
                        std::nullopt,
                        "受け付けできませんでした",
                        {what, reason}});
    return reason;
}

std::string Session::refuseUnreadable(const std::string& name, const std::string& fault) {
    return refuse("文字コードか行末が正しくないため読めません: " + fault, name + " の内容");
}

std::string Session::postBaseNote(std::string_view forumId, std::string_view title, bool closed,
                                  const common::Lines& body, const std::optional<common::Lines>& firstResponse) {
    std::string what = "ベースノート「" + std::string(title) + "」(" + std::string(forumId) + ")";
    auto forum = m_state.findForum(forumId);
    if (!forum) return refuse("フォーラム " + std::string(forumId) + " はありません。", what);
    std::string trimmed = common::Trim(title);
    if (trimmed.empty()) return refuse("タイトルがありません。", what);
    // A new base note takes the highest base number plus one, so a forum without notes starts at
    // 1. The note itself is response 0.
    int base = 0;
    for (const auto& m : m_state.messages(*forum)) base = std::max(base, m.base);
    Note note{base + 1, 0, m_member->id, m_member->handle, m_clock.now(), trimmed, closed, body};
    m_state.appendMessage(*forum, note);
    // Response 1 is appended directly, not through postResponse, which would turn it away when the
    // new note is closed.
    if (firstResponse)
        m_state.appendMessage(*forum,
                              {base + 1, 1, m_member->id, m_member->handle, m_clock.now(), "", false, *firstResponse});
    return "";
}

std::string Session::postResponse(std::string_view forumId, int base, const common::Lines& body) {
    std::string what = "ベースノート " + std::to_string(base) + " へのレスポンス(" + std::string(forumId) + ")";
    auto forum = m_state.findForum(forumId);
    if (!forum) return refuse("フォーラム " + std::string(forumId) + " はありません。", what);
    auto messages = m_state.messages(*forum);
    auto note = std::find_if(messages.begin(), messages.end(),
                             [&](const Note& m) { return m.base == base && m.response == 0; });
    if (note == messages.end()) return refuse("ベースノート " + std::to_string(base) + " はありません。", what);
    if (note->closed) return refuse("ベースノート " + std::to_string(base) + " にはレスポンスできません。", what);
    // A base note alone gives response 1; responses 0, 1 and 3 give 4.
    int response = 0;
    for (const auto& m : messages) {
        if (m.base == base) response = std::max(response, m.response);
    }
    m_state.appendMessage(*forum, {base, response + 1, m_member->id, m_member->handle, m_clock.now(), "", false, body});
    return "";
}

std::string Session::sendMail(std::string_view recipient, std::string_view subject, const common::Lines& body,
                              const std::vector<std::string>& alsoTo) {
    auto to = m_state.findMember(recipient);
    if (!to)
        return refuse("ユーザーID " + std::string(recipient) + " は登録されていません。",
                      "メール「" + std::string(subject) + "」");
    // Further recipients are kept by the ID in the member list, not as typed, and without the main
    // recipient.
    std::vector<std::string> others;
    for (const auto& id : alsoTo) {
        auto other = m_state.findMember(id);
        if (other && other->id != to->id) others.push_back(other->id);
    }
    m_state.appendMail(
        {nextMailNumber(), m_member->id, to->id, m_clock.now(), std::nullopt, std::string(subject), body, others});
    return "";
}

std::string Session::changePassword(std::string_view password) {
    if (!IsAcceptablePassword(m_member->id, password))
        return refuse("新しいパスワードは半角英数字8文字で、英字を含めてください。", "パスワードの変更");
    // The new check goes both into the list that is saved and into m_member, so the running
    // session agrees with the stored members.
    auto members = m_state.members();
    for (auto& m : members) {
        if (m.id == m_member->id) m.passwordCheck = m_member->passwordCheck = PasswordCheck(m.id, password);
    }
    m_state.saveMembers(members);
    return "";
}

std::string Session::changeProfile(const Profile& profile) {
    std::string handle = common::Trim(profile.items[kHandleItem]);
    if (!IsAcceptableHandle(handle)) return refuse("ハンドルが正しくありません。", "プロフィールの変更");
    auto profiles = m_state.profiles();
    // Dropping the old entry first keeps one profile per member. The ID then comes from the
    // session, whatever the given profile says, and the trimmed handle replaces the raw one.
    std::erase_if(profiles, [&](const Profile& p) { return p.id == m_member->id; });
    profiles.push_back(profile);
    profiles.back().id = m_member->id;
    profiles.back().items[kHandleItem] = handle;
    m_state.saveProfiles(profiles);
    auto members = m_state.members();
    // The member list holds the handle too, and postings take it from m_member, so these copies
    // change along with the profile.
    for (auto& m : members) {
        if (m.id == m_member->id) m.handle = m_member->handle = handle;
    }
    m_state.saveMembers(members);
    return "";
}

}  // namespace standin
