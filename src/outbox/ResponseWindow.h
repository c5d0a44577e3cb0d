#pragma once
// resmake, "レスポンスの作成", writes a new response; resrepl, "レスポンスの
// 変更", rewrites the body file of a queued one.
#include <optional>
#include <string>

#include "context/AppWindow.h"
#include "outbox/NoteQueue.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace outbox {

struct ResponseInputs {
    // The three headings shown above the body.
    std::string forum, baseHeading, noteHeading;
    std::string handle;                  // the addressee greeted; empty for none
    std::optional<ResponseOrder> order;  // queued with it; none for a response written with a base note
    std::string bodyFile;                // resrepl: the body file changed
};

class ResponseWindow : public context::AppWindow {
public:
    ResponseWindow(context::App& app, ResponseInputs inputs);

    ui::Label resforum{*this, "resforum"};
    ui::Label restitle{*this, "restitle"};
    ui::Label resttl{*this, "resttl"};
    ui::TextBox restxt1{*this, "restxt1"};
    ui::Button swseikei{*this, "swseikei", "整形(&F)"};
    ui::Button swresok{*this, "swresok", "登録(&U)"};
    ui::CancelButton swrescan{*this, "swrescan"};
    ui::HelpButton swreshelp{*this, "swreshelp"};

    // The body file written by 登録; empty when cancelled.
    const std::string& bodyFile() const { return m_written; }

protected:
    void onLoad() override;

private:
    void registerResponse();

    ResponseInputs m_inputs;
    std::string m_written;
};

// "QLB00001(山田)", the user as the headings name them.
std::string UserHeading(const context::App& app);
// The response to a base note chosen from the main window's response command;
// the user's own handle is greeted.
void OpenResponse(context::App& app, const std::string& forumId, const std::string& forumTitle, long long baseNote,
                  const std::string& baseTitle);
// The response answering a message read, greeting its author.
void OpenReply(context::App& app, const context::NoteReply& reply);

}  // namespace outbox
