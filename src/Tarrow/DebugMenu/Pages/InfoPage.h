#pragma once
// "Info": application, build and device facts; the only page offered on a device that is not a debug
// device. "Profiler" shows the frame-rate overlay ("FrameRateOverlay").

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"

namespace Tarrow::DebugMenu::Pages {

class InfoPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.InfoPage")

public:
    static constexpr std::string_view FrameRateOverlayPath = "FrameRateOverlay";
    static constexpr std::string_view EmailSubject = "Token";

    std::string GetPageTitle() const override { return "Info"; }
    bool IsAvailableInProduction() const override { return true; }

    static Color GetTarrowStatus();
    static std::string GetInfo();
    static std::string GetDynamicInfo();
    static std::string GetFirebaseTokenId();
    static std::string GetBuildOptions();
    void OnProfilerToggleChanged(bool on);
    Engine::GameObject* Overlay() const { return overlay_.Get(); }
    static void EmailToken();
    static void LogToken();

protected:
    void Start() override;

private:
    Engine::Handle<Engine::GameObject> overlay_;
    Engine::Handle<Controls::ToggleControl> profiler_;
};

}  // namespace Tarrow::DebugMenu::Pages
