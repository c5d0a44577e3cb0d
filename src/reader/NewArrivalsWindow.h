#pragma once
// frmnewrept, "最新のアクセス結果を参照": what the last patrols brought
// (newrept.dat). Choosing an entry closes the window confirmed; its
// opener then reads the entry and removes it from the list, so an arrival
// opens once, and shows the window again until the user cancels.
#include <optional>
#include <string>
#include <vector>

#include "context/AppWindow.h"
#include "ui/Control.h"
#include "ui/ListControls.h"
#include "ui/StandardButtons.h"

namespace reader {

struct Arrival {
    std::string key;  // forum ID, "mail" or "sysinfo"
    std::string path;
};

class NewArrivalsWindow : public context::AppWindow {
public:
    explicit NewArrivalsWindow(context::App& app);

    ui::ListBox lstnewrept{*this, "lstnewrept"};
    ui::Button swnewreptsel{*this, "swnewreptsel", "指定(&S)"};
    ui::CancelButton swnewreptcan{*this, "swnewreptcan"};
    ui::HelpButton swnewrepthelp{*this, "swnewrepthelp"};

    const std::optional<Arrival>& chosen() const { return m_chosen; }

protected:
    void onLoad() override;

private:
    void choose();

    std::vector<Arrival> m_arrivals;
    std::optional<Arrival> m_chosen;
};

// Reads the arrival in its window (mail, information or the forum's log view) and removes it from newrept.dat.
void OpenArrival(context::App& app, const Arrival& arrival);
// The new-arrivals window again and again until it is cancelled (after a patrol, Image3).
void ShowNewArrivals(context::App& app);
// menunewlogview: as ShowNewArrivals once newrept.dat is there and holds a line.
void ReadNewArrivals(context::App& app);

}  // namespace reader
