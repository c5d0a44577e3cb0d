/*
 * Turns the files selected in the list into full paths and hands them to the opener. ChooseFiles()
 * shows the window modally, act() fills m_chosen and confirms, and the paths are read only after a
 * confirmed close.
 */
#include "app/FilePicker.h"

#include "common/Path.h"
#include "ui/Host.h"

namespace app {

FilePicker::FilePicker(context::App& app, std::string folder, std::vector<std::string> patterns)
    : PickerWindow(app, {"filesellect", "ファイルの指定", std::move(patterns), {}, 3026, true}, std::move(folder)) {}

// With nothing selected the window stays open, so a confirmed choice holds at least one path.
void FilePicker::act(bool) {
    const std::vector<std::string> names = Filesel.selectedFiles();
    if (names.empty()) {
        m_app.host.message("ファイルが１つも選択されていません。", "TOVからの通告", ui::Icon::Exclamation);
        return;
    }
    m_chosen.clear();
    for (const std::string& name : names) m_chosen.push_back(common::JoinPath(Filesel.path(), name));
    markConfirmed();
    close();
}

std::optional<std::vector<std::string>> ChooseFiles(context::App& app, const std::string& folder,
                                                    const std::vector<std::string>& patterns) {
    FilePicker picker(app, folder, patterns);
    if (app.host.showModal(picker) != ui::Closed::Confirmed) return std::nullopt;
    return picker.chosenFiles();
}

}  // namespace app
