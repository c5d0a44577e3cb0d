#pragma once
// profileshow, "プロフィールの参照": a member's fetched profile, and the
// request that the next patrol fetch it.
#include <string>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace profile {

class ProfileViewer : public context::AppWindow {
public:
    ProfileViewer(context::App& app, std::string userId, std::string handle);

    ui::Label lblnetid{*this, "lblnetid"};
    ui::Label lblhndl{*this, "lblhndl"};
    ui::Label lblpastprof{*this, "lblpastprof"};
    ui::TextBox txtprofile{*this, "txtprofile"};
    ui::Button swget{*this, "swget", "取得(&G)"};
    ui::Button swend{*this, "swend", "終了(&E)"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void request();

    std::string m_userId, m_handle;
};

// Opens the viewer for the user (the profile opener of the application).
void ShowProfile(context::App& app, const std::string& userId, const std::string& handle);

}  // namespace profile
