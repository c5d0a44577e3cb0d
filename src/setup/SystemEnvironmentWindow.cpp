/*
 * Lets the user pick the display font, its size and the window placement, with a sample text that
 * follows the choice. The constructor wires the handlers and the layout; onLoad then fills the
 * controls from the application's settings. Changes in the two lists touch only the sample, and
 * the settings are written in the handler of swok alone.
 */
#include "setup/SystemEnvironmentWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/Text.h"
#include "context/SettingsFile.h"
#include "settings/Settings.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace setup {

namespace {

constexpr const char* kSample = "123456abcdefABCDEFあいうえおアイウエオ甲乙丙";
constexpr const char* kWideSample = "123456abcdefABCDEFａｂｃｄｅｆＡＢＣＤＥＦあいうえおアイウエオ甲乙丙";

// Gives the 29 even sizes from 8 to 64 as text, so a size sits at index (size - 8) / 2: 12 is at
// index 2.
std::vector<std::string> FontSizes() {
    std::vector<std::string> sizes;
    for (int size = 8; size <= 64; size += 2) sizes.push_back(std::to_string(size));
    return sizes;
}

// Text that does not begin with a number gives 0.
double PointSize(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// "system" names the system's own font.
std::string Family(const std::string& fontType) { return common::SameText(fontType, "system") ? "" : fontType; }

}  // namespace

SystemEnvironmentWindow::SystemEnvironmentWindow(context::App& app)
    : context::AppWindow(app, "systemenvironment", "システム動作環境") {
    setHelpTopic(3003);
    cmbfontsize.setItems(FontSizes());
    cmbfonttype.setSizeHint(32);
    cmbfontsize.setSizeHint(8);
    txtsample.setSizeHint(44, 2);
    txtsample.setMultiLine(true);
    txtsample.setReadOnly(true);

    cmbfonttype.onClick = [this] { showSample(kWideSample); };
    cmbfontsize.onClick = [this] { showSample(kSample); };
    swok.setDefault(true);
    // The settings are changed before SaveSettings is called, since that call receives only the
    // application and no separate values.
    swok.onClick = [this] {
        settings::Settings& s = m_app.settings;
        s.fonttype = cmbfonttype.text();
        s.fontsize = PointSize(cmbfontsize.text());
        s.centerscreen = optmiddlewindows.value();
        context::SaveSettings(m_app);
        markConfirmed();
        close();
    };

    setLayout(ui::Column({
        ui::Framed(frmfont, ui::Column({ui::Row({ui::Column({lblfonttype, cmbfonttype}),
                                                 ui::Column({lblfontsize, cmbfontsize}), ui::Stretch()}),
                                        lblsample, txtsample})),
        ui::Framed(frmwindows, ui::Column({optpastwindows, optmiddlewindows})),
        ui::ButtonRow({swok, swcan, swhelp}),
    }));
}

void SystemEnvironmentWindow::onLoad() {
    const settings::Settings& s = m_app.settings;
    std::vector<std::string> fonts = m_app.host.fonts();
    // A stored name the screen does not offer ("system") stays choosable, so that confirming keeps it.
    if (!s.fonttype.empty() && std::find(fonts.begin(), fonts.end(), s.fonttype) == fonts.end())
        fonts.insert(fonts.begin(), s.fonttype);
    cmbfonttype.setItems(std::move(fonts));
    cmbfonttype.setText(s.fonttype);
    // Index 0 is the fallback: a stored size that is not in the list, such as 9, selects the entry
    // "8".
    int size = 0;
    for (int i = 0; i < cmbfontsize.count(); ++i) {
        // Comparing doubles exactly works here because the listed sizes are whole numbers, which a
        // double holds without rounding.
        if (PointSize(cmbfontsize.items()[i]) == s.fontsize) size = i;
    }
    cmbfontsize.setListIndex(size);
    // The sample takes the stored size itself, not the list entry chosen above.
    txtsample.setFont(Family(s.fonttype), s.fontsize);
    txtsample.setText(kSample);
    (s.centerscreen ? optmiddlewindows : optpastwindows).setValue(true);
}

void SystemEnvironmentWindow::showSample(const char* text) {
    // With no list entry selected there is no text to convert, so the sample keeps its present
    // size and only the family changes.
    const double size = cmbfontsize.listIndex() >= 0 ? PointSize(cmbfontsize.text()) : txtsample.fontSize();
    txtsample.setFont(Family(cmbfonttype.text()), size);
    txtsample.setText(text);
}

}  // namespace setup
