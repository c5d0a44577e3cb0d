#pragma once
// Where the texts of a log view's responses are kept: in temporary files
// ($01NNNNN.c$# the shown text, $99NNNNN.$$$ the whole text of a long
// message; NNNNN the response's position from 1), or, in the fast mode, the
// shown texts in memory. Texts come and stay as the log's CP932 bytes, lines
// joined with CR LF, and are decoded when shown.
//
// Each view has a folder of its own in the program directory, $viewN, made
// empty when the first file is written and locked by $viewN.lck while the view
// lives, so that views open at the same time (two programs, or a window and
// the command line) never share a file. The object owns the folder: it goes
// when the object goes, however the reading ended; the folder of a program
// that was killed is removed when the next view makes its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/Cp932.h"
#include "platform/FileLock.h"

namespace reader {

class MessageTexts {
public:
    MessageTexts(std::string programDir, bool inMemory);
    ~MessageTexts();
    MessageTexts(const MessageTexts&) = delete;
    MessageTexts& operator=(const MessageTexts&) = delete;

    bool inMemory() const { return m_inMemory; }

    // Room for the shown texts of n responses.
    void reserve(std::size_t n);
    // The shown text of response m (from 1), as CP932 bytes or as text.
    void storeBytes(std::size_t m, std::string_view shown);
    void store(std::size_t m, std::string_view shown) { storeBytes(m, common::EncodeCp932(shown)); }
    // The whole text of a long message: its chunks (CP932 bytes) one after the other.
    void storeWhole(std::size_t m, const std::vector<std::string>& parts);

    // The shown text, decoded, up to the line that takes it past maxChars characters;
    // `cut` tells whether it went past. "" when there is none.
    std::string shown(std::size_t m, long long maxChars, bool& cut) const;
    // The shown text as kept in memory; "" outside the fast mode or when there is none.
    std::string_view bytes(std::size_t m) const;
    // "" until the view has written a file.
    std::string shownPath(std::size_t m) const;
    std::string wholePath(std::size_t m) const;

private:
    // The view's folder, made on first use.
    const std::string& folder();
    void removeFolder() noexcept;

    std::string m_dir;
    bool m_inMemory;
    std::vector<std::string> m_memory;  // index m - 1
    std::string m_folder;               // "" until made
    platform::FileLock m_lock;
};

}  // namespace reader
