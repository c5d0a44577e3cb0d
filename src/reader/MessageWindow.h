#pragma once
// cmntshow and cmntnote, "発言の内容": one response of a log view, the moves
// to the neighbouring ones and the answers to it. cmntnote is the same window
// opened by the history windows.
//
// Keys in the text: n the next response, p the previous one, N the first
// response of the next base note that has any.
#include <cstddef>
#include <string>

#include "context/AppWindow.h"
#include "reader/Reading.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace reader {

class MessageWindow : public context::AppWindow {
public:
    enum class Kind { Show, Note };
    MessageWindow(context::App& app, Reading& reading, Kind kind);

    ui::Label ntsnmlbl{*this, "ntsnmlbl"};
    ui::Label titlelabel{*this, "titlelabel"};
    ui::Label lbltitl{*this, "lbltitl"};
    ui::Label lblresno{*this, "lblresno"};
    ui::TextBox cmntTxt{*this, "cmntTxt"};
    ui::Button swprecmnt{*this, "swprecmnt", "前へ(&B)"};
    ui::Button swaftercmnt{*this, "swaftercmnt", "後へ(&N)"};
    ui::Button swresmake{*this, "swresmake", "ﾚｽﾎﾟﾝｽ(&R)"};
    ui::Button swmailmake{*this, "swmailmake", "ﾒｰﾙ(&M)"};
    ui::Button swprofile{*this, "swprofile", "ﾌﾟﾛﾌｨｰﾙ(&P)"};
    ui::Button swdelt{*this, "swdelt", "削除(&D)"};
    ui::Button swend{*this, "swend", "終了(&E)"};
    ui::HelpButton swhelp{*this, "swhelp"};

    bool deletionMarked() const { return m_marked; }

protected:
    void onLoad() override;

private:
    const ViewResponse& response() const { return m_reading.view().responses.at(m_reading.response); }
    void show(std::size_t index);
    void step(int direction);
    void nextBaseNote();
    void onKey(int& key);
    void startEditor();
    void reply();

    Reading& m_reading;
    Kind m_kind;
    bool m_marked = false;
};

}  // namespace reader
