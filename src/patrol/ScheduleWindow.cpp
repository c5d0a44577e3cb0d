/*
 * Lets the user edit the patrol schedule of one forum at a time and stores it on leaving that
 * forum. m_shown is the index of the forum in the controls, -1 before the first. chooseForum saves
 * the old forum before show fills the controls from the new one, and shownSchedule reads them back
 * for both the date preview and save. The controls therefore hold the only copy of an unsaved
 * change.
 */
#include "patrol/ScheduleWindow.h"

#include "patrol/PatrolDates.h"
#include "patrol/RegisteredForums.h"
#include "patrol/Schedule.h"
#include "store/StoreFileNames.h"
#include "ui/FatalError.h"

namespace patrol {

namespace {

const char* const kWeekdays[] = {"毎週日曜日", "毎週月曜日", "毎週火曜日", "毎週水曜日",
                                 "毎週木曜日", "毎週金曜日", "毎週土曜日"};
const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// "毎月１日" to "毎月３１日", in full-width digits.
std::string MonthDayItem(int day) {
    // Each full-width digit takes several bytes, so the digits are strings picked from a table.
    // Day 15 takes "１" and "５"; a day below 10 gets no leading digit.
    return std::string("毎月") + (day >= 10 ? kDigits[day / 10] : "") + kDigits[day % 10] + "日";
}

}  // namespace

ScheduleWindow::ScheduleWindow(context::App& app, std::vector<store::ForumRecord> forums)
    : AppWindow(app, "junkaisetting", "巡回設定"), m_forums(std::move(forums)) {
    setHelpTopic(3019);
    cmbforum.setSizeHint(40);
    lstsc.setSizeHint(16, 8);
    lblpastdate.setSizeHint(12);
    lblnextdate.setSizeHint(12);
    cmbforum.onClick = [this] { chooseForum(); };
    optall.onClick = [this] { enableSchedule(true); };
    optbase.onClick = [this] { enableSchedule(true); };
    // Neither choice uses days, so the list is only disabled. Its rows and selections stay, and
    // shownSchedule ignores them.
    const auto withoutDays = [this] {
        lstsc.setEnabled(false);
        showNextDate();
    };
    optnone.onClick = withoutDays;
    optdaily.onClick = withoutDays;
    optweekly.onClick = [this] { fillDays(false); };
    optmonthly.onClick = [this] { fillDays(true); };
    lstsc.onClick = [this] { showNextDate(); };
    swok.onClick = [this] { finish(); };
    setLayout(ui::Column(
        {cmbforum, ui::Framed(frmhoho, ui::Column({optall, optbase})),
         ui::Framed(frmsc, ui::Row({ui::Column({optnone, optdaily, optweekly, optmonthly, ui::Stretch()}), lstsc})),
         ui::Form({{lblpastcap, lblpastdate}, {lblnextcap, lblnextdate}}), ui::ButtonRow({swok, swhelp})}));
}

std::string ScheduleWindow::commandLineNote() const {
    return "フォーラムの巡回の予定はそのままです(quillbay schedule で一覧)。コマンドラインでは quillbay schedule set FORUM-ID none|daily|weekly DAYS|monthly DAYS [--two-step] で決めます。";
}

void ScheduleWindow::onLoad() {
    std::vector<std::string> items;
    // Items are in the order of m_forums, so a list index is also an index into it.
    for (const store::ForumRecord& forum : m_forums) items.push_back("(" + forum.id + ")" + forum.title);
    cmbforum.setItems(std::move(items));
    cmbforum.setListIndex(0);
}

void ScheduleWindow::chooseForum() {
    const int chosen = cmbforum.listIndex();
    // Choosing the forum already shown must not save or reload it. The same test covers the index
    // being put back after a failed save.
    if (chosen < 0 || chosen == m_shown) return;
    if (m_shown >= 0 && !save()) {
        cmbforum.setListIndex(m_shown);  // stays on the forum that could not be stored
        return;
    }
    m_shown = chosen;
    show(m_forums[chosen]);
}

void ScheduleWindow::show(const store::ForumRecord& forum) {
    const Schedule schedule = ScheduleOfForum(m_app, forum);
    const bool patrolled = schedule.kind != ScheduleKind::None;
    // Both are cleared first, so a forum that is not patrolled has no way of reading chosen.
    // shownSchedule takes that as no schedule.
    optall.setValue(false);
    optbase.setValue(false);
    if (patrolled) (schedule.twoStep ? optbase : optall).setValue(true);
    // Indexed by the value of ScheduleKind, so the two orders must match.
    ui::OptionButton* const kinds[] = {&optnone, &optdaily, &optweekly, &optmonthly};
    kinds[static_cast<int>(schedule.kind)]->setValue(true);
    // This has to come after the option buttons are set, since it reads them, and before the
    // selections, since it replaces the rows.
    fillDays(schedule.kind == ScheduleKind::Monthly);
    for (int i = 0; i < lstsc.count(); ++i) {
        // Row i is weekday i or day i + 1: weekday bits 18 select rows 1 and 4, and the 15th of
        // the month is row 14. Seven rows or 31 keep the index inside days.
        const bool on = schedule.kind == ScheduleKind::Monthly ? schedule.days[i] : (schedule.weekdays >> i) & 1;
        lstsc.setSelected(i, on);
    }
    enableSchedule(patrolled);
    lblpastdate.setCaption(forum.lastPatrol);
    showNextDate();
}

void ScheduleWindow::enableSchedule(bool on) {
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&frmsc, &optnone, &optdaily, &optweekly, &optmonthly})
        control->setEnabled(on);
    // The days are open only for the two kinds that use them, even when the rest of the frame is
    // enabled.
    lstsc.setEnabled(on && (optweekly.value() || optmonthly.value()));
}

void ScheduleWindow::fillDays(bool monthly) {
    std::vector<std::string> items;
    if (monthly) {
        for (int day = 1; day <= 31; ++day) items.push_back(MonthDayItem(day));
    } else {
        items.assign(std::begin(kWeekdays), std::end(kWeekdays));
    }
    lstsc.setItems(std::move(items));
    // show also calls this for daily and unpatrolled forums, which get the weekday rows but a
    // disabled list.
    lstsc.setEnabled(optweekly.value() || optmonthly.value());
    showNextDate();
}

Schedule ScheduleWindow::shownSchedule() const {
    Schedule schedule;
    // Without a way of reading, the kind buttons do not count, whichever of them is set.
    if (!(optall.value() || optbase.value()) || optnone.value()) return schedule;
    schedule.twoStep = optbase.value();
    schedule.kind = optdaily.value()    ? ScheduleKind::Daily
                    : optweekly.value() ? ScheduleKind::Weekly
                                        : ScheduleKind::Monthly;
    // For a daily schedule neither test below applies, so rows left selected from an earlier
    // choice have no effect.
    for (int i = 0; i < lstsc.count(); ++i) {
        if (!lstsc.selected(i)) continue;
        if (schedule.kind == ScheduleKind::Weekly) schedule.weekdays |= 1 << i;
        if (schedule.kind == ScheduleKind::Monthly) schedule.days[i] = true;
    }
    return schedule;
}

void ScheduleWindow::showNextDate() {
    // Worked out from the controls, so the date follows each click before anything is stored. It
    // is blank when no day qualifies, as with weekly and no weekday selected.
    const std::optional<common::Date> next = FirstPatrolDay(shownSchedule(), m_app.clock.today());
    lblnextdate.setCaption(next ? common::DateText(*next) : "");
}

bool ScheduleWindow::save() {
    try {
        // A refusal and a file error both end in false after the user has been told. chooseForum
        // then stays on this forum, and finish leaves the window open.
        if (StoreSchedule(m_app, m_forums[m_shown], shownSchedule())) return true;
        m_app.host.message("次回巡回日が算出出来ないので、このデータで登録を行う事ができません。", "TOVからの泣き言",
                           ui::Icon::Information);
    } catch (const common::FileError& error) {
        ui::ReportFatalError(m_app.host, error);
    }
    return false;
}

void ScheduleWindow::finish() {
    // With no forum shown there is nothing to store, and save would index m_forums with -1.
    if (m_shown < 0 || save()) close();
}

void OpenScheduleSettings(context::App& app) {
    const ui::Message noFile{"フォーラム登録が完了していません。フォーラム登録画面に移らせていただきます。",
                             "TOVのお節介", ui::Icon::Information};
    const ui::Message noForum{"登録フォーラム情報が０件です。お節介にもフォーラム登録画面に移らせていただきます。",
                              "TOVからの文句", ui::Icon::Exclamation};
    OpenWithForums<ScheduleWindow>(app, noFile, noForum);
}

}  // namespace patrol
