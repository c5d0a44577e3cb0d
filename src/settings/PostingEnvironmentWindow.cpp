/*
 * Edits the settings for greetings, honorific guards, footers and line length. onLoad() copies the
 * record into the controls, and confirm() writes them back and saves. Two things reach the live
 * record earlier: the slider sets limitline at once, and a switch between the footer options
 * stores the text being left. For that reason onUnload() reloads the settings unless confirm() has
 * set m_confirmed. One text box serves three footers, with m_footerShown telling whose text it
 * holds, and m_showing keeps handlers quiet while onLoad() fills the controls.
 */
#include "settings/PostingEnvironmentWindow.h"

#include <initializer_list>
#include <vector>

#include "common/Text.h"

#include "settings/KeywordText.h"
#include "settings/SettingsFile.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace settings {

namespace {

// What follows the addressee in a greeting list: "##さん、" and the stored text.
constexpr const char* kAddressee = "##さん、";
// The length of kAddressee in characters, not bytes: two # and さ, ん, 、 make 5. The two constants
// have to change together.
constexpr std::size_t kAddresseeChars = 5;

constexpr const char* kMailRatherThanResponse = "レスポンスを書いてもよかったのですが、メールで失礼します。";
constexpr const char* kResponseRatherThanMail = "メールにしようかと思ったのですが、レスポンスにします。";

// The greetings both lists offer, with the one text each offers alone.
std::vector<std::string> Greetings(bool mail) {
    // The empty first text becomes an item with the addressee alone.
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
    // kNoKeyword goes in without the addressee, because the other functions compare the shown text
    // with it as it stands.
    std::vector<std::string> items = {kNoKeyword};
    for (const std::string& text : texts) items.push_back(kAddressee + text);
    return items;
}

std::string ShownGreeting(const std::string& stored) { return stored == kNoKeyword ? stored : kAddressee + stored; }

// Undoes ShownGreeting() and expects its prefix. "##さん、どうも。" is cut from character 6 on, which
// leaves "どうも。"; the bare prefix gives an empty text, which is not the same as kNoKeyword.
std::string StoredGreeting(const std::string& shown) {
    if (shown == kNoKeyword) return shown;
    return common::Mid(shown, kAddresseeChars + 1);
}

}  // namespace

PostingEnvironmentWindow::PostingEnvironmentWindow(App& app) : AppWindow(app, "editenvironment", "発言動作環境") {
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

    // One handler serves all three controls, since the guard boxes depend on the check box and
    // both lists together.
    chkhead.onClick = cmbheadres.onClick = cmbheadmail.onClick = [this] { enableGuard(); };
    chkfoot.onClick = [this] { enableFooter(); };
    for (ui::OptionButton* option : {&optbase, &optres, &optmail}) {
        // option is captured by value, as the loop variable is gone when the click comes.
        option->onClick = [this, option] {
            if (option->value()) chooseFooter(*option);
        };
    }
    hsseikei.onChange = [this] {
        // Written straight to the live record, which is why confirm() has no line for limitline.
        m_app.settings.limitline = hsseikei.value();
        lblseikei.setCaption(std::to_string(hsseikei.value()));
    };
    chktovadv.onClick = [this] {
        // Without m_showing the thanks would also appear when onLoad() ticks the box.
        if (!m_showing && chktovadv.checked())
            m_app.host.message("ありがとうございます。", "TOVからの感謝", ui::Icon::Information);
    };
    swenvupd.setDefault(true);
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
    const Settings& s = m_app.settings;
    m_confirmed = false;
    m_showing = true;
    chkhead.setChecked(s.header != 0);
    cmbheadres.setText(ShownGreeting(s.headerres));
    cmbheadmail.setText(ShownGreeting(s.headermail));
    chktovb.setChecked(s.tovbuster != 0);
    chktovc.setChecked(s.tovbusterchan != 0);
    chktovs.setChecked(s.tovbustersun != 0);
    chktovk.setChecked(s.tovbusterkun != 0);
    chkfoot.setChecked(s.footer != 0);
    chkseikei.setChecked(s.editseikei != 0);
    // editorchk stands for deleteflg, here and in confirm().
    editorchk.setChecked(s.deleteflg != 0);
    chktovadv.setChecked(s.tovadvok != 0);
    const int line = static_cast<int>(s.limitline);
    hsseikei.setValue(line);
    // Set here as well, so the caption is right even if setValue() raises no change.
    lblseikei.setCaption(std::to_string(line));
    // The window opens on the base footer; pointer, option and text must agree, or a later switch
    // would store the text under the wrong footer.
    m_footerShown = &optbase;
    optbase.setValue(true);
    txtfootbase.setText(s.footerbase);
    m_showing = false;
    // Done last, because the enabled state is worked out from the values just filled in.
    enableGuard();
    enableFooter();
}

void PostingEnvironmentWindow::onUnload() {
    // The slider changed the record directly.
    if (!m_confirmed) LoadSettings(m_app);
}

// Gives a reference into the live record, so the callers can assign through it as well as read.
std::string& PostingEnvironmentWindow::footerShown() {
    Settings& s = m_app.settings;
    if (m_footerShown == &optres) return s.footerres;
    if (m_footerShown == &optmail) return s.footermail;
    return s.footerbase;
}

void PostingEnvironmentWindow::chooseFooter(ui::OptionButton& option) {
    if (m_showing || m_footerShown == &option) return;
    // The order matters. Going from optbase to optres, the box is first stored in footerbase, then
    // the pointer moves, and only then is footerres shown; moving the pointer first would
    // overwrite footerres with the base text.
    footerShown() = txtfootbase.text();
    m_footerShown = &option;
    txtfootbase.setText(footerShown());
}

void PostingEnvironmentWindow::enableGuard() {
    // The guards have an effect only if the header is on and at least one list has a greeting.
    // Disabled boxes keep their ticks, and confirm() stores them all the same.
    const bool on = chkhead.checked() && !(cmbheadres.text() == kNoKeyword && cmbheadmail.text() == kNoKeyword);
    for (ui::CheckBox* box : {&chktovb, &chktovc, &chktovs, &chktovk}) box->setEnabled(on);
}

void PostingEnvironmentWindow::enableFooter() {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtfootbase, &optbase, &optres, &optmail})
        control->setEnabled(chkfoot.checked());
}

void PostingEnvironmentWindow::confirm() {
    Settings& s = m_app.settings;
    // The footer on screen has not been stored by a switch yet; the ones left earlier have.
    footerShown() = txtfootbase.text();
    s.editseikei = chkseikei.checked() ? 1 : 0;
    s.header = chkhead.checked() ? 1 : 0;
    s.headerres = StoredGreeting(cmbheadres.text());
    s.headermail = StoredGreeting(cmbheadmail.text());
    s.tovbuster = chktovb.checked() ? 1 : 0;
    s.tovbusterchan = chktovc.checked() ? 1 : 0;
    s.tovbustersun = chktovs.checked() ? 1 : 0;
    s.tovbusterkun = chktovk.checked() ? 1 : 0;
    s.footer = chkfoot.checked() ? 1 : 0;
    s.tovadvok = chktovadv.checked() ? 1 : 0;
    s.deleteflg = editorchk.checked() ? 1 : 0;
    SaveSettings(m_app);
    // Set after SaveSettings() has returned and before close(), so that onUnload() does not reload
    // over the confirmed values.
    m_confirmed = true;
    markConfirmed();
    close();
}

}  // namespace settings
