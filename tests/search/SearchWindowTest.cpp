/*
 * Runs the search window and the message window it opens against a scripted host. A script is
 * registered under a window's name, runs while that window is shown, and works the controls as a
 * user would. The tests then compare grid rows, captions and the list of messages the host
 * collected. They cover the walk from a hit list through the single messages, the complaints about
 * bad input, and the cap on the number of hits.
 */
#include "search/SearchWindow.h"

#include <gtest/gtest.h>

#include "reader/MessageWindow.h"
#include "search/SearchSandbox.h"

namespace search {
namespace {

using Row = std::vector<std::string>;

class SearchWindowTest : public testsupport::SearchSandbox {
protected:
    // Opens searchfrm and runs `script` in it.
    void inWindow(const std::function<void(SearchWindow&)>& script) {
        // The script has to be registered before showModal, because it runs while the modal window
        // is up. The cast relies on searchfrm being the name of a SearchWindow.
        host.onWindow("searchfrm", [&](ui::Window& w) { script(static_cast<SearchWindow&>(w)); });
        SearchWindow window(app);
        host.showModal(window);
    }
};

TEST_F(SearchWindowTest, ListsTheHitsAndShowsThemOneAfterAnother) {
    std::vector<std::string> seen;
    // Registered before the search window opens, since the click on swshow inside that script
    // brings this window up.
    host.onWindow("cmntshow", [&](ui::Window& w) {
        auto& m = static_cast<reader::MessageWindow&>(w);
        // Steps forward until the next button is disabled, so seen gets one entry for each message
        // shown. The trailing marks record which ways were open: "<>" in the middle, only "<" at
        // the last.
        for (;;) {
            seen.push_back(m.ntsnmlbl.caption() + "|" + m.titlelabel.caption() + "|" + m.lbltitl.caption() + "|" +
                           m.lblresno.caption() + "|" + m.cmntTxt.text() + "|" + (m.swresmake.enabled() ? "R" : "-") +
                           (m.swprecmnt.enabled() ? "<" : "") + (m.swaftercmnt.enabled() ? ">" : ""));
            if (!m.swaftercmnt.enabled()) break;
            m.swaftercmnt.click();
        }
        m.swend.click();
    });
    inWindow([](SearchWindow& w) {
        w.txttext.setText("モデム");
        w.swsearch.click();
        EXPECT_EQ(w.lblcount.caption(), "3件の発言が見つかりました");
        ASSERT_EQ(w.grdresult.rowCount(), 3);
        EXPECT_EQ(w.grdresult.row(0),
                  (Row{"FCOMM", "3", "1", "QLB00001", "さくら", "1997-04-12", "モデムは ATZ で初期化します。"}));
        // The same mail accounts for two of the three hits, once by its subject line and once by
        // its body, which is why its text is expected twice in seen.
        EXPECT_EQ(w.grdresult.row(1), (Row{"mail", "", "", "QLB00003", "みどり", "1997-04-14", "Subject: モデムの件"}));
        EXPECT_EQ(w.grdresult.selectedRow(), 0);
        EXPECT_TRUE(w.swshow.enabled());
        w.swshow.click();
        // Row 0 was selected before; two steps forward in the message window move the grid's
        // selection to row 2.
        EXPECT_EQ(w.grdresult.selectedRow(), 2) << "where the message window was left";
        w.swend.click();
    });
    // A mail as the mail window shows it: its header lines, an empty line and the body.
    const std::string mail =
        "電子メール(mail)|Notes 0 モデムの件 QLB00003(みどり)  1件|QLB00003(みどり) 1997-04-14 0bytes|Res No.0|"
        "\r\nFrom: QLB00003 (みどり)  To: QLB12345 (ひろし)\r\nDate: "
        "04/14/97 21:05\r\nSubject: モデムの件\r\n\r\n新しいモデムはどうですか。|-";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "通信ソフト(FCOMM)|Notes 3  Re:文字化け QLB00001(さくら)  1件|QLB00001(さくら) 1997-04-12 "
                        "100bytes|Res No.1|\r\n\r\nモデムは ATZ で初期化します。\r\n表示はソフト次第です。|R>",
                        mail + "<>",
                        mail + "<",
                    }));
}

TEST_F(SearchWindowTest, TellsWhatIsWrongWithTheFields) {
    const struct {
        const char* text;
        const char* since;
        const char* forum;
        ui::Message message;
    } cases[] = {
        {"", "", "", {"検索する文字列を入力してください。", "TOVからの要請", ui::Icon::Exclamation}},
        {"モデム", "4/1", "", {"期間は1997-04-15のように入力してください。", "TOVからの指摘", ui::Icon::Exclamation}},
        {"モデム", "", "FNONE", {"該当する発言は見つかりませんでした。", "TOVの調査結果報告", ui::Icon::Information}},
        {"", "", "", {"何か発言を選択してください。", "TOVからの通告", ui::Icon::None}},
    };
    for (const auto& c : cases) {
        host.clearMessages();
        inWindow([&](SearchWindow& w) {
            w.txttext.setText(c.text);
            w.txtsince.setText(c.since);
            w.txtforum.setText(c.forum);
            // The title of the expected message also picks the action: the last case double-clicks
            // the empty grid, the others search.
            if (c.message.title == std::string("TOVからの通告"))
                w.grdresult.onDoubleClick();
            else
                w.swsearch.click();
            EXPECT_EQ(w.grdresult.rowCount(), 0);
            EXPECT_FALSE(w.swshow.enabled());
            w.swend.click();
        });
        // Compares the whole list, so a second message in the same round would fail too. That is
        // why the messages are cleared per case.
        EXPECT_EQ(host.messages(), (std::vector<ui::Message>{c.message})) << c.message.text;
    }
}

TEST_F(SearchWindowTest, ShowsTheFirstThousandHits) {
    std::vector<std::string> lines = {"Mail 1/1 From: QLB00003", "From: QLB00003 (みどり)  To: QLB12345 (ひろし)",
                                      "Date: 05/01/97 10:00", "Subject: 長い手紙", ""};
    // Hits count by line, not by message: this single mail holds 1200 matching lines, 200 more
    // than the grid shows.
    for (int i = 0; i < 1200; ++i) lines.push_back("多い行");
    writeLines(data("mail/%97-05.log"), lines);
    inWindow([](SearchWindow& w) {
        w.txttext.setText("多い");
        w.swsearch.click();
        EXPECT_EQ(w.grdresult.rowCount(), 1000);
        w.swend.click();
    });
    EXPECT_EQ(host.messages(), (std::vector<ui::Message>{{"見つかった発言が多いため、初めの1000件だけを表示します。",
                                                          "TOVからの報告", ui::Icon::Information}}));
}

}  // namespace
}  // namespace search
