#pragma once
// Queued posts and mails, a mail log and a user-ID table in the sample
// installation, for the windows of the outbox to show. Writing again gives
// the same files.
#include <vector>

#include "context/App.h"
#include "outbox/MailLog.h"

namespace gallery {

void WriteSampleOutbox(context::App& app);
// The mails of the sample mail log, for the viewer.
const std::vector<outbox::ReceivedMail>& SampleMails();

}  // namespace gallery
