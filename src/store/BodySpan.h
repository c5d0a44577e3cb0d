#pragma once
// A note header inside the body of the message before it is text of that
// message: a post may quote a header of its own forum. The body is what the
// byte count of header line 4 says (CP932 with CR LF per line), from the line
// after the empty line that follows the header. That count is trusted only
// where the file bears it out, with the empty line that closes the message
// beginning exactly where the body ends: line noise that shortens or
// lengthens a body (or a message stored in several blocks) leaves it
// untrusted, and every header after it then begins a message, as before.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "store/LineWindow.h"
#include "store/NoteHeader.h"

namespace store {

class BodySpan {
public:
    // The file the headers are read from. Of a capture that a dropped line
    // cut (`cut`), a body that runs past the file's end is trusted: that
    // message never came whole and is not filed, the headers in it with it,
    // and the next patrol brings it again.
    explicit BodySpan(std::string path, bool cut = false) : m_path(std::move(path)), m_cut(cut) {}

    // Whether a header whose line 1 begins at `line1` and whose line 4 ends
    // at `line4End` (before its line end) begins a message; when it does, its
    // body is the one that later headers are measured against.
    bool begins(std::uint64_t line1, std::uint64_t line4End, std::string_view line4);
    // The same for the header the window holds.
    bool begins(const LineWindow& window, const HeaderLines& header);
    // The file's bytes from `offset` on as the caller holds them, looked at
    // before the file is read, until the next call; they must outlive it.
    void hold(std::string_view bytes, std::uint64_t offset) {
        m_held = bytes;
        m_heldOffset = offset;
    }

private:
    bool trusted();
    std::string_view bytesAt(std::uint64_t offset, std::size_t count);

    std::string m_path;
    std::ifstream m_file;  // opened when first needed
    std::string_view m_held;
    std::uint64_t m_heldOffset = 0;
    // The file's bytes from m_readOffset on, read ahead: the file is met in order.
    std::string m_read;
    std::uint64_t m_readOffset = 0;
    bool m_cut;
    bool m_measured = false;  // the message met last has a byte count
    std::uint64_t m_line4End = 0;
    std::uint64_t m_end = 0;  // where its body ends: its closing empty line begins
    std::optional<bool> m_trusted;
};

}  // namespace store
