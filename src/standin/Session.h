#pragma once
// One member's session with the simulated service, line by line as a
// terminal sees it: a prompt, a line typed, the text printed in reply.
//   MENU>>  read [-o "mm/dd/yy"] [-s N] [-e N] [-n] FORUM   notes (below)
//           index FORUM, forums, mail, info, opened, prof ID,
//           pool [NAME], help, bye
// "read" prints the unread notes of the forum, or with -o those dated on or
// after that day, or with -n all of them; -s and -e limit the base notes.
// What was read counts as read once the session ends with "bye"; a session
// that ends otherwise (a dropped line) leaves the member's read state as it
// was. Posts, mail and changes arrive as files and take effect at once; a
// refused one is answered with a notice mail from the service.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/Clock.h"
#include "standin/LibraryDialogue.h"
#include "standin/Screens.h"
#include "standin/ServiceState.h"

namespace standin {

inline constexpr const char* kMenuPrompt = "MENU>> ";
inline constexpr const char* kPagerPrompt = "続きを表示しますか[y/n/c]? ";
inline constexpr const char* kReturnPrompt = "<リターンキーを押してください>";
// The reply to a command line the service cannot read.
inline constexpr const char* kUnknownCommandReply = "コマンドが正しくありません。help で一覧を表示します。";
// The reply to a read command with options the service does not know.
inline constexpr const char* kBadOptionsReply = "オプションの指定が正しくありません。";
// The sender of the service's notices.
inline constexpr const char* kServiceId = kServiceNoticeId;

struct Transfer {
    std::string name, bytes;
};

class Session {
public:
    Session(const ServiceState& state, common::Clock clock);

    // Refused for an unknown member or a wrong password.
    bool login(std::string_view memberId, std::string_view password);
    const Account& member() const { return *m_member; }

    const std::string& prompt() const { return m_prompt; }
    bool ended() const { return m_ended; }
    // One line typed at the prompt; the reply up to the next prompt.
    common::Lines send(std::string_view text);
    // The file sent after "get", once.
    std::optional<Transfer> takeTransfer();
    // The terminal has received the first `lines` lines of the last mail
    // reply: each mail among them that came whole is opened at once, as the
    // service marks a mail the moment it has sent it. Mail of the reply that
    // the terminal never confirms is opened when the session ends with bye.
    void mailDelivered(std::size_t lines);

    // What the terminal uploads. Each returns "" when it was taken, else the
    // service's refusal.
    std::string postBaseNote(std::string_view forumId, std::string_view title, bool closed, const common::Lines& body,
                             const std::optional<common::Lines>& firstResponse);
    std::string postResponse(std::string_view forumId, int base, const common::Lines& body);
    // A mail to several members: one copy each, naming the others (`alsoTo`).
    std::string sendMail(std::string_view recipient, std::string_view subject, const common::Lines& body,
                         const std::vector<std::string>& alsoTo = {});
    std::string changePassword(std::string_view password);
    std::string changeProfile(const Profile& profile);
    // An upload whose file `name` reached the service damaged (`fault`).
    std::string refuseUnreadable(const std::string& name, const std::string& fault);

private:
    common::Lines menuCommand(std::string_view text);
    common::Lines read(std::string_view arguments);
    common::Lines index(std::string_view forumId);
    common::Lines newMail();
    common::Lines newBulletins();
    common::Lines openCheck();
    common::Lines library(const LibraryDialogue::Reply& reply);
    // Shows a screen that ends with the return prompt, `page` lines at a time
    // (0: all at once), then goes on at `next`.
    common::Lines screen(common::Lines lines, std::size_t page, std::string next);
    common::Lines pager(std::string_view answer);
    common::Lines bye();
    // Answers with a notice mail to the member and returns the reason.
    std::string refuse(const std::string& reason, const std::string& what);
    int nextMailNumber() const;
    void openMail(const std::set<int>& numbers);
    std::string handleOf(const std::string& id) const;

    ServiceState m_state;
    common::Clock m_clock;
    std::optional<Account> m_member;
    std::string m_prompt;
    bool m_ended = false;

    std::map<std::pair<std::string, int>, int> m_notesRead;  // (forum, base) -> last response
    int m_bulletinsRead = 0;
    std::set<int> m_mailOpened;                           // printed, opened at bye
    std::vector<std::pair<int, std::size_t>> m_mailEnds;  // last reply: number, its end line

    common::Lines m_screen;
    std::size_t m_page = 0;
    std::string m_afterScreen;

    std::optional<LibraryDialogue> m_library;
    std::optional<Transfer> m_transfer;
};

}  // namespace standin
