#pragma once
// basenoset, "ベースノート番号の指定": the number of a base note of the
// current forum, typed with the note's title shown as it is typed.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace store {

class BaseNoteNumberWindow : public context::AppWindow {
public:
    BaseNoteNumberWindow(context::App& app, std::string forumId);

    ui::Label lblforum{*this, "lblforum"};
    ui::Label lblbasecap{*this, "lblbasecap", "ﾍﾞｰｽﾉｰﾄ番号"};
    ui::TextBox txtbaseno{*this, "txtbaseno"};
    ui::Label lblbasename{*this, "lblbasename"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton Command2{*this, "Command2"};

    // The number confirmed.
    long long number() const { return m_number; }

protected:
    void onLoad() override;

private:
    void showBaseNote();
    void confirm();

    std::string m_forumId;
    long long m_number = 0;
};

}  // namespace store
