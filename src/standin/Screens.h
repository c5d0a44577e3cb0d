#pragma once
// What the simulated service prints, screen by screen. docs/service-formats.md
// describes each format with examples; the readers of the captures rely on
// the fixed columns below, so change them only together with that document.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "standin/ServiceModel.h"

namespace standin {

// Bytes of a text as the service counts them: CP932 bytes, CR LF per line.
long long TextBytes(const common::Lines& text);

// One base note or response: the four header lines, an empty line, the body
// and an empty line. Responses show their base note's title.
common::Lines NoteLines(const Forum& forum, const Note& message, const std::string& baseTitle, int responseCount);
// The list of forums of the "forums" command.
common::Lines ForumListLines(const std::vector<Forum>& forums);
// The base-note index; base notes above 999 do not fit its number column and
// are left out.
common::Lines IndexLines(const Forum& forum, const std::vector<Note>& messages);
// The sender of the service's notices.
inline constexpr const char* kServiceNoticeId = "ASCIINET";
using HandleOf = std::function<std::string(const std::string& id)>;
// One mail of the new-mail listing, numbered `index` of `count`: a mail to
// one member in the short form (its first two lines hold From: and To:), a
// mail to several members with From:, Subject:, To: (all recipients), a
// notice of the service with To:, Subject:, From:.
common::Lines MailLines(const Mail& mail, int index, int count, const HandleOf& handleOf);
common::Lines BulletinLines(const Bulletin& bulletin);
// The open check of the mail a member sent, one line per mail and recipient.
common::Lines OpenCheckLines(const std::vector<Mail>& sent);
// A member's public profile; `member` empty when the ID is unknown.
common::Lines ProfileLines(const std::string& id, const std::optional<Account>& member,
                           const std::optional<Profile>& profile);

common::Lines LibraryMenuLines(const std::vector<Library>& libraries);
common::Lines KindLines(const std::vector<FileKind>& kinds);
common::Lines ListingLines(const std::vector<LibraryFile>& files);

}  // namespace standin
