#pragma once
// A journal that makes a run of file changes one transaction: after a kill
// at any instant, the files are either as they were before the run or as
// they are after it. While a journal is open, the text-file layer notes every
// file before its first change in the run:
//   quillbay-journal 1          the first line
//   append 1234 PATH            PATH was 1234 bytes long before it was appended to
//   new PATH                    PATH did not exist
//   saved NAME PATH             NAME, beside the journal, holds PATH as it was
//   folder PATH                 the folder PATH did not exist; the files made
//                               in it are not noted one by one
//   commit                      the run is complete
// Each line ends with a line feed; a last line without one was torn by the
// kill, and the change it would have noted had not begun. An uncommitted
// journal is rolled back (files truncated, restored or removed, newest
// first); a committed one only has its saved copies removed.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/os/File.h"

namespace common {

class JournalLock;

class FileJournal {
public:
    enum class Recovery { Nothing, RolledBack, Finished, InUse };

    // What a run stopped half-way left at `path`, rolled back or finished;
    // InUse while a live run holds the journal (a lock on its folder).
    static Recovery Recover(const std::string& path);

    // Recovers what an earlier run left at `path`, then notes the changes of
    // this run there. One journal is open at a time; FileError while another
    // program's run holds it.
    explicit FileJournal(std::string path);
    // Rolls back what has not been committed; what cannot be undone now is
    // left to the next Recover.
    ~FileJournal();
    FileJournal(const FileJournal&) = delete;
    FileJournal& operator=(const FileJournal&) = delete;

    // Every file written must be closed. Marks the changes complete (the
    // journal synced to the disk), then removes the journal and its copies.
    void commit();
    // Undoes the changes of this run at once.
    void rollBack();

    // Called by the text-file layer before it changes a file.
    // `length` is the file's length as the caller found it, -1 when it is missing.
    void beforeAppend(const std::string& path, long long length);
    // The same for a caller that notes each of its files once itself: the
    // journal keeps no record of them, so that a run over tens of thousands
    // of files holds none in memory. A file noted twice still rolls back
    // right, the newest entry first.
    void beforeOwnAppend(const std::string& path, long long length);
    void beforeReplace(const std::string& path);    // rewritten, truncated, removed or renamed over
    void beforeNewFolder(const std::string& path);  // flushed
    void flush();

    // The journal open now, or nullptr.
    static FileJournal* Active();

private:
    enum class Noted { New, Appended, Saved, Folder };

    static Recovery RecoverLocked(const std::string& path);
    void open();
    void note(const std::string& line);
    bool inNewFolder(const std::string& path) const;
    void noteNew(const std::string& path);
    void save(const std::string& path, long long length);
    void close();

    std::string m_path;
    std::unique_ptr<JournalLock> m_lock;
    os::File m_file;
    std::string m_pending;  // noted, not yet written (flush)
    bool m_active = false;
    int m_saved = 0;
    std::unordered_map<std::string, std::pair<Noted, long long>> m_noted;
};

// Runs `change` as one transaction on the journal at `path`: a change stopped
// half-way by a kill or a file error is rolled back, so that what it took in
// is still there to be done again. Inside an open journal it joins that one.
void AsOneTransaction(const std::string& path, const std::function<void()>& change);

// For code that writes files itself: notes the file in the open journal, if
// any, and flushes it. `length` as the caller found it, -1 for a missing file.
void JournalBeforeAppend(const std::string& path, long long length);
void JournalBeforeReplace(const std::string& path);
// What the open journal has noted, out to the system.
void JournalFlush();

}  // namespace common
