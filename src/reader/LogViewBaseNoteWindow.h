#pragma once
// hypernotes, "ベースノートの選択": the base notes of a log view; the chosen
// one opens titlesel.
#include <string>

#include "reader/Reading.h"
#include "store/BaseNoteChooser.h"

namespace reader {

class LogViewBaseNoteWindow : public store::BaseNoteListWindow {
public:
    LogViewBaseNoteWindow(context::App& app, Reading& reading);

protected:
    void onLoad() override;
    void choose() override;

private:
    Reading& m_reading;
};

// A line of NOTELIST: "Note", the number in four characters, the title in
// twenty, the author, the response count in four and "件".
std::string BaseNoteLine(const ViewBaseNote& note);

}  // namespace reader
