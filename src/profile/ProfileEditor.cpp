#include "profile/ProfileEditor.h"

#include "common/TextFile.h"
#include "context/SettingsFile.h"
#include "outbox/Composition.h"
#include "profile/ProfileFiles.h"
#include "settings/Settings.h"
#include "ui/FatalError.h"
#include "ui/Host.h"
#include "ui/Layout.h"

namespace profile {

namespace {

using ui::Icon;

// The items are numbered from 1 in proffile.txt.
constexpr std::size_t Index(int item) { return static_cast<std::size_t>(item - 1); }

}  // namespace

ProfileEditor::ProfileEditor(context::App& app)
    : AppWindow(app, "envprof", "プロフィールの変更"),
      m_boxes{&txtkname, &txtname,  &txthndl, nullptr,  &txtbirthday, &txtwork, &txtlike,
              &txtmac,   &txtadrno, &txtadr1, &txtadr2, &txtadr3,     &txttelno},
      m_public{&chkkname, &chkname,  &chkhndl, &chksex,  &chkbirthday, &chkwork, &chklike,
               &chkmac,   &chkadrno, &chkadr1, &chkadr2, &chkadr3,     &chktelno} {
    setHelpTopic(3036);
    for (ui::TextBox* box : m_boxes) {
        if (box) box->setSizeHint(30);
    }
    txtbirthday.setSizeHint(10);
    sweditor.onClick = [this] {
        SelfIntroEditor editor(m_app);
        m_app.host.showModal(editor);
    };
    swok.onClick = [this] { confirm(); };
    swok.setDefault(true);
    setLayout(ui::Column({
        ui::Framed(frmprofile, ui::Form({
                                   {lblkname, ui::Row({txtkname, chkkname})},
                                   {lblname, ui::Row({txtname, chkname})},
                                   {lblhndl, ui::Row({txthndl, chkhndl})},
                                   {lblsex, ui::Row({swmale, swfemale, optother, ui::Stretch(), chksex})},
                                   {lblbirthday, ui::Row({txtbirthday, lblbirthform, ui::Stretch(), chkbirthday})},
                                   {lblwork, ui::Row({txtwork, chkwork})},
                                   {lbllike, ui::Row({txtlike, chklike})},
                                   {lblmac, ui::Row({txtmac, chkmac})},
                                   {lbladrno, ui::Row({txtadrno, chkadrno})},
                                   {lbladr1, ui::Row({txtadr1, chkadr1})},
                                   {lbladr2, ui::Row({txtadr2, chkadr2})},
                                   {lbladr3, ui::Row({txtadr3, chkadr3})},
                                   {lbltelno, ui::Row({txttelno, chktelno})},
                               })),
        ui::ButtonRow({sweditor, swok, swcan, swhelp}),
    }));
}

void ProfileEditor::onLoad() {
    ui::ReportingFileErrors(m_app.host, [this] {
        const std::optional<OwnProfile> profile = ReadOwnProfile(m_app);
        if (!profile) {
            // A missing profile is no error: the window stays open with its boxes untouched, ready
            // for a first entry.
            m_app.host.message("プロフィールが登録されていません。", "TOVからの混乱", Icon::Exclamation);
            return;
        }
        for (std::size_t i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i]) m_boxes[i]->setText(profile->items[i]);
            m_public[i]->setChecked(profile->shown[i]);
        }
        // The loop skipped the sex, whose box is null. Any content other than m or f selects
        // neither button.
        const std::string& sex = profile->items[Index(kSexItem)];
        if (sex == "m") swmale.setValue(true);
        if (sex == "f") swfemale.setValue(true);
    });
}

// Stops at the first failed check, so the user sees one message at a time. The self-introduction
// has to exist because TransferWindow sends all three files and refuses when one is missing.
bool ProfileEditor::acceptable() const {
    ui::Host& host = m_app.host;
    if (!common::FileExists(SelfIntroPath(m_app))) {
        host.message("自己紹介の編集をしてください。", "TOVからのお願い", Icon::Exclamation);
        return false;
    }
    if (optother.value()) {
        host.message("まだ、男女以外の性別はアスキーネットでサポートされていません。", "TOVからの説明",
                     Icon::Exclamation);
        return false;
    }
    // Both "err" and "ill" are refused with the same message: 20010101 lies past the last year
    // accepted, and 19990229 has a day that February 1999 lacks.
    if (CheckBirthDateText(txtbirthday.text()) != "ok") {
        host.message("生年月日が正しくありません。", "TOVからの文句", Icon::Exclamation);
        return false;
    }
    return true;
}

void ProfileEditor::confirm() {
    if (!acceptable()) return;
    OwnProfile profile;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i]) profile.items[i] = m_boxes[i]->text();
        profile.shown[i] = m_public[i]->checked();
    }
    profile.items[Index(kSexItem)] = swmale.value() ? 'm' : 'f';
    bool written = false;
    ui::ReportingFileErrors(m_app.host, [&] {
        WriteOwnProfile(m_app, profile);
        written = true;
    });
    if (!written) return;
    m_app.settings.hndl = profile.items[Index(kHandleItem)];
    context::SaveSettings(m_app);
    markConfirmed();
    close();
}

SelfIntroEditor::SelfIntroEditor(context::App& app) : AppWindow(app, "selfprofedit", "自己紹介の編集") {
    setHelpTopic(31000);
    txtedit.setMultiLine(true);
    txtedit.setMessageFont(true);
    txtedit.setSizeHint(76, 20);
    swok.onClick = [this] {
        bool written = false;
        ui::ReportingFileErrors(m_app.host, [&] {
            common::RewriteLines(SelfIntroPath(m_app), outbox::TextLines(txtedit.text()));
            written = true;
        });
        if (!written) return;
        markConfirmed();
        close();
    };
    setLayout(ui::Column({txtedit, ui::ButtonRow({swok, swcan, swhelp})}));
}

void SelfIntroEditor::onLoad() {
    ui::ReportingFileErrors(m_app.host, [this] {
        // Nothing is created at this point; the file first appears when swok writes it.
        if (!common::FileExists(SelfIntroPath(m_app))) {
            m_app.host.message("プロフィール情報がありませんでした。新規に作成します。", "", Icon::Exclamation);
            return;
        }
        const common::Lines lines = common::ReadLines(SelfIntroPath(m_app));
        std::string text;
        for (const std::string& line : lines) {
            // The separator goes before every line but the first, which is recognised by its
            // address. Lines A and B give "A\r\nB" with no break at the end, and an empty file
            // gives an empty text.
            if (&line != &lines.front()) text += "\r\n";
            text += line;
        }
        txtedit.setText(text);
    });
}

void EditProfile(context::App& app) {
    ProfileEditor window(app);
    app.host.showModal(window);
}

}  // namespace profile
