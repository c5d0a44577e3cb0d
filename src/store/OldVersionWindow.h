#pragma once
// oldversion, "旧バージョンからログを移行": the forums whose store folders still
// hold monthly logs of release 0.8x (#YY-MM.log); 変換 registers every such
// log of the chosen forums as a log file and removes it once it is in the store.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "store/ForumRegistry.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

class OldVersionWindow : public context::AppWindow {
public:
    explicit OldVersionWindow(context::App& app);

    ui::ListBox frmlist{*this, "frmlist", true};
    ui::Button swok{*this, "swok", "変換(&X)"};
    ui::CancelButton swcan{*this, "swcan"};
    ui::HelpButton swhelp{*this, "swhelp"};

protected:
    void onLoad() override;

private:
    void convert();

    std::vector<std::string> m_folders;  // the store folder of each entry
};

}  // namespace store
