#pragma once
// The two overlays of the ad screens as object templates, found by the names the library configuration
// gives (TarrowConfig's Templates): the full-screen interaction blocker, a transparent full-screen button
// with an image and its BlockerActivator, and the loading screen of on-demand rewarded ads, a dimmed
// overlay with a turning indicator.

namespace Engine {
class AssetStore;
}

namespace Tarrow::Modules::Advertisement::Ui {

class AdsOverlayTemplates {
public:
    static constexpr const char* InteractionBlockerPath = "FullscreenAdInteractionBlocker";
    static constexpr const char* LoadingScreenPath = "FastRewardedLoadingScreen";
    // Above the game's screens, below the testers' tools.
    static constexpr int BlockerCanvasOrder = 20000;
    static constexpr int LoadingScreenCanvasOrder = 19990;

    static void Register(Engine::AssetStore& assets);
};

}  // namespace Tarrow::Modules::Advertisement::Ui
