/*
 * Prepares controls a window already owns, setting their look and attaching their handlers.
 */
#include "outbox/DraftControls.h"

#include "outbox/TextFormatter.h"
#include "settings/Settings.h"

namespace outbox {

void SetUpTitleBox(ui::TextBox& title) {
    title.setMessageFont(true);
    title.setSizeHint(50);
    title.onKeyPress = [](int& key) {
        // Setting key to 0 drops the keystroke; codes of 0x80 and above pass untested.
        if (key > 0 && key < 0x80 && !IsTitleKeyAccepted(std::string(1, static_cast<char>(key)))) key = 0;
    };
}

void SetUpBodyBox(ui::TextBox& body) {
    body.setMultiLine(true);
    body.setMessageFont(true);
    body.setSizeHint(64, 16);
}

void ConnectFormatButton(context::App& app, ui::Button& button, ui::TextBox& body) {
    // The handler holds references, so app and body must outlive it; limitline is read at each
    // click.
    button.onClick = [&app, &body] { body.setText(FormatText(body.text(), app.settings.limitline)); };
}

}  // namespace outbox
