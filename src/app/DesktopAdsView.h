#pragma once
// What the desktop shows of the ad library's stand-in, drawn over everything with the immediate-mode
// GUI: each visible banner as a labelled box where the library places it, and a full-screen ad as a
// panel over the whole screen that a click on its button closes (it also closes by itself after the
// stand-in's few seconds).
#include <string>

#include "engine/Component.h"
#include "engine/Gui/IGuiDrawer.h"
#include "engine/Render/Color.h"

namespace Platform::Android {
class DesktopAdMediation;
}

namespace HeartsApp {

class DesktopAdsView : public Engine::Component, public Engine::Gui::IGuiDrawer {
    ENGINE_TYPE_NAME("HeartsApp.DesktopAdsView")

public:
    static constexpr const char* ObjectName = "DesktopAds";
    static constexpr const char* FooterLabel = "Ad banner";
    static constexpr const char* MrecLabel = "Ad rectangle";
    static constexpr const char* InterstitialTitle = "Ad";
    static constexpr const char* RewardedTitle = "Rewarded ad";
    static constexpr const char* CloseText = "Close";
    static constexpr float FontScale = 0.03f;  // of the screen width
    static constexpr Engine::Color BannerColor{0.93f, 0.86f, 0.35f, 0.95f};
    static constexpr Engine::Color BannerTextColor{0.1f, 0.1f, 0.1f, 1};
    static constexpr Engine::Color PanelColor{0.08f, 0.09f, 0.12f, 0.97f};

    // The stand-in must outlive the view (the app ends its world first).
    void SetAds(Platform::Android::DesktopAdMediation* ads) { ads_ = ads; }

    void OnGUI(Engine::Gui::ImmediateGui& gui) override;
    // A full-screen ad always (it runs its own countdown and takes clicks); banners only when they changed
    // since the last drawing: a footer standing still would otherwise walk the scene every frame.
    bool HasSomethingToDraw() const override;

private:
    // What the visible banners look like, to tell a change.
    std::string BannersShown() const;
    void DrawBanners(Engine::Gui::ImmediateGui& gui);
    void DrawFullScreen(Engine::Gui::ImmediateGui& gui);

    std::string drawnBanners_;
    Platform::Android::DesktopAdMediation* ads_ = nullptr;
};

}  // namespace HeartsApp
