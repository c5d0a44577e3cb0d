/*
 * Writes finished message text to disk, as one mbox or as a Maildir with a file per message. Both
 * write under another name first and rename at the end, so the final name never stands for
 * half-written text. An mbox needs commit() after the last message, or its destructor drops the
 * new file; a Maildir message needs begin() to return true before write() and end().
 */
#include "mailexport/Mailboxes.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "common/Path.h"
#include "common/TextFile.h"

namespace mailexport {

namespace {

constexpr std::size_t kWriteSize = std::size_t{256} << 10;

// The folder's file names up to the ":" of their flags.
void AddNames(std::unordered_set<std::string>& names, const std::string& folder) {
    for (const std::string& name : common::FileNamesMatching(folder, "*")) names.insert(name.substr(0, name.find(':')));
}

}  // namespace

ByteFile::ByteFile(std::string path)
    : m_path(std::move(path)), m_out(common::FsPath(m_path), std::ios::binary | std::ios::trunc) {
    if (!m_out) fail("cannot create it");
}

void ByteFile::write(std::string_view bytes) {
    // fail() reports errno, so a code left by an earlier call must not be there.
    errno = 0;
    m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!m_out) fail("write error");
}

void ByteFile::close() {
    errno = 0;
    m_out.flush();
    const bool written = static_cast<bool>(m_out);
    m_out.close();
    if (!written || !m_out) fail("write error on close");
}

void ByteFile::fail(const std::string& what) const {
    const int code = errno;
    throw common::FileError(common::FileError::Kind::Other, m_path,
                            code == 0 ? what : what + ": " + std::generic_category().message(code));
}

MboxWriter::MboxWriter(std::string path) : m_path(std::move(path)), m_companion(m_path + ".new"), m_out(m_companion) {}

MboxWriter::~MboxWriter() {
    if (m_committed) return;
    std::error_code ec;
    std::filesystem::remove(common::FsPath(m_companion), ec);
}

void MboxWriter::appendStart(std::string& out, const MailMessage& message) const {
    out += MboxFromLine(message);
    out += '\n';
}

void MboxWriter::write(std::string_view text) {
    // At the limit the buffer goes out first to keep the order: 200 KiB held and 56 KiB more reach
    // 256 KiB, and both are written.
    if (m_buffer.size() + text.size() < kWriteSize) {
        m_buffer += text;
        return;
    }
    // A long text goes out as it is, without a copy in the buffer.
    m_out.write(m_buffer);
    m_buffer.clear();
    m_out.write(text);
}

void MboxWriter::commit() {
    m_out.write(m_buffer);
    m_buffer.clear();
    m_out.close();
    // Synced before the rename, so that a crash does not leave FILE naming data not yet on disk.
    // m_committed comes last: if a step throws, the destructor still removes the companion.
    common::SyncFile(m_companion);
    common::ReplaceFile(m_companion, m_path);
    m_committed = true;
}

MaildirWriter::MaildirWriter(std::string folder) : m_folder(std::move(folder)) {
    common::CreateFolder(m_folder);
    for (const char* sub : {"tmp", "new", "cur"}) common::CreateFolder(common::JoinPath(m_folder, sub));
    // Names in tmp/ are not gathered: a file left there is unfinished, and begin() truncates it
    // when the same message comes.
    AddNames(m_names, common::JoinPath(m_folder, "new"));
    AddNames(m_names, common::JoinPath(m_folder, "cur"));
}

bool MaildirWriter::begin(std::string_view messageId) {
    m_name = MaildirName(messageId);
    if (!m_names.insert(m_name).second) {
        ++m_present;
        return false;
    }
    m_temporary = common::JoinPath(common::JoinPath(m_folder, "tmp"), m_name);
    m_file.emplace(m_temporary);
    return true;
}

void MaildirWriter::write(std::string_view text) {
    try {
        m_file->write(text);
    } catch (const common::FileError&) {
        dropTemporary();
        throw;
    }
}

void MaildirWriter::end() {
    try {
        m_file->close();
        m_file.reset();
        common::ReplaceFile(m_temporary, common::JoinPath(common::JoinPath(m_folder, "new"), m_name));
    } catch (const common::FileError&) {
        dropTemporary();
        throw;
    }
    ++m_written;
}

// A message that could not be written whole leaves nothing in tmp/.
void MaildirWriter::dropTemporary() {
    // Closed first, since some systems do not remove an open file.
    m_file.reset();
    std::error_code ec;
    std::filesystem::remove(common::FsPath(m_temporary), ec);
}

// The hash leaves hex digits only, so no "/" or ":" of an ID reaches the file name, which AddNames
// cuts at ":".
std::string MaildirName(std::string_view messageId) { return HashText(messageId) + ".quillbay"; }

}  // namespace mailexport
