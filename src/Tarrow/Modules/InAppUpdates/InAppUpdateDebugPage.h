#pragma once
// "InAppUpdate": the stored ladder's state, the platform's flow and the buttons that drive it. Built
// once when first shown; the download and completion buttons join when the platform reaches that state.

#include <optional>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Time/DateTime.h"

namespace Tarrow::Modules::InAppUpdates {

class IPlatform;

class InAppUpdateDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppUpdates.InAppUpdateDebugPage")

public:
    std::string GetPageTitle() const override { return "InAppUpdate"; }

    // The invariant percent form with one decimal ("45.0 %").
    static std::string Percent(float share);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string DaysSinceDetected();
    void AddDownloadButton();
    void AddCompleteButton();
    void DownloadUpdate();

    std::optional<DateTime> detected_;
    bool detectedRead_ = false;
    bool downloadAdded_ = false;
    bool completeAdded_ = false;
    bool progressAdded_ = false;
    DebugMenu::Controls::ButtonControl* download_ = nullptr;
    IPlatform* subscribed_ = nullptr;
};

}  // namespace Tarrow::Modules::InAppUpdates
