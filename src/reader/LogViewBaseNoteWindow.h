#pragma once
// hypernotes, "ベースノートの選択": the base notes of a log view; the chosen
// one opens titlesel.
#include <string>

#include "reader/Reading.h"
#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

class LogViewBaseNoteWindow : public settings::AppWindow {
public:
    LogViewBaseNoteWindow(settings::App& app, Reading& reading);

    ui::Label NOTEFILE{*this, "NOTEFILE"};
    ui::ListBox NOTELIST{*this, "NOTELIST"};
    ui::Button SWNOTEOK{*this, "SWNOTEOK", "決定(&S)"};
    ui::CancelButton SWNOTECAN{*this, "SWNOTECAN"};
    ui::HelpButton SWNOTEHELP{*this, "SWNOTEHELP"};

protected:
    void onLoad() override;

private:
    void choose();

    Reading& m_reading;
};

// A line of NOTELIST: "Note", the number in four characters, the title in
// twenty, the author, the response count in four and "件".
std::string BaseNoteLine(const ViewBaseNote& note);

}  // namespace reader
