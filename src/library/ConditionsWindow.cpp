#include "library/ConditionsWindow.h"

#include "common/Clock.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "library/LibrarySteps.h"
#include "library/LibraryStore.h"
#include "ui/FatalError.h"
#include "ui/Host.h"

namespace library {

namespace {

void Tell(context::App& app, const char* text, const char* title = "TOVの指摘") {
    app.host.message(text, title, ui::Icon::Exclamation);
}

// The 追加 and 削除 buttons of a list of search words.
void WireWordList(context::App& app, ui::TextBox& box, ui::ListBox& list, ui::Button& add, ui::Button& remove,
                  const char* nothingToRemove) {
    add.onClick = [&app, &box, &list] {
        if (box.text().empty()) return Tell(app, "検索文がありません。", "TOVの苦情");
        if (!FitsInstructionField(box.text()))
            return Tell(app, "ダブルクォーテーション(\")を含む検索文は指示ファイルに書けないので、追加できません。",
                        "TOVの苦情");
        list.addItem(box.text());
        box.setText("");
    };
    remove.onClick = [&app, &list, nothingToRemove] {
        if (list.listIndex() < 0) return Tell(app, nothingToRemove, "TOVからの文句");
        list.removeItem(list.listIndex());
    };
}

// The three comparisons of a frame, in the service's numbering.
Comparison Chosen(const ui::OptionButton& equal, const ui::OptionButton& atLeast, const ui::OptionButton& atMost) {
    // None results when none of the three is set, so the frame's fourth button, 無指定, need not be
    // passed in.
    if (equal.value()) return Comparison::Equal;
    if (atLeast.value()) return Comparison::AtLeast;
    return atMost.value() ? Comparison::AtMost : Comparison::None;
}

// "yy/mm/dd", as the service takes a date.
std::string ShortDate(const common::Date& d) {
    // "12/31/95" is cut into "95" and "12/31" and joined as "95/12/31".
    const std::string service = common::ServiceDateText(d);  // mm/dd/yy
    return service.substr(6, 2) + "/" + service.substr(0, 5);
}

}  // namespace

ConditionsWindow::ConditionsWindow(context::App& app, std::string library)
    : AppWindow(app, "frmlibtypesel", "ライブラリ一覧の条件指定"), m_library(std::move(library)) {
    setHelpTopic(8000);
    lbltitle.setCaption(m_library + "のライブラリ一覧の条件指定");
    lstfiletype.setSizeHint(30, 6);
    txtfilesize.setSizeHint(10);
    lstkeycmnt.setSizeHint(20, 6);
    lstfilename.setSizeHint(20, 6);
    lstid.setSizeHint(20, 6);
    WireWordList(app, txtkeycmnt, lstkeycmnt, swkeyadd, swkeydelt, "削除するコメントが指定されていません。");
    WireWordList(app, txtfilename, lstfilename, swfileadd, swfiledelt, "削除するファイル名が指定されていません。");
    swiddelt.onClick = [this] {
        if (lstid.listIndex() < 0) return Tell(m_app, "削除するIDが指定されていません。", "TOVからの文句");
        lstid.removeItem(lstid.listIndex());
    };
    swidadd.onClick = [this] { addUserIds(); };
    opttypenone.onClick = [this] { lstfiletype.setEnabled(false); };
    opttypeset.onClick = [this] { lstfiletype.setEnabled(true); };
    for (ui::OptionButton* option : {&optnone, &optequal, &optupper, &optunder}) {
        option->onClick = [this, option] { txtfilesize.setEnabled(option != &optnone); };
    }
    for (ui::OptionButton* option : {&optdaynone, &opttoday, &optfuture, &optpast}) {
        option->onClick = [this, option] { swdate.setEnabled(option != &optdaynone); };
    }
    for (ui::OptionButton* option : {&optnonecnt, &optequalcnt, &optuppercnt, &optcntunder}) {
        option->onClick = [this, option] { scrcnt.setEnabled(option != &optnonecnt); };
    }
    txtfilesize.onKeyPress = [](int& key) {
        if (key < '0' || key > '9') key = 0;
    };
    scrcnt.onChange = [this] { lblcnt.setCaption(std::to_string(scrcnt.value())); };
    swdate.onClick = [this] {
        if (const auto day = m_app.open.chooseDate(m_app, m_app.clock.today())) lbldate.setCaption(ShortDate(*day));
    };
    swok.onClick = [this] { ui::ReportingFileErrors(m_app.host, [this] { connect(); }); };
    swok.setDefault(true);
    setLayout(ui::Column(
        {lbltitle, ui::Framed(frmlibsel, ui::Row({optalllist, Optnewlist})),
         ui::Framed(frmtype, ui::Column({ui::Row({opttypenone, opttypeset}), lstfiletype})),
         ui::Row({ui::Framed(frmkeyword, ui::Column({txtkeycmnt, lstkeycmnt, ui::ButtonRow({swkeyadd, swkeydelt})})),
                  ui::Framed(frmname, ui::Column({txtfilename, lstfilename, ui::ButtonRow({swfileadd, swfiledelt})})),
                  ui::Framed(frmidsel, ui::Column({lstid, ui::ButtonRow({swidadd, swiddelt})}))}),
         ui::Framed(frmfilesize, ui::Row({optnone, optequal, optupper, optunder, txtfilesize, lblbyte, ui::Stretch()})),
         ui::Framed(frmdate, ui::Row({optdaynone, opttoday, optfuture, optpast, swdate, lbldate})),
         ui::Framed(frmcount, ui::Row({optnonecnt, optequalcnt, optuppercnt, optcntunder, scrcnt, lblcnt})),
         ui::ButtonRow({swok, swcan, swhelp})}));
}

void ConditionsWindow::onLoad() {
    const std::string kinds = LibraryFilePath(m_app, m_library, ".knd");
    if (common::FileExists(kinds)) m_kinds = ParseKinds(common::ReadLines(kinds));
    for (const Kind& kind : m_kinds) lstfiletype.addItem(KindEntry(kind));
    for (ui::OptionButton* option : {&optalllist, &opttypenone, &optnone, &optdaynone, &optnonecnt}) {
        option->setValue(true);
    }
    for (ui::Control* input : std::initializer_list<ui::Control*>{&lstfiletype, &txtfilesize, &swdate, &scrcnt}) {
        input->setEnabled(false);
    }
}

// The chooser returns each ID in a group of nine characters: the ID and a blank.
void ConditionsWindow::addUserIds() {
    const std::string ids = m_app.open.chooseUserIds(m_app);
    // Eighteen characters give the IDs at 0 and 9, each cut to eight so that the blank is dropped.
    // An empty result adds nothing, and a last group lacking its blank still yields its ID.
    for (std::size_t at = 0; at < ids.size(); at += 9) lstid.addItem(ids.substr(at, 8));
}

// Stops at the first condition that is switched on but not filled in, so the user gets one message
// at a time.
bool ConditionsWindow::conditionsComplete() const {
    // A size of 0 counts as not filled in, whichever comparison is chosen.
    if (!optnone.value() && common::NumericValue(txtfilesize.text()) == 0) {
        Tell(m_app, "ファイルサイズの指定が間違っています。");
        return false;
    }
    if (!optdaynone.value() && lbldate.caption().empty()) {
        Tell(m_app, "日付の指定がありません。");
        return false;
    }
    if (!optnonecnt.value() && lblcnt.caption().empty()) {
        Tell(m_app, "ｱｸｾｽ回数の指定がありません。");
        return false;
    }
    // Without this test an index of -1 would reach m_kinds.at() in conditions() and throw
    // std::out_of_range.
    if (opttypeset.value() && lstfiletype.listIndex() < 0) {
        Tell(m_app, "ファイル種別を指定してください。", "TOVからの指摘");
        return false;
    }
    return true;
}

ListingConditions ConditionsWindow::conditions() const {
    ListingConditions c;
    c.allFiles = optalllist.value();
    if (opttypeset.value()) c.kind = m_kinds.at(lstfiletype.listIndex()).code;
    c.keywords = lstkeycmnt.items();
    c.authors = lstid.items();
    c.names = lstfilename.items();
    // Size, date and access carry their value even when the comparison is None: a date picked
    // before going back to 無指定 is still in the caption. The comparison tells whether the value
    // counts.
    c.size = {Chosen(optequal, optupper, optunder), std::to_string(common::NumericValue(txtfilesize.text()))};
    c.date = {Chosen(opttoday, optfuture, optpast), lbldate.caption()};
    c.access = {Chosen(optequalcnt, optuppercnt, optcntunder), lblcnt.caption()};
    return c;
}

void ConditionsWindow::connect() {
    if (!conditionsComplete()) return;
    const StepResult result = FetchListing(m_app, m_library, conditions());
    if (result == StepResult::NotStarted) return;
    if (result == StepResult::NothingArrived) {
        Tell(m_app, "ﾗｲﾌﾞﾗﾘ情報を取得するのに失敗しました。再度ASCII netに接続してください。", "TOVからのお詫び");
        return;
    }
    Tell(m_app, "ライブラリ情報を取得しました。続いて、ライブラリからのダウンロードを指定してください。",
         "TOVからの説明");
    markConfirmed();
    close();
}

}  // namespace library
