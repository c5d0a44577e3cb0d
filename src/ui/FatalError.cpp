#include "ui/FatalError.h"

namespace ui {

void ReportFatalError(Host& host, const common::FileError& error) {
    bool stop =
        host.message(std::string("致命的なエラーが発生し、現状では状況を分析できません。処理を中断してもいいですか?") +
                         "\r\n" + error.what(),
                     "TOVからの緊急通告", Icon::Stop, Buttons::YesNo) == Answer::Yes;
    if (!stop) {
        host.message("極めて厳しい状況です。一度処理を中断することをお勧めします。", "TOVからの推奨",
                     Icon::Exclamation);
        return;
    }
    host.message("トラブル報告として、サポート係まで報告することをお勧めします。", "TOVからの推奨", Icon::Exclamation);
    host.closeHelp();
    throw ProgramEnd{1};
}

bool ReportingFileErrors(Host& host, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const common::FileError& error) {
        ReportFatalError(host, error);
        return false;
    }
}

}  // namespace ui
