/*
 * Declares the two windows over the unsent queue, one for notes and one for mails, built to the
 * same pattern. Loading fills the list box and a vector of records in the same order, and the
 * change and delete commands find their record through the selected index. The vector must not be
 * altered without the list.
 */
#pragma once
// The lists of what waits to be sent, to change or delete it:
// editfilesellect, "未送信発言の修正", for posts and maileditfrm,
// "未送信メールの修正", for mails.
#include <vector>

#include "context/AppWindow.h"
#include "outbox/MailQueue.h"
#include "outbox/NoteQueue.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace outbox {

class UnsentNotesWindow : public context::AppWindow {
public:
    explicit UnsentNotesWindow(context::App& app);

    ui::ListBox filelist{*this, "filelist"};
    ui::Button sweditrepl{*this, "sweditrepl", "修正(&S)"};
    ui::Button sweditdelt{*this, "sweditdelt", "削除(&D)"};
    ui::CancelButton sweditcan{*this, "sweditcan"};
    ui::HelpButton swedithelp{*this, "swedithelp"};

protected:
    void onLoad() override { fill(); }

private:
    void fill();
    // Points into m_notes, or is nullptr after a message when nothing is selected; fill makes it
    // invalid.
    const OutgoingNoteRecord* chosen();
    void change();
    void remove();

    std::vector<OutgoingNoteRecord> m_notes;
};

class UnsentMailsWindow : public context::AppWindow {
public:
    explicit UnsentMailsWindow(context::App& app);

    ui::ListBox mailfilelist{*this, "mailfilelist"};
    ui::Button swmailsel{*this, "swmailsel", "指定(&S)"};
    ui::Button swmaildelt{*this, "swmaildelt", "削除(&D)"};
    ui::CancelButton swmailcan{*this, "swmailcan"};
    ui::HelpButton swmailhelp{*this, "swmailhelp"};

protected:
    void onLoad() override { fill(); }

private:
    void fill();
    const MailRecord* chosen();
    void change();
    void remove();

    // One record per entry of mailfilelist, in the same order.
    std::vector<MailRecord> m_mails;
};

}  // namespace outbox
