#pragma once
// The count of what waits in the outbox: posts in comment.dat still in the
// state "noup" and mails in email.dat still "nosend" (either letter case).
#include <string>

#include "context/App.h"

namespace outbox {

struct UnsentCount {
    int notes = 0;
    int mails = 0;
    bool operator==(const UnsentCount&) const = default;
};

UnsentCount CountUnsent(const context::App& app);
// The main window's line: "未送信数　3 発言 / 0 電子メール", or "未送信数　なし".
std::string UnsentCountText(const UnsentCount& count);

}  // namespace outbox
