#pragma once
// filesellect, "ファイルの指定": the picker for one or more files. It opens in
// the opener's folder with the opener's patterns (the first preset) and hands
// back the selected files as full paths, in list order.
#include <optional>
#include <string>
#include <vector>

#include "settings/PickerWindow.h"

namespace settings {

class FilePicker : public PickerWindow {
public:
    FilePicker(App& app, std::string folder, std::vector<std::string> patterns);

    // Filled when confirmed.
    const std::vector<std::string>& chosenFiles() const { return m_chosen; }

protected:
    void act(bool doubleClick) override;

private:
    std::vector<std::string> m_chosen;
};

// Opens filesellect modally; the chosen files, nothing when cancelled.
std::optional<std::vector<std::string>> ChooseFiles(App& app, const std::string& folder,
                                                    const std::vector<std::string>& patterns);

}  // namespace settings
