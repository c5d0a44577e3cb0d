#pragma once
// titlesel, "レスポンスの選択": the base note's text and its responses in a
// grid, with the speaker filter and the moves to the neighbouring base notes.
#include <cstddef>
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "reader/MessageWindow.h"
#include "reader/Reading.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

class ResponseListWindow : public context::AppWindow {
public:
    ResponseListWindow(context::App& app, Reading& reading);

    ui::Label frmnmlbl{*this, "frmnmlbl"};
    ui::Label bsntnm{*this, "bsntnm"};
    ui::Label basettl{*this, "basettl", "ベースノート内容"};
    ui::TextBox baseTxt{*this, "baseTxt"};
    ui::Label selectidcap{*this, "selectidcap"};
    ui::Grid grdtitle{*this, "grdtitle"};
    ui::Button swbacknote{*this, "swbacknote", "前のノート(&B)"};
    ui::Button swnextnote{*this, "swnextnote", "次のノート(&N)"};
    ui::Button SWOK{*this, "SWOK", "決定(&S)"};
    ui::Button SWCAN{*this, "SWCAN", "取消(&C)"};
    ui::HelpButton SWHELP{*this, "SWHELP"};
    ui::Button SWNAMESEL{*this, "SWNAMESEL", "発言者特定(&W)"};

protected:
    // What a window built on this one has of its own.
    struct Form {
        std::string name, caption;
        int helpTopic;
        MessageWindow::Kind message;
    };
    ResponseListWindow(context::App& app, Reading& reading, const Form& form);

    // Shows the base note at the index of the view, clearing the filter.
    void showBaseNote(std::size_t index);
    // Enables the navigation buttons for the base note shown.
    virtual void setMoves();

    Reading& m_reading;

private:
    void fill();
    void toggleFilter();
    void open();

    MessageWindow::Kind m_message;
    std::vector<std::size_t> m_rows;  // the response of each grid row
};

}  // namespace reader
