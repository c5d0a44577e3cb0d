/*
 * Shows the history of written mails in a grid and opens the viewer on the chosen one. Each fill
 * reads the records afresh, drops those filtered out or without a usable body file, and builds the
 * grid rows and m_mails side by side. The selected row number is therefore also the index into
 * m_mails, which the viewer receives whole together with that number.
 */
#include "outbox/SentMailWindow.h"

#include "common/Path.h"
#include "common/Text.h"
#include "common/TextFile.h"
#include "outbox/BodyFile.h"
#include "outbox/MailQueue.h"
#include "outbox/MailViewer.h"
#include "outbox/UserMailState.h"
#include "ui/Host.h"

namespace outbox {

namespace {

using ui::Icon;

constexpr const char* kReport = "TOVからの報告";
constexpr int kTwipsPerChar = 120;  // a single-byte character of the grid's font

}  // namespace

std::string MailStateLabel(const std::string& state) {
    const struct {
        const char* word;
        const char* label;
    } kLabels[] = {{"nosend", "未送信"}, {"send", "送信済"}, {"rcv", "受領済"}, {"none", "無該当"}};
    // The first matching word gives the label; a state outside the table, an empty one included,
    // falls through to 不明.
    for (const auto& l : kLabels)
        if (common::SameText(state, l.word)) return l.label;
    return "不明";
}

SentMailWindow::SentMailWindow(context::App& app, const std::string& name)
    : AppWindow(app, name, name == "sendcmntsel" ? "送信発言の選択" : "送信電子メールの選択") {
    setHelpTopic(3050);
    grdmaillist.setHeader({"送信日", "ﾕｰｻﾞｰID", "ハンドル", "タイトル", "状況"});
    std::vector<int> widths;
    // Widths are rounded up to whole characters so that no column gets narrower than its twips:
    // 1250 gives (1250 + 119) / 120 = 11, and 1000 gives 9.
    for (int twips : {1250, 1000, 1600, 2100, 1000}) widths.push_back((twips + kTwipsPerChar - 1) / kTwipsPerChar);
    grdmaillist.setColumnWidths(std::move(widths));
    grdmaillist.setSizeHint(0, 14);
    grdmaillist.onDoubleClick = [this] { show(); };
    swmijuryo.onClick = [this] {
        m_unopenedOnly = !m_unopenedOnly;
        fill();
    };
    swemailsel.onClick = [this] { show(); };
    setLayout(ui::Column({grdmaillist, ui::ButtonRow({swmijuryo, swemailsel, swemailcan, swemailhelp})}));
}

void SentMailWindow::onLoad() {
    const std::string path = m_app.dataPath(kEmailFile);
    if (!common::FileExists(path))
        m_app.host.message("電子メールが存在していません。", kReport, Icon::Exclamation);
    else if (common::ReadLines(path).empty())
        m_app.host.message("ログファイルにASCII netと思えるメール内容がありませんでした。", kReport, Icon::Exclamation);
    // Runs after either message too, since fill is what empties the grid and m_mails and deals
    // with absent records.
    fill();
}

void SentMailWindow::fill() {
    grdmaillist.clearRows();
    m_mails.clear();
    const std::optional<std::vector<MailRecord>> records = ReadMails(m_app);
    if (!records) {
        m_app.host.message("電子メール送信履歴が有りません。", "TOVからの文句", Icon::Information);
        return;
    }
    for (const MailRecord& record : *records) {
        if (m_unopenedOnly && common::SameText(record.state, "rcv")) continue;
        // The name is checked to be a plain file name before BodyPath builds a path from it; a
        // record failing either test gets no row.
        if (!common::IsPlainFileName(record.bodyFile) || !common::FileExists(BodyPath(m_app, record.bodyFile)))
            continue;
        const std::string handle = HandleForId(m_app, record.recipients);
        grdmaillist.addRow({record.stateDate, record.recipients, handle, record.title, MailStateLabel(record.state)});
        // Added in the same pass as the grid row, after the same skips; a row without its mail
        // here would make show open the wrong one.
        m_mails.push_back(
            {record.title, record.recipients, handle, record.stateDate, ReadBodyText(m_app, record.bodyFile)});
    }
    if (grdmaillist.rowCount() > 0)
        grdmaillist.setSelectedRow(0);
    else
        m_app.host.message("有効な送信電子メール履歴がありません。", "TOVからの指摘", Icon::Information);
}

void SentMailWindow::show() {
    const int row = grdmaillist.selectedRow();
    if (row < 0 || row >= static_cast<int>(m_mails.size())) {
        m_app.host.message("メールが選択されていません。", "TOVからの指摘", Icon::Question);
        return;
    }
    MailViewer viewer(m_app, m_mails, row);
    m_app.host.showModal(viewer);
}

}  // namespace outbox
