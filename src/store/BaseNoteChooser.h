#pragma once
// baseselmk, "ベースノートの選択": picks the base note of the current forum
// that a response answers, then opens the response composition for it.
#include <string>
#include <vector>

#include "settings/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

class BaseNoteChooser : public settings::AppWindow {
public:
    BaseNoteChooser(settings::App& app, std::string forumId, std::string forumTitle);

    ui::Label NOTEFILE{*this, "NOTEFILE"};
    ui::ListBox NOTELIST{*this, "NOTELIST"};
    ui::Button SWNOTEOK{*this, "SWNOTEOK", "決定(&S)"};
    ui::CancelButton SWNOTECAN{*this, "SWNOTECAN"};
    ui::HelpButton SWNOTEHELP{*this, "SWNOTEHELP"};

protected:
    void onLoad() override;

private:
    void choose();

    std::string m_forumId, m_forumTitle;
    std::vector<long long> m_numbers;
    std::vector<std::string> m_titles;
};

// A line of NOTELIST: "Note", the number right-aligned in four characters,
// the title padded or cut to 20 characters, the creator, a blank and whether
// the note may be answered.
std::string BaseNoteLine(long long number, const std::string& title, const std::string& creator,
                         const std::string& flag);

}  // namespace store
