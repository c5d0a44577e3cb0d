#pragma once
// frmlibsel, "ライブラリーの指定": a library with its information, for which a
// listing is asked next. Confirmed with the chosen library.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace library {

class LibraryChoiceWindow : public context::AppWindow {
public:
    explicit LibraryChoiceWindow(context::App& app);

    ui::ComboBox cmblib{*this, "cmblib"};
    ui::TextBox txtlib{*this, "txtlib"};
    ui::Button swok{*this, "swok", "決定(&S)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

    const std::string& chosen() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    void showInformation();
    void choose();

    std::string m_chosen;
};

}  // namespace library
