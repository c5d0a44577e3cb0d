#pragma once
// The simulated service's state, a folder of CP932 text files (SectionFile.h):
//   service.txt    member=ID of the member at the terminal, password= its
//                  sign-up password (protected, Secret.h)
//   members.txt    ID, handle, password check
//   profiles.txt   ID, 13 public flags (y/n); text: the 13 items, then the
//                  self-introduction
//   forums.txt     forum ID, title, file of its notes
//   <forum file>   base, response, author, handle, date, time, title,
//                  "open"/"closed"; text: the body
//   reads.txt      member, forum ID (or *info), base note, last read
//   mail.txt       number, from, to, date, time, opened date, opened time
//                  (both empty while unread), subject; text: the body
//   bulletins.txt  number, date, time, title; text: the body
//   libraries.txt  name, title
//   library/NAME/  info.txt (plain lines), kinds.txt (number, code,
//                  description), files.txt (number, name, type, author,
//                  date, access, kind, description), files/<name>
//   faults.txt     the stand-in's fault switches (Faults.h)
// Dates are yyyy-mm-dd, times hh:mm. Records that do not parse are skipped,
// and names that would leave the folder are never used as paths.
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"
#include "standin/ServiceModel.h"

namespace standin {

class ServiceState {
public:
    explicit ServiceState(std::string dir);

    const std::string& dir() const { return m_dir; }
    std::string path(std::string_view name) const;
    // True once the folder holds a member list.
    bool exists() const;

    SignUp signUp() const;
    void saveSignUp(const SignUp& signUp) const;

    std::vector<Account> members() const;
    std::optional<Account> findMember(std::string_view id) const;  // any letter case
    void saveMembers(const std::vector<Account>& members) const;

    std::vector<Profile> profiles() const;
    void saveProfiles(const std::vector<Profile>& profiles) const;

    std::vector<Forum> forums() const;
    std::optional<Forum> findForum(std::string_view id) const;  // any letter case
    void saveForums(const std::vector<Forum>& forums) const;
    // Ordered by base note, then response.
    std::vector<Note> messages(const Forum& forum) const;
    void saveMessages(const Forum& forum, const std::vector<Note>& messages) const;
    void appendMessage(const Forum& forum, const Note& message) const;

    std::vector<ReadMark> readMarks() const;
    void saveReadMarks(const std::vector<ReadMark>& marks) const;

    std::vector<Mail> mail() const;
    void saveMail(const std::vector<Mail>& mail) const;
    void appendMail(const Mail& mail) const;

    std::vector<Bulletin> bulletins() const;
    void saveBulletins(const std::vector<Bulletin>& bulletins) const;

    std::vector<Library> libraries() const;
    // Writes the library's lists and info; the files' contents are written
    // with libraryFilePath.
    void saveLibraries(const std::vector<Library>& libraries) const;
    std::string libraryFilePath(const Library& library, const LibraryFile& file) const;

private:
    std::string forumPath(const Forum& forum) const;
    std::string libraryPath(const Library& library, std::string_view name) const;

    std::string m_dir;
};

// One message's record and text in its forum file, for writers that stream.
void WriteMessage(common::LineWriter& out, const Note& message);

// A member ID, forum ID or library name as the service accepts them.
bool IsMemberId(std::string_view id);
bool IsForumId(std::string_view id);
bool IsLibraryName(std::string_view name);

}  // namespace standin
