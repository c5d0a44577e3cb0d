/*
 * Searches a mail log on top of the mail parser: ScanMailLog parses the log into mails, loads its
 * raw bytes as well, and runs the matcher over just the byte spans the parser gave for subject and
 * body lines. The mail offset reported with a hit is the key by which MailLogText finds that mail
 * again, parsing the log anew.
 */
#include "search/MailLogScan.h"

#include <fstream>

#include "common/Cp932.h"
#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/MailLogReader.h"

namespace search {

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream in(common::FsPath(path), std::ios::binary | std::ios::ate);
    std::string bytes;
    if (in) bytes.resize(static_cast<std::size_t>(in.tellg()));
    if (in) in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw common::FileError(common::FileError::Kind::Other, path, "cannot read");
    return bytes;
}

MessageInfo InfoOf(const outbox::LoggedMail& mail) {
    MessageInfo info;
    info.authorId = mail.senderId;
    info.handle = mail.handle;
    info.date = common::Trim(mail.date).substr(0, 8);  // mm/dd/yy
    info.title = common::Trim(mail.subject);
    return info;
}

}  // namespace

void ScanMailLog(const std::string& path, Matcher& matcher, const std::function<bool(const LineHit&)>& onHit) {
    const std::vector<outbox::LoggedMail> mails = outbox::ReadMailLog(path);
    const std::string bytes = FileBytes(path);
    // Has to come before the first search, which would otherwise look for the text's last byte; a
    // matcher that has already learnt from a non-empty sample keeps its choice.
    matcher.learn(bytes);
    LineHit hit;
    for (const outbox::LoggedMail& mail : mails) {
        // Lives for one turn of the loop, so a callback that wants the message after it returns
        // must copy it.
        const MessageInfo info = InfoOf(mail);
        hit.message = &info;
        hit.messageOffset = mail.offset;
        // Returns false only when onHit does, which ends the whole scan; a span without a hit
        // returns true.
        const auto search = [&](const common::LineSpan& span) {
            if (span.offset + span.length > bytes.size()) return true;  // the log changed since it was read
            const std::string_view line(bytes.data() + span.offset, span.length);
            if (matcher.nextHitLine(line, 0) == std::string_view::npos) return true;
            hit.lineOffset = span.offset;
            hit.line.clear();
            common::AppendDecodedCp932(hit.line, line);
            return onHit(hit);
        };
        // header and headerSpans run in parallel: the parsed line decides, the raw bytes at the
        // same index are searched.
        for (std::size_t i = 0; i < mail.header.size(); ++i)
            if (common::StartsWith(mail.header[i], "Subject:") && !search(mail.headerSpans[i])) return;
        for (const common::LineSpan& span : mail.bodySpans)
            if (!search(span)) return;
    }
}

std::string MailLogText(const std::string& path, std::uint64_t offset) {
    for (const outbox::LoggedMail& mail : outbox::ReadMailLog(path))
        if (mail.offset == offset) return outbox::MailText(mail);
    return {};
}

}  // namespace search
