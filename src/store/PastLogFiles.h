#pragma once
// The past-log files one split appends to. The bytes of the files used last
// are gathered in memory, and a thread of their own writes them out, so that
// creating and writing the files goes on while the split reads the log.
// Whether a file exists is known from one listing of its folder, and its
// length is looked up once, when the split first meets it: a capture whose
// messages scatter over many base notes and months costs no failing look-up,
// and no open, seek or close per message.
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/AppendFile.h"
#include "platform/AppendQueue.h"

namespace store {

class PastLogFiles {
public:
    // Files whose bytes are gathered at a time; well below the handles a process may hold.
    static constexpr std::size_t kOpenFiles = 64;

    PastLogFiles();
    ~PastLogFiles();  // writes out what it can without a word; call close() to learn of errors
    PastLogFiles(const PastLogFiles&) = delete;
    PastLogFiles& operator=(const PastLogFiles&) = delete;

    // Makes `path` the file the appends go to. Returns its length with what
    // this split has appended; a file that ends inside a line gets a line
    // end first, so that blocks start on a line.
    std::uint64_t select(const std::string& path);
    // The selected file's length before this split met it; 0 for a file it creates.
    std::uint64_t lengthBefore() const { return m_selected->known->existed() ? m_selected->known->before : 0; }
    void append(std::string_view bytes);
    // Takes back what was appended to the selected file after `length`; a
    // file that the split created goes when nothing is left of it.
    void truncate(std::uint64_t length);
    // Writes out and closes every file; throws common::FileError on failure.
    void close();

private:
    // What the split knows of a file it has met.
    struct Known {
        static constexpr std::uint64_t kCreated = UINT64_MAX;
        std::uint64_t length = 0;
        std::uint64_t before = kCreated;  // the length when the split met it; kCreated for a file it creates
        bool existed() const { return before != kCreated; }
    };
    // Every file met, by folder number and name. Kept compact, as a capture
    // that scatters over years of base notes meets tens of thousands: the
    // names one after the other in one buffer, found through a table of
    // open addressing.
    class MetFiles {
    public:
        // The file `name` of folder `folder`; `first` tells whether it is met now.
        Known& meet(std::uint32_t folder, std::string_view name, bool& first);
        void clear();

    private:
        struct Entry {
            Known known;
            std::size_t nameEnd = 0;  // in m_names; the name begins where the one before ends
            std::uint32_t folder = 0;
        };
        std::string_view name(std::size_t entry) const;
        std::size_t slotOf(std::uint32_t folder, std::string_view name) const;
        void grow();

        std::deque<Entry> m_entries;  // which keeps each Known in its place
        std::string m_names;
        std::vector<std::uint32_t> m_slots;  // entry number + 1; 0 for a free slot
    };
    struct Folder {
        std::uint32_t number = 0;
        std::unordered_set<std::string> listed;  // the names of its files when it was met, not met yet
    };
    // A file whose bytes are gathered.
    struct Gathering {
        std::string path;
        Known* known = nullptr;
        std::string pending;          // bytes not yet handed to the writer
        platform::AppendFile handle;  // of a file met as it was, until the writer takes it
        bool writerHasIt = false;     // the writer holds the file open
    };

    Known& meet(const std::string& path, platform::AppendFile& handle, bool& endsInsideLine);
    void writeOut(Gathering& file, bool close);

    std::unordered_map<std::string, Folder> m_folders;
    MetFiles m_met;
    std::list<Gathering> m_gathering;  // the one used last first
    std::unordered_map<std::string_view, std::list<Gathering>::iterator> m_byPath;
    Gathering* m_selected = nullptr;
    platform::AppendQueue m_writer;
};

}  // namespace store
