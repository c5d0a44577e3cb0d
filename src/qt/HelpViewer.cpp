#include "qt/HelpViewer.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>

#include "common/Cp932.h"
#include "qt/Binding.h"

namespace qtfront {

namespace {

// What the member sees of a text: each character as written (common::ShownText).
QString Text(const std::string& s) { return QString::fromStdString(common::ShownText(s)); }

// Captions in the text carry their mnemonic markup ("設定(&C)"); it is drawn without it.
QString Shown(const std::string& s) { return StripMnemonic(Text(s)); }

QString Joined(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << Shown(line);
    return out.join(u'\n');
}

// Numbers take up to five digits; the titles after them start in one column
// of the fixed-pitch font.
constexpr int kNumberWidth = 7;
constexpr int kPageWidth = 520;
constexpr int kItemMargin = 8;  // beside an entry, so that its last character is not at the edge

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("helpviewer"));
    setWindowTitle(QStringLiteral("Quillbayの説明"));
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone ends the program

    m_topics = new QListWidget;
    m_topics->setObjectName(QStringLiteral("helptopics"));
    m_title = new QLabel;
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("helptext"));
    m_text->setReadOnly(true);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_title);
    pageLayout->addWidget(m_text, 1);

    m_splitter = new QSplitter;
    m_splitter->addWidget(m_topics);
    m_splitter->addWidget(page);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, kPageWidth});

    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"));
    QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    QObject::connect(m_topics, &QListWidget::currentRowChanged, this, [this](int row) { select(row); });
}

bool HelpViewer::load(const std::string& path) {
    m_file = platform::HelpFile::Load(path);
    const QSignalBlocker blocker(m_topics);
    m_topics->clear();
    if (!m_file) {
        present(QStringLiteral("説明ファイルがありません"),
                path.empty() ? QStringLiteral("説明ファイルが指定されていません。")
                             : QStringLiteral("説明ファイル「%1」を読めませんでした。").arg(Text(path)));
        return false;
    }
    m_topics->addItem(QStringLiteral("索引"));
    for (const platform::HelpTopic& topic : m_file->topics()) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1%2").arg(topic.number, -kNumberWidth).arg(Shown(topic.title)), m_topics);
        item->setData(Qt::UserRole, topic.number);
    }
    fitTopics();
    return true;
}

void HelpViewer::fitTopics() {
    // Every title whole: the list is as wide as its widest entry, with room for the scroll bar.
    const int width = m_topics->sizeHintForColumn(0) + 2 * m_topics->frameWidth() +
                      m_topics->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kItemMargin;
    m_topics->setMinimumWidth(width);
    if (m_splitter->sizes().value(0) >= width) return;
    // The page keeps its width beside the wider list.
    resize(this->width() + width - m_splitter->sizes().value(0), height());
    m_splitter->setSizes({width, kPageWidth});
}

void HelpViewer::showTopic(const std::string& path, int topic) {
    if (load(path)) {
        int row = -1;
        // Starts after the index row, which has no number and would read as topic 0.
        for (int i = 1; i < m_topics->count(); ++i) {
            if (m_topics->item(i)->data(Qt::UserRole).toInt() == topic) row = i;
        }
        if (row < 0) {
            present(QStringLiteral("項目がありません"),
                    QStringLiteral("説明の項目 %1 は説明ファイルにありません。").arg(topic));
        } else {
            m_topics->setCurrentRow(row);
        }
    }
    show();
    raise();
}

void HelpViewer::showIndex(const std::string& path) {
    if (load(path)) m_topics->setCurrentRow(0);
    show();
    raise();
}

void HelpViewer::select(int row) {
    // A row of -1 means that nothing is current.
    if (!m_file || row < 0) return;
    if (row == 0) {
        present(QStringLiteral("索引"), Joined(m_file->indexText()));
        return;
    }
    // Goes by the stored number, not by the row, so the text does not depend on the order of the
    // list.
    const platform::HelpTopic* topic = m_file->topic(m_topics->item(row)->data(Qt::UserRole).toInt());
    if (topic) present(Shown(topic->title), Joined(topic->lines));
}

void HelpViewer::present(const QString& title, const QString& text) {
    m_title->setText(title);
    m_text->setPlainText(text);
}

}  // namespace qtfront
