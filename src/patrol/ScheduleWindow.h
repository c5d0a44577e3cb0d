#pragma once
// junkaisetting, "巡回設定": each registered forum's way of reading (one or
// two steps) and its patrol schedule. Leaving a forum (choosing another one,
// or 終了) stores what is shown in forum.dat, and for a monthly forum its days
// in forum.sch.
#include <optional>
#include <vector>

#include "context/AppWindow.h"
#include "patrol/Schedule.h"
#include "store/ForumRegistry.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace patrol {

class ScheduleWindow : public context::AppWindow {
public:
    ScheduleWindow(context::App& app, std::vector<store::ForumRecord> forums);

    ui::ComboBox cmbforum{*this, "cmbforum"};
    ui::Frame frmhoho{*this, "frmhoho", "巡回方法"};
    ui::OptionButton optall{*this, "optall", "全ての未読を読む(1ｽﾃｯﾌﾟｱｸｾｽ)", &frmhoho};
    ui::OptionButton optbase{*this, "optbase", "読むベースノートを毎回指定する(2ｽﾃｯﾌﾟｱｸｾｽ)", &frmhoho};
    ui::Frame frmsc{*this, "frmsc", "巡回スケジュール"};
    ui::OptionButton optnone{*this, "optnone", "巡回しない", &frmsc};
    ui::OptionButton optdaily{*this, "optdaily", "毎日", &frmsc};
    ui::OptionButton optweekly{*this, "optweekly", "毎週", &frmsc};
    ui::OptionButton optmonthly{*this, "optmonthly", "毎月", &frmsc};
    ui::ListBox lstsc{*this, "lstsc", true};
    ui::Label lblpastcap{*this, "lblpastcap", "最新巡回日"};
    ui::Label lblpastdate{*this, "lblpastdate"};
    ui::Label lblnextcap{*this, "lblnextcap", "次回巡回日"};
    ui::Label lblnextdate{*this, "lblnextdate"};
    ui::Button swok{*this, "swok", "終了(&E)"};
    ui::HelpButton swhelp{*this, "swhelp"};

    std::string commandLineNote() const override;

protected:
    void onLoad() override;

private:
    void chooseForum();
    void show(const store::ForumRecord& forum);
    void enableSchedule(bool on);
    void fillDays(bool monthly);
    // The schedule the controls show; none while no way of reading is chosen.
    Schedule shownSchedule() const;
    void showNextDate();
    // Stores the shown forum; false (with the message) when it has no next date.
    bool save();
    void finish();

    std::vector<store::ForumRecord> m_forums;
    int m_shown = -1;
};

// Opens junkaisetting; without a registered forum the forum registration window instead.
void OpenScheduleSettings(context::App& app);

}  // namespace patrol
