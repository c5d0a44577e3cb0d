#pragma once
// basesel, "ベースノートの選択": the base notes of the current forum that have
// stored history (at least one past-log file). Confirming makes the chosen
// base note current.
#include <string>

#include "store/BaseNoteChooser.h"

namespace reader {

class HistoryBaseNoteWindow : public store::BaseNoteListWindow {
public:
    HistoryBaseNoteWindow(context::App& app, std::string forumId, std::string forumTitle);

    long long chosenBaseNote() const { return m_chosen; }

protected:
    void onLoad() override;
    void choose() override;

private:
    long long m_chosen = 0;
};

}  // namespace reader
