// A damaged information capture registered into the month's archive and read
// as the bulletin list: no crash, the archive ends with the capture's lines,
// and the flag says whether a bulletin was found.
#include <cstdlib>

#include "FuzzSandbox.h"
#include "common/Path.h"
#include "outbox/MailLog.h"
#include "reader/Information.h"
#include "settings/Settings.h"
#include "ui/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Sandbox& box = fuzz::Sandbox::Get();
    box.clearProgramDir();
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::Sandbox::writeFile(common::JoinPath(box.logDir, reader::kInformationCapture), bytes);
    ui::ScriptedHost host;
    context::App app(host, box.systemDir);
    box.prepare(app);
    // A small limit reaches the cut of long bulletins.
    app.settings.logmaxline = 200;
    for (int i = 0; i < 8; ++i) host.answer(i % 2 ? ui::Answer::No : ui::Answer::Yes);
    fuzz::Run([&] {
        const bool held = reader::RegisterInformation(app);
        const std::string archive =
            common::JoinPath(app.dataPath(reader::kInformationFolder), outbox::MonthLogName(app.clock.today()));
        if (common::ReadLines(archive) != fuzz::DecodedLines(bytes)) std::abort();
        const auto items = reader::ReadInformationList(app, archive);
        if (!items || held != !items->empty()) std::abort();
    });
    box.checkContained();
    return 0;
}
