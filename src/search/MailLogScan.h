#pragma once
// The search of a mail log, on the mails the mail log reader finds: a hit is
// a line of a mail's body or its subject line. The listing's own lines (the
// commands, the prompts, the mail numbers, the service's replies) and the
// other header lines are never hits.
#include <cstdint>
#include <functional>
#include <string>

#include "search/FileScan.h"
#include "search/Matcher.h"

namespace search {

// Every such line of the log that holds the text, in log order, with its
// mail; returning false stops. A log that cannot be read throws common::FileError.
void ScanMailLog(const std::string& path, Matcher& matcher, const std::function<bool(const LineHit&)>& onHit);

// The mail that begins at `offset`, as the mail window shows it; "" when none begins there.
std::string MailLogText(const std::string& path, std::uint64_t offset);

}  // namespace search
