#pragma once
// basesel, "ベースノートの選択": the base notes of the current forum that have
// stored history (at least one past-log file). Confirming makes the chosen
// base note current with cancel flag 0.
#include <string>
#include <vector>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

class HistoryBaseNoteWindow : public settings::AppWindow {
public:
    HistoryBaseNoteWindow(settings::App& app, std::string forumId, std::string forumTitle);

    ui::Label NOTEFILE{*this, "NOTEFILE"};
    ui::ListBox NOTELIST{*this, "NOTELIST"};
    ui::Button SWNOTEOK{*this, "SWNOTEOK", "決定(&S)"};
    ui::CancelButton SWNOTECAN{*this, "SWNOTECAN"};
    ui::HelpButton SWNOTEHELP{*this, "SWNOTEHELP"};

    long long chosenBaseNote() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    void choose();

    std::string m_forumId;
    long long m_chosen = 0;
};

}  // namespace reader
