#pragma once
// basemake, "ベースノートの作成", writes a new base note, with at most one
// response attached; baserepl, "ベースノートの変更", rewrites the body file
// of a queued one (its title and comment flag stay as queued).
#include <string>

#include "context/AppWindow.h"
#include "outbox/NoteQueue.h"
#include "ui/Control.h"
#include "ui/StandardButtons.h"

namespace outbox {

class BaseNoteComposeWindow : public context::AppWindow {
public:
    // basemake for the forum.
    BaseNoteComposeWindow(context::App& app, const std::string& forumId, const std::string& forumTitle);
    // baserepl for the queued base note.
    BaseNoteComposeWindow(context::App& app, const OutgoingNoteRecord& queued);

    ui::Label frmttl{*this, "frmttl", "フォーラム"};
    ui::Label basetitle{*this, "basetitle"};
    ui::Label ttllabel{*this, "ttllabel", "タイトル"};
    ui::TextBox ttltxt{*this, "ttltxt"};
    ui::TextBox basetxt{*this, "basetxt"};
    ui::CheckBox cmntchk{*this, "cmntchk", "他人のコメントを禁止する。"};
    ui::Button swresmake{*this, "swresmake", "ﾚｽﾎﾟﾝｽ登録(&R)"};
    ui::Button swseikei{*this, "swseikei", "整形(&F)"};
    ui::Button swbaseok{*this, "swbaseok", "登録(&U)"};
    ui::CancelButton swbasecan{*this, "swbasecan"};
    ui::HelpButton swbasehelp{*this, "swbasehelp"};

    // The body file of the response attached, or empty.
    const std::string& attachedResponse() const { return m_record.attachedResponse; }

protected:
    void onLoad() override;

private:
    BaseNoteComposeWindow(context::App& app, const char* name, const char* caption, OutgoingNoteRecord record);
    bool changing() const { return !m_record.bodyFile.empty(); }
    void openResponse();
    void registerBaseNote();

    OutgoingNoteRecord m_record;  // the base note changed, or the forum and attachment of a new one
};

}  // namespace outbox
