#pragma once
// The forum choosers, both "フォーラムの指定": FRMSET picks a registered
// forum, FRMSET2 a forum found in a log file.
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace store {

// The controls both choosers share; a choice is made by the button or a
// double click on the list.
class ForumListWindow : public context::AppWindow {
public:
    ui::ListBox FORUMLISTSEL{*this, "FORUMLISTSEL"};
    ui::Button swsetfrm;
    ui::CancelButton swfrmsetcan{*this, "swfrmsetcan"};
    ui::HelpButton SWFORUMSELHELP{*this, "SWFORUMSELHELP"};

protected:
    ForumListWindow(context::App& app, std::string name, std::string chooseCaption);
    virtual void choose() = 0;
};

// FRMSET: confirmed, it holds the chosen forum.
class ForumChooser : public ForumListWindow {
public:
    explicit ForumChooser(context::App& app);

    // The chosen forum: its ID, title and the store copy of its latest capture (L\L.log).
    const std::string& forumId() const { return m_forumId; }
    const std::string& forumTitle() const { return m_forumTitle; }
    const std::string& logPath() const { return m_logPath; }

protected:
    void onLoad() override;
    void choose() override;

private:
    std::vector<std::string> m_ids, m_titles;
    std::string m_forumId, m_forumTitle, m_logPath;
};

// FRMSET2: lists the forums whose note headers the log holds and hands the
// chosen one with the log to the log view.
class LogForumChooser : public ForumListWindow {
public:
    LogForumChooser(context::App& app, std::string logPath);

protected:
    void onLoad() override;
    void choose() override;

private:
    std::string m_logPath;
    std::vector<std::string> m_ids, m_titles;
};

}  // namespace store
