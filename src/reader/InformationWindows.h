#pragma once
// Reading the information bulletins: syssel, "インフォメーションの選択", lists
// the bulletins of a log; sysshow, "インフォメーションの表示", shows one.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "reader/Information.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

class InformationListWindow : public context::AppWindow {
public:
    InformationListWindow(context::App& app, std::string logPath);

    ui::ListBox syslist{*this, "syslist"};
    ui::Button swsyssel{*this, "swsyssel", "指定(&S)"};
    ui::CancelButton swsyscan{*this, "swsyscan"};
    ui::HelpButton swsyshelp{*this, "swsyshelp"};

protected:
    void onLoad() override;

private:
    void show();

    std::string m_logPath;
    std::vector<InformationItem> m_items;
};

class InformationViewer : public context::AppWindow {
public:
    // The list outlives the viewer; `index` is the item shown first.
    InformationViewer(context::App& app, const std::vector<InformationItem>& items, int index);

    ui::Label mailtitle{*this, "mailtitle", "タイトル:"};
    ui::Label ttlcmnt{*this, "ttlcmnt"};
    ui::TextBox mailtxt{*this, "mailtxt"};
    ui::Button swmailback{*this, "swmailback", "前へ(&B)"};
    ui::Button swmailnext{*this, "swmailnext", "次へ(&N)"};
    ui::CancelButton swmailcan{*this, "swmailcan"};
    ui::HelpButton swmailhelp{*this, "swmailhelp"};

private:
    void showItem(int index);

    const std::vector<InformationItem>& m_items;
    int m_index = 0;
};

// MENUINFBRO: the information history, then the bulletins of the chosen log.
void ReadInformation(context::App& app);

}  // namespace reader
