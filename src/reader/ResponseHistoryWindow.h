#pragma once
// responsesel, "レスポンスの選択（履歴照会）": the responses of a base note in
// one of its past-log files, with 前月/翌月 moving to the neighbouring months.
#include <memory>

#include "reader/LogView.h"
#include "reader/PastLogMonths.h"
#include "reader/ResponseListWindow.h"

namespace reader {

class ResponseHistoryWindow : public ResponseListWindow {
public:
    // `view` is built from the current month's file; a month move rebuilds it
    // there. It is null when a rebuild did not finish and the window closed.
    ResponseHistoryWindow(context::App& app, Reading& reading, std::unique_ptr<LogView>& view, long long baseNote,
                          MonthNavigation months);

protected:
    void setMoves() override;

private:
    void move(bool (MonthNavigation::*step)());

    std::unique_ptr<LogView>& m_view;
    long long m_baseNote;
    MonthNavigation m_months;
};

// The index of the base note with the number in the view, 0 when it is not there.
std::size_t BaseNoteIndex(const LogView& view, long long number);

}  // namespace reader
