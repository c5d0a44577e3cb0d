#pragma once
// junkaiset, "巡回ベースノートの指定": the second step of a two-step patrol. For
// each forum of tovinit.txt whose index came home, the member selects the base
// notes to read; L.jnk keeps the chosen numbers and L.tst the chosen index
// lines (program directory), so the choice is there again next time.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class BaseNoteSelectionWindow : public context::AppWindow {
public:
    explicit BaseNoteSelectionWindow(context::App& app);

    ui::ComboBox cmbforum{*this, "cmbforum"};
    ui::ListBox lstbase{*this, "lstbase", true};
    ui::Button swaccess{*this, "swaccess", "ASCII netに接続(&A)"};
    ui::Button swbaseset{*this, "swbaseset", "ﾍﾞｰｽﾉｰﾄNo.指定(&B)"};
    ui::Button swcan{*this, "swcan", "取消(&C)"};
    ui::HelpButton swhelp{*this, "swhelp"};

    // True when 接続 wrote tovforum.txt and the patrol is to start.
    bool accessed() const { return m_accessed; }

protected:
    void onLoad() override;

private:
    struct Forum {
        std::string id;
        std::string logName;
    };
    void chooseForum();
    void show(const Forum& forum);
    void saveShown(bool withLines);
    void chooseNumber();
    int lineOf(long long number) const;  // the listed line of a base note, -1 when none
    void access();

    std::vector<Forum> m_forums;
    int m_shown = -1;
    bool m_accessed = false;
};

// The base-note selection, then, when it started the patrol, the progress
// window; true when the patrol ran.
bool ChooseBaseNotes(context::App& app);

}  // namespace patrol
