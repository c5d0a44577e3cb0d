#pragma once
// filesellect, "ファイルの指定": the picker for one or more files. It opens in
// the opener's folder with the opener's patterns (the first preset) and hands
// back the selected files as full paths, in list order.
#include <optional>
#include <string>
#include <vector>

#include "app/PickerWindow.h"

namespace app {

class FilePicker : public PickerWindow {
public:
    FilePicker(context::App& app, std::string folder, std::vector<std::string> patterns);

    // Filled when confirmed.
    const std::vector<std::string>& chosenFiles() const { return m_chosen; }

protected:
    void act(bool doubleClick) override;

private:
    std::vector<std::string> m_chosen;
};

// Opens filesellect modally; the chosen files, nothing when cancelled.
std::optional<std::vector<std::string>> ChooseFiles(context::App& app, const std::string& folder,
                                                    const std::vector<std::string>& patterns);

}  // namespace app
