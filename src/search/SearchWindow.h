#pragma once
// searchfrm, "発言の検索": the search of the whole store with its fields, the
// hits in a grid, and the message of a hit in the message window, whose
// 前へ and 後へ go over the hits.
#include <cstddef>
#include <vector>

#include "context/AppWindow.h"
#include "search/Search.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace search {

class SearchWindow : public context::AppWindow {
public:
    // More would only bury the first ones; the user narrows the search instead.
    static constexpr std::size_t kMaxShownHits = 1000;

    explicit SearchWindow(context::App& app);

    ui::Label lbltext{*this, "lbltext", "検索する文字列:"};
    ui::TextBox txttext{*this, "txttext"};
    ui::Label lblforum{*this, "lblforum", "ﾌｫｰﾗﾑID:"};
    ui::TextBox txtforum{*this, "txtforum"};
    ui::Label lblauthor{*this, "lblauthor", "ﾕｰｻﾞｰID:"};
    ui::TextBox txtauthor{*this, "txtauthor"};
    ui::Label lbldate{*this, "lbldate", "期間:"};
    ui::TextBox txtsince{*this, "txtsince"};
    ui::Label lbldatesep{*this, "lbldatesep", "～"};
    ui::TextBox txtuntil{*this, "txtuntil"};
    ui::Label lbldatehint{*this, "lbldatehint", "(1997-04-15の形で)"};
    ui::CheckBox chkloose{*this, "chkloose", "大文字と小文字、全角と半角を区別しない(&L)"};
    ui::Label lblcount{*this, "lblcount"};
    ui::Grid grdresult{*this, "grdresult"};
    ui::Button swsearch{*this, "swsearch", "検索(&F)"};
    ui::Button swshow{*this, "swshow", "表示(&S)"};
    ui::Button swend{*this, "swend", "終了(&E)"};
    ui::HelpButton swhelp{*this, "swhelp"};

    const std::vector<Hit>& hits() const { return m_hits; }

protected:
    void onUnload() override { m_closed = true; }

private:
    void search();
    void show();

    std::vector<Hit> m_hits;  // one per grid row
    bool m_closed = false;    // while a search runs: stop it
};

}  // namespace search
