#pragma once
// The two mailbox formats an export writes.
//   mbox     one file: each message after a "From " separator line, its
//            lines that begin with ">"s and "From " given one more ">"
//            (mboxrd), and an empty line after it. The file is written as
//            FILE.new and then renamed over FILE, which it replaces whole.
//   Maildir  a folder with tmp/, new/ and cur/: each message a file, first
//            written in tmp/ and then renamed into new/. A file is named
//            after its message ID ("<16 hex digits>.quillbay"), so that an
//            export into a Maildir that holds it already (in new/, or in
//            cur/ where a mail program moved it) leaves it as it is.
// File errors throw common::FileError, which names the path.
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "mailexport/StoreExport.h"

namespace mailexport {

// A file written byte for byte, as mail is (LF line ends, UTF-8).
class ByteFile {
public:
    explicit ByteFile(std::string path);  // creates or truncates
    void write(std::string_view bytes);
    void close();  // flushes; throws on failure

private:
    [[noreturn]] void fail(const std::string& what) const;

    std::string m_path;
    std::ofstream m_out;
};

class MboxWriter : public MessageSink {
public:
    explicit MboxWriter(std::string path);
    ~MboxWriter() override;  // without commit() the file stays as it was
    MboxWriter(const MboxWriter&) = delete;
    MboxWriter& operator=(const MboxWriter&) = delete;

    FromQuoting quoting() const override { return FromQuoting::Mboxrd; }
    void appendStart(std::string& out, const MailMessage& message) const override;
    void appendEnd(std::string& out) const override { out += '\n'; }
    bool begin(std::string_view) override { return true; }
    void write(std::string_view text) override;
    void end() override {}
    // Writes out the rest and puts the new mbox in place.
    void commit();

private:
    std::string m_path, m_companion;
    ByteFile m_out;
    std::string m_buffer;
    bool m_committed = false;
};

class MaildirWriter : public MessageSink {
public:
    // Creates the folder and its three subfolders where they are missing.
    explicit MaildirWriter(std::string folder);

    FromQuoting quoting() const override { return FromQuoting::None; }
    bool begin(std::string_view messageId) override;
    void write(std::string_view text) override;
    void end() override;
    long written() const { return m_written; }
    long present() const { return m_present; }  // there already, left alone

private:
    void dropTemporary();

    std::string m_folder;
    std::unordered_set<std::string> m_names;  // of the messages in new/ and cur/, without ":2,..."
    // The message being written, in tmp/.
    std::string m_name, m_temporary;
    std::optional<ByteFile> m_file;
    long m_written = 0, m_present = 0;
};

// The name of the file of the message with this message ID in a Maildir.
std::string MaildirName(std::string_view messageId);

}  // namespace mailexport
