#pragma once
// hidecntrolsetting, the communication settings window: the two access-point
// numbers the terminal dials and the line speed of the service's host entry.
// Register stores them in hideterm.ini and installs the patrol script variant
// of the first number's access kind as quilbay.scr in the terminal's script folder.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "terminal/AccessPoints.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace terminal {

class CommunicationSettingsWindow : public context::AppWindow {
public:
    // Not cancellable right after the host was registered and after an upgrade.
    CommunicationSettingsWindow(context::App& app, bool cancellable);

    std::string commandLineNote() const override;

    ui::Frame frmtelconnect{*this, "frmtelconnect", "接続方法"};
    ui::Frame frmfirst{*this, "frmfirst", "第１回"};
    ui::ComboBox cmbtelno1{*this, "cmbtelno1", true};
    ui::Label lblareacap1{*this, "lblareacap1", "地域"};
    ui::Label lblarea1{*this, "lblarea1"};
    ui::Label lblspeedcap1{*this, "lblspeedcap1", "速度"};
    ui::Label lblspeed1{*this, "lblspeed1"};
    ui::Label lbltelnocap1{*this, "lbltelnocap1", "電話番号"};
    ui::Label lbltelno1{*this, "lbltelno1"};
    ui::Frame frmsecond{*this, "frmsecond", "第２回"};
    ui::ComboBox cmbtelno2{*this, "cmbtelno2", true};
    ui::Label lblareacap2{*this, "lblareacap2", "地域"};
    ui::Label lblarea2{*this, "lblarea2"};
    ui::Label lblspeedcap2{*this, "lblspeedcap2", "速度"};
    ui::Label lblspeed2{*this, "lblspeed2"};
    ui::Label lbltelnocap2{*this, "lbltelnocap2", "電話番号"};
    ui::Label lbltelno2{*this, "lbltelno2"};
    ui::Frame frmbpsrate{*this, "frmbpsrate", "ﾎｽﾄﾓﾃﾞﾑ間ﾎﾞｰﾚｰﾄ"};
    ui::OptionButton opt300bps{*this, "opt300bps", "300", &frmbpsrate};
    ui::OptionButton opt1200bps{*this, "opt1200bps", "1200", &frmbpsrate};
    ui::OptionButton opt2400bps{*this, "opt2400bps", "2400", &frmbpsrate};
    ui::OptionButton opt9600bps{*this, "opt9600bps", "9600", &frmbpsrate};
    ui::OptionButton opt14400bps{*this, "opt14400bps", "14.4K", &frmbpsrate};
    ui::OptionButton opt19200bps{*this, "opt19200bps", "19.2K", &frmbpsrate};
    ui::OptionButton opt38400bps{*this, "opt38400bps", "38.4K", &frmbpsrate};
    ui::OptionButton opt57600bps{*this, "opt57600bps", "57.6K", &frmbpsrate};
    ui::Button swenvok{*this, "swenvok", "登録(&U)"};
    ui::CancelButton swenvcan{*this, "swenvcan"};
    ui::HelpButton swenvhelp{*this, "swenvhelp"};

protected:
    void onLoad() override;
    // Without a cancel button the close box registers, as 登録 does, so that the
    // host entry never stays without its patrol script; it closes either way.
    bool onQueryUnload() override;

private:
    // A chosen number with what the access list says of it.
    struct Choice {
        std::string number, area, speed;
        std::string shown;  // the text of its combo box
    };
    // The controls of one of the two numbers, laid out and filled alike.
    struct NumberPanel {
        ui::Frame& frame;
        ui::ComboBox& combo;
        ui::Label &areaCap, &area, &speedCap, &speed, &numberCap, &number;
        ui::Layout layout() const;
    };

    void load();
    const AccessPoint* lookUp(const std::string& text) const;
    Choice choiceOf(const std::string& number) const;
    void chooseFirst();
    void chooseSecond();
    // False, with the message, when the second number is of another access kind than the first.
    bool secondKindFits(const std::string& second) const;
    void show(const NumberPanel& panel, const Choice& choice);
    // True when hideterm.ini and quilbay.scr were written; otherwise says why.
    bool registerSettings();

    const NumberPanel m_firstPanel{frmfirst,     cmbtelno1, lblareacap1,  lblarea1,
                                   lblspeedcap1, lblspeed1, lbltelnocap1, lbltelno1};
    const NumberPanel m_secondPanel{frmsecond,    cmbtelno2, lblareacap2,  lblarea2,
                                    lblspeedcap2, lblspeed2, lbltelnocap2, lbltelno2};
    std::vector<AccessPoint> m_points;
    Choice m_first, m_second;
    std::string m_kind;  // access kind of the first number
    long long m_speed = 0;
    bool m_cancellable;
    bool m_showing = false;  // set while the window itself fills the combo boxes
};

void OpenCommunicationSettings(context::App& app, bool cancellable);

}  // namespace terminal
