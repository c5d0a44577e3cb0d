/*
 * Edits the greetings, footers and other posting options in m_edited, a copy taken by onLoad() and
 * stored by confirm(). Three footers share one text box: m_footerShown tells which one the box
 * holds, footerShown() maps that to its string, and chooseFooter() swaps the texts. Greetings are
 * shown with the addressee in front and stored without it. m_showing keeps the handlers from
 * treating the filling of the controls as the user's work.
 */
#include "setup/PostingEnvironmentWindow.h"

#include <initializer_list>
#include <vector>

#include "common/Text.h"

#include "context/SettingsFile.h"
#include "setup/KeywordText.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace setup {

namespace {

// What follows the addressee in a greeting list: "##さん、" and the stored text.
constexpr const char* kAddressee = "##さん、";
// Counted in characters, not bytes: two signs, two kana and the comma. It must follow any change
// to kAddressee.
constexpr std::size_t kAddresseeChars = 5;

constexpr const char* kMailRatherThanResponse = "レスポンスを書いてもよかったのですが、メールで失礼します。";
constexpr const char* kResponseRatherThanMail = "メールにしようかと思ったのですが、レスポンスにします。";

// The greetings both lists offer, with the one text each offers alone.
std::vector<std::string> Greetings(bool mail) {
    // The empty first text yields an entry with the addressee alone, which is a different choice
    // from (なし).
    std::vector<std::string> texts = {"",
                                      "ありがとうございます。",
                                      "始めまして。",
                                      "ハロー。",
                                      "よろしく。",
                                      "こんにちは。",
                                      "こんばんは。",
                                      mail ? "メールで失礼します。" : "レスポンスを付けさせて下さい。",
                                      mail ? kMailRatherThanResponse : kResponseRatherThanMail,
                                      "どうも。",
                                      "今後ともよろしくお願いします。",
                                      "もうかりまっか。",
                                      "ぼちぼちでんなー。",
                                      "よろしゅうおねがいしまっせ。",
                                      "こんごともよろしゅうねがいまっせ。",
                                      "よろしくだがね。",
                                      "なにいってまんのや。",
                                      "よろしくべっちゃ。",
                                      "よろしくだんべ。",
                                      "よろしくやんけ。",
                                      "よろしくずら。"};
    if (mail) texts.push_back("だんだんつかれてきた。");
    texts.push_back("他に何かないかな。");
    std::vector<std::string> items = {kNoKeyword};
    for (const std::string& text : texts) items.push_back(kAddressee + text);
    return items;
}

// (なし) is stored as it stands, so an empty string is free to mean the addressee with no greeting.
// "こんにちは。" is shown as "##さん、こんにちは。", and an empty text as "##さん、".
std::string ShownGreeting(const std::string& stored) { return stored == kNoKeyword ? stored : kAddressee + stored; }

std::string StoredGreeting(const std::string& shown) {
    if (shown == kNoKeyword) return shown;
    // Keeps the text from the sixth character on, the reverse of ShownGreeting(). The cut goes by
    // count without comparing, so the shown text has to begin with the addressee.
    return common::Mid(shown, kAddresseeChars + 1);
}

}  // namespace

PostingEnvironmentWindow::PostingEnvironmentWindow(context::App& app)
    : context::AppWindow(app, "editenvironment", "発言動作環境") {
    setHelpTopic(3011);
    cmbheadres.setItems(Greetings(false));
    cmbheadmail.setItems(Greetings(true));
    for (ui::ComboBox* list : {&cmbheadres, &cmbheadmail}) list->setSizeHint(72);  // the longest greeting
    txtfootbase.setMultiLine(true);
    txtfootbase.setMessageFont(true);
    txtfootbase.setSizeHint(60, 5);
    hsseikei.setSizeHint(30);
    hsseikei.setLargeChange(10);
    lblseikei.setSizeHint(4);

    // One handler serves the three controls, since enableGuard() depends on the box and on both
    // lists.
    chkhead.onClick = cmbheadres.onClick = cmbheadmail.onClick = [this] { enableGuard(); };
    chkfoot.onClick = [this] { enableFooter(); };
    for (ui::OptionButton* option : {&optbase, &optres, &optmail}) {
        option->onClick = [this, option] {
            // Acts only for the button that is now selected, so a button being switched off cannot
            // swap the text.
            if (option->value()) chooseFooter(*option);
        };
    }
    hsseikei.onChange = [this] {
        // Goes into the copy at once, which is why confirm() does not read the slider.
        m_edited.limitline = hsseikei.value();
        lblseikei.setCaption(std::to_string(hsseikei.value()));
    };
    chktovadv.onClick = [this] {
        // Thanks the user only for ticking the box by hand, not when onLoad() ticks it from the
        // settings.
        if (!m_showing && chktovadv.checked())
            m_app.host.message("ありがとうございます。", "TOVからの感謝", ui::Icon::Information);
    };
    swenvupd.setDefault(true);
    // confirm() closes the window itself and has no input to refuse.
    swenvupd.onClick = [this] { confirm(); };

    setLayout(ui::Column({
        chkhead,
        ui::Form({{lblheadres, cmbheadres}, {lblheadmail, cmbheadmail}}),
        ui::Row({chktovb, chktovc, chktovs, chktovk, ui::Stretch()}),
        chkfoot,
        ui::Row({optbase, optres, optmail, ui::Stretch()}),
        txtfootbase,
        ui::Row({chkseikei, ui::Stretch()}),
        ui::Row({lblseikeicap, hsseikei, lblseikei, ui::Stretch()}),
        editorchk,
        chktovadv,
        ui::ButtonRow({swenvupd, swenvcan, swenvhelp}),
    }));
}

void PostingEnvironmentWindow::onLoad() {
    m_edited = m_app.settings;
    const settings::Settings& s = m_edited;
    m_showing = true;
    chkhead.setChecked(s.header);
    cmbheadres.setText(ShownGreeting(s.headerres));
    cmbheadmail.setText(ShownGreeting(s.headermail));
    chktovb.setChecked(s.tovbuster);
    chktovc.setChecked(s.tovbusterchan);
    chktovs.setChecked(s.tovbustersun);
    chktovk.setChecked(s.tovbusterkun);
    chkfoot.setChecked(s.footer);
    chkseikei.setChecked(s.editseikei);
    editorchk.setChecked(s.deleteflg);
    chktovadv.setChecked(s.tovadvok);
    const int line = static_cast<int>(s.limitline);
    hsseikei.setValue(line);
    lblseikei.setCaption(std::to_string(line));
    // Set before the option button and the text, so that the pointer and the box agree once
    // loading ends. Until then m_showing keeps chooseFooter() from saving the box's former text as
    // a footer.
    m_footerShown = &optbase;
    optbase.setValue(true);
    txtfootbase.setText(s.footerbase);
    m_showing = false;
    // Both states are worked out here from the finished controls, whether or not the setters ran
    // the handlers.
    enableGuard();
    enableFooter();
}

// Returns a reference into m_edited for reading and writing. Anything but the two special buttons,
// including no choice yet, means the base footer.
std::string& PostingEnvironmentWindow::footerShown() {
    settings::Settings& s = m_edited;
    if (m_footerShown == &optres) return s.footerres;
    if (m_footerShown == &optmail) return s.footermail;
    return s.footerbase;
}

void PostingEnvironmentWindow::chooseFooter(ui::OptionButton& option) {
    if (m_showing || m_footerShown == &option) return;
    // The two calls of footerShown() reach different strings, because m_footerShown changes
    // between them. Going from optbase to optres saves the box to footerbase and then loads
    // footerres; moving the pointer first would overwrite footerres with the base text.
    footerShown() = txtfootbase.text();
    m_footerShown = &option;
    txtfootbase.setText(footerShown());
}

void PostingEnvironmentWindow::enableGuard() {
    // One greeting is enough: with (なし) in one list and a text in the other the boxes stay
    // enabled. Disabling leaves their ticks alone, and confirm() stores them as they are.
    const bool on = chkhead.checked() && !(cmbheadres.text() == kNoKeyword && cmbheadmail.text() == kNoKeyword);
    for (ui::CheckBox* box : {&chktovb, &chktovc, &chktovs, &chktovk}) box->setEnabled(on);
}

void PostingEnvironmentWindow::enableFooter() {
    // The list names its element type because the controls are of different classes and no common
    // type could be deduced.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtfootbase, &optbase, &optres, &optmail})
        control->setEnabled(chkfoot.checked());
}

void PostingEnvironmentWindow::confirm() {
    settings::Settings& s = m_edited;
    // Only the footer on display can still differ from the copy; the others were saved by
    // chooseFooter() when they were left. This happens even with chkfoot off, so switching footers
    // off does not lose their texts.
    footerShown() = txtfootbase.text();
    s.editseikei = chkseikei.checked();
    s.header = chkhead.checked();
    s.headerres = StoredGreeting(cmbheadres.text());
    s.headermail = StoredGreeting(cmbheadmail.text());
    s.tovbuster = chktovb.checked();
    s.tovbusterchan = chktovc.checked();
    s.tovbustersun = chktovs.checked();
    s.tovbusterkun = chktovk.checked();
    s.footer = chkfoot.checked();
    s.tovadvok = chktovadv.checked();
    s.deleteflg = editorchk.checked();
    // The copy has to reach the application first, as SaveSettings() is given nothing else to
    // write from.
    settings::StoreEdited(m_app.settings, m_edited);
    context::SaveSettings(m_app);
    markConfirmed();
    close();
}

}  // namespace setup
