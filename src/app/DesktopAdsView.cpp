/*
 * Draws the desktop's ads and tells when a new drawing is needed. OnGUI scales the fonts, draws
 * the banners, then a full-screen ad, and last stores a text summary of the banners.
 * HasSomethingToDraw builds that summary afresh and compares it with the stored one. Without an
 * ads object both do nothing.
 */
#include "DesktopAdsView.h"

#include <cmath>
#include <string>

#include "engine/Gui/ImmediateGui.h"
#include "platform/android/DesktopAdMediation.h"

namespace HeartsApp {

namespace {
using Platform::Android::DesktopAdMediation;
}  // namespace

void DesktopAdsView::OnGUI(Engine::Gui::ImmediateGui& gui) {
    if (!ads_) return;
    Engine::Gui::GuiSkin skin = gui.Skin();
    // Rounded down to whole pixels: a screen 1080 wide gives 32.4, so 32.
    const float fontSize = std::floor(gui.ScreenWidth() * FontScale);
    skin.window.fontSize = skin.label.fontSize = skin.button.fontSize = fontSize;
    gui.SetSkin(skin);
    DrawBanners(gui);
    DrawFullScreen(gui);
    drawnBanners_ = BannersShown();
}

bool DesktopAdsView::HasSomethingToDraw() const {
    if (!ads_) return false;
    if (ads_->ShowingFullScreen()) return true;
    // When the last banner goes, the empty summary still differs from the stored one, so one more
    // drawing is asked for.
    return BannersShown() != drawnBanners_;
}

// Whatever changes a box's look or place must be part of this text, or the change would not cause
// a redraw. Banners without a size are skipped, as in DrawBanners.
std::string DesktopAdsView::BannersShown() const {
    std::string shown;
    for (const auto& banner : ads_->VisibleBanners()) {
        if (banner.WidthPixels <= 0 || banner.HeightPixels <= 0) continue;
        shown += banner.ClassName + ' ' + banner.AdUnitId + ' ' + banner.AdapterName + ' ' +
                 std::to_string(banner.WidthPixels) + 'x' + std::to_string(banner.HeightPixels) + ' ' +
                 (banner.AtTop ? "top" : "bottom");
        if (banner.Position)
            shown += " at " + std::to_string(banner.Position->first) + ',' + std::to_string(banner.Position->second);
        shown += '\n';
    }
    return shown;
}

void DesktopAdsView::DrawBanners(Engine::Gui::ImmediateGui& gui) {
    Engine::Gui::GuiSkin skin = gui.Skin();
    skin.window.background = BannerColor;
    skin.window.text = skin.label.text = BannerTextColor;
    gui.SetSkin(skin);
    // Window ids start at 1 because DrawFullScreen uses 0.
    int id = 1;
    for (const auto& banner : ads_->VisibleBanners()) {
        if (banner.WidthPixels <= 0 || banner.HeightPixels <= 0) continue;  // nothing filled yet
        // Centred at the top unless changed below: 320 pixels on a 1080 screen start at x = (1080
        // - 320) / 2 = 380.
        Engine::RectF rect{(gui.ScreenWidth() - banner.WidthPixels) / 2, 0, banner.WidthPixels,
                           banner.HeightPixels};
        if (banner.Position) {
            rect.x = static_cast<float>(banner.Position->first);
            rect.y = static_cast<float>(banner.Position->second);
        } else if (!banner.AtTop) {
            rect.y = gui.ScreenHeight() - banner.HeightPixels;
        }
        const bool footer = banner.ClassName == DesktopAdMediation::kFooterClass;
        gui.Window(id++, rect, footer ? FooterLabel : MrecLabel, [&] { gui.Label(banner.AdapterName); });
    }
}

void DesktopAdsView::DrawFullScreen(Engine::Gui::ImmediateGui& gui) {
    const auto showing = ads_->ShowingFullScreen();
    if (!showing) return;
    Engine::Gui::GuiSkin skin = gui.Skin();
    skin.window.background = PanelColor;
    skin.window.text = skin.label.text = Engine::Color::White();
    gui.SetSkin(skin);
    const Engine::RectF screen{0, 0, gui.ScreenWidth(), gui.ScreenHeight()};
    const bool rewarded = showing->ClassName == DesktopAdMediation::kRewardedClass;
    gui.Window(0, screen, rewarded ? RewardedTitle : InterstitialTitle, [&] {
        gui.Label(showing->AdUnitId);
        // Takes up the spare height, which pushes the button to the bottom.
        gui.FlexibleSpace();
        if (gui.Button(CloseText)) ads_->CloseShowing();
    });
}

}  // namespace HeartsApp
