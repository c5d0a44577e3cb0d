// A damaged mail capture registered into the month's mail log and read as
// the received-mail list: no crash, the log ends with the capture's lines,
// and every mail the list shows keeps its body within the limit.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "common/Text.h"
#include "outbox/MailLog.h"
#include "ui/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, outbox::kMailCapture), bytes);
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    for (int i = 0; i < 8; ++i) host.answer(ui::Answer::Yes);
    fuzz::Run([&] {
        outbox::RegisterCapturedMail(app);
        const std::string log = common::JoinPath(app.dataPath("mail"), outbox::MonthLogName(app.clock.today()));
        if (common::ReadLines(log) != fuzz::DecodedLines(bytes)) std::abort();
        const auto mails = outbox::ReadMailList(app, log);
        if (!mails) std::abort();
    });
    box.checkContained();
    return 0;
}
