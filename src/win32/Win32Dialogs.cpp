/*
 * Builds two windows from the window model: a box that asks for one line of text, and a help
 * viewer. The input box only describes itself and its answer; the host runs it. The help viewer
 * keeps a page, which is the model, and a native view over it. Each request to show help reads the
 * file again, fills the topic list and marks a row; the list's click handler leads to select(),
 * which puts the text on the right. The list's rows and the topic numbers are rebuilt together and
 * must stay in step.
 */
#include "win32/Win32Dialogs.h"

#include <algorithm>
#include <cstdio>

#include "common/Text.h"
#include "ui/Layout.h"
#include "win32/Win32Host.h"
#include "win32/Win32Text.h"
#include "win32/Win32View.h"

namespace win32front {

InputBoxWindow::InputBoxWindow(const std::string& prompt, const std::string& title, const std::string& text)
    : ui::Window("inputbox", title),
      lblprompt(*this, "lblprompt", prompt),
      txtinput(*this, "txtinput"),
      swok(*this, "swok", "OK"),
      swcancel(*this, "swcancel", "キャンセル") {
    txtinput.setText(text);
    txtinput.setSizeHint(40);
    swok.setDefault(true);
    swcancel.setCancel(true);
    swok.onClick = [this] {
        // Marked before closing, because the host hands out the text only when the box ends as
        // confirmed; any other end counts as no answer.
        markConfirmed();
        close();
    };
    swcancel.onClick = [this] { cancel(); };
    setLayout(ui::Column({lblprompt, txtinput, ui::ButtonRow({swok, swcancel})}));
}

namespace {
constexpr int kTopicsWidth = 28;  // characters
constexpr int kTopicLines = 26;
}  // namespace

// The model of the help window. It keeps no help text of its own logic: clicks and closing go to
// the owner, which holds the page and so outlives it.
class HelpWindow::Page : public ui::Window {
public:
    explicit Page(HelpWindow& owner)
        : ui::Window("helpviewer", "Quillbayの説明"),
          lsttopics(*this, "lsttopics"),
          lbltitle(*this, "lbltitle"),
          txttext(*this, "txttext"),
          swclose(*this, "swclose", "閉じる(&C)"),
          m_owner(owner) {
        lsttopics.setSizeHint(kTopicsWidth, kTopicLines);
        lbltitle.setSizeHint(40);
        txttext.setMultiLine(true);
        txttext.setReadOnly(true);
        txttext.setSizeHint(64, 24);
        swclose.setCancel(true);
        lsttopics.onClick = [this] { m_owner.select(lsttopics.listIndex()); };
        swclose.onClick = [this] { m_owner.hide(); };
        setLayout(ui::Column({ui::Row({lsttopics, ui::Column({lbltitle, txttext})}), ui::ButtonRow({swclose})}));
    }

    ui::ListBox lsttopics;
    ui::Label lbltitle;
    ui::TextBox txttext;
    ui::Button swclose;

protected:
    // Closing the help window hides it; it stays loaded while the program runs.
    bool onQueryUnload() override {
        m_owner.hide();
        return false;
    }

private:
    HelpWindow& m_owner;
};

namespace {

// Captions in the text carry their mnemonic markup ("設定(&C)"); it is shown without it.
std::string WithoutMarks(const std::string& text) { return Narrow(WithoutMnemonic(Wide(text))); }

// CR LF goes between lines and not after the last: "A" and "B" become A, CR LF, B.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\r\n") + WithoutMarks(line);
    return out;
}

// Numbers take up to five digits; the titles after them start in one column.
std::string TopicLine(int number, const std::string& title) {
    char digits[16];
    // Padded on the right to seven places, so 42 is followed by five spaces and 12345 by two.
    std::snprintf(digits, sizeof digits, "%-7d", number);
    return digits + WithoutMarks(title);
}

}  // namespace

HelpWindow::HelpWindow(Win32Host& host) : m_host(host), m_page(std::make_unique<Page>(*this)) {
    // The page is loaded before its native view is built. The view gets no owner window, so the
    // help stands beside the others.
    m_page->load(host);
    m_view = std::make_unique<NativeWindow>(*m_page, host, nullptr);
}

// The view refers to the page, so it goes first.
HelpWindow::~HelpWindow() { m_view.reset(); }

HWND HelpWindow::hwnd() const { return m_view->hwnd(); }

bool HelpWindow::translate(MSG& message) {
    // False leaves a message for another top-level window to the caller.
    if (GetAncestor(message.hwnd, GA_ROOT) != m_view->hwnd()) return false;
    return m_view->translate(message);
}

// Returns false after putting the reason into the window, so the callers show the window either
// way. The old numbers are dropped first, since they belong to the file read before.
bool HelpWindow::load(const std::string& path) {
    m_file = platform::HelpFile::Load(path);
    m_numbers.clear();
    if (!m_file) {
        m_page->lsttopics.clear();
        present("説明ファイルがありません", path.empty() ? "説明ファイルが指定されていません。"
                                                         : common::FillIn("説明ファイル「%1」を読めませんでした。", {path}));
        return false;
    }
    // Row 0 is the index and has no topic number, so row r belongs to m_numbers[r - 1].
    std::vector<std::string> rows{"索引"};
    std::size_t widest = 0;
    for (const platform::HelpTopic& topic : m_file->topics()) {
        rows.push_back(TopicLine(topic.number, topic.title));
        m_numbers.push_back(topic.number);
        widest = std::max(widest, common::ColumnWidth(rows.back()));
    }
    // Every title whole: the list is as wide as its widest entry.
    m_page->lsttopics.setSizeHint(std::max(kTopicsWidth, static_cast<int>(widest) + 1), kTopicLines);
    m_page->lsttopics.setItems(rows);
    return true;
}

void HelpWindow::showTopic(const std::string& path, int topic) {
    if (load(path)) {
        int row = -1;
        for (std::size_t i = 0; i < m_numbers.size(); ++i) {
            // The index row shifts the rows by one: with topics 10 and 20, topic 20 is row 2. If a
            // number occurs twice, the last one is taken.
            if (m_numbers[i] == topic) row = static_cast<int>(i) + 1;
        }
        if (row < 0) {
            // No row stays marked beside a message that belongs to none.
            m_page->lsttopics.setListIndex(-1);
            present("項目がありません",
                    common::FillIn("説明の項目 %1 は説明ファイルにありません。", {std::to_string(topic)}));
        } else {
            m_page->lsttopics.setListIndex(row);
        }
    }
    showWindow();
}

void HelpWindow::showIndex(const std::string& path) {
    if (load(path)) m_page->lsttopics.setListIndex(0);
    showWindow();
}

void HelpWindow::select(int row) {
    // A negative row means nothing is chosen; the text on the right then stays.
    if (!m_file || row < 0) return;
    if (row == 0) {
        present("索引", Joined(m_file->indexText()));
        return;
    }
    const platform::HelpTopic* topic = m_file->topic(m_numbers.at(static_cast<std::size_t>(row) - 1));
    if (topic) present(WithoutMarks(topic->title), Joined(topic->lines));
}

void HelpWindow::present(const std::string& title, const std::string& text) {
    m_page->lbltitle.setCaption(title);
    m_page->txttext.setText(text);
}

void HelpWindow::showWindow() {
    // Centred the first time; afterwards where the member left it.
    if (!m_placed) {
        const ui::ScreenSize screen = m_host.screenSize();
        RECT r;
        GetWindowRect(m_view->hwnd(), &r);
        // On a screen 1920 wide, a window of 800 starts at 560.
        m_page->setPosition((screen.width - (r.right - r.left)) / 2, (screen.height - (r.bottom - r.top)) / 2);
        m_placed = true;
    }
    m_view->show();
}

// Only the native window is hidden; page, list and position stay for the next showing.
void HelpWindow::hide() { ShowWindow(m_view->hwnd(), SW_HIDE); }

}  // namespace win32front
