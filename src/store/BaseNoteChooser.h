#pragma once
// The lists of a forum's base notes, "ベースノートの選択", and baseselmk among
// them: it picks the base note of the current forum that a response answers,
// then opens the response composition for it.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

// The forum "title(ID)" over the list of its base notes; 決定 and a double click choose.
class BaseNoteListWindow : public context::AppWindow {
public:
    ui::Label NOTEFILE{*this, "NOTEFILE"};
    ui::ListBox NOTELIST{*this, "NOTELIST"};
    ui::Button SWNOTEOK{*this, "SWNOTEOK", "決定(&S)"};
    ui::CancelButton SWNOTECAN{*this, "SWNOTECAN"};
    ui::HelpButton SWNOTEHELP{*this, "SWNOTEHELP"};

protected:
    BaseNoteListWindow(context::App& app, std::string name, std::string forumId, std::string forumTitle);
    virtual void choose() = 0;

    std::string m_forumId, m_forumTitle;
};

class BaseNoteChooser : public BaseNoteListWindow {
public:
    BaseNoteChooser(context::App& app, std::string forumId, std::string forumTitle);

protected:
    void onLoad() override;
    void choose() override;

private:
    std::vector<long long> m_numbers;
    std::vector<std::string> m_titles;
};

// A line of NOTELIST: "Note", the number right-aligned in four characters,
// the title padded or cut to 20 characters, the creator, a blank and whether
// the note may be answered.
std::string BaseNoteLine(long long number, const std::string& title, const std::string& creator,
                         const std::string& flag);

}  // namespace store
