#pragma once
// The two overlays around full-screen ads, made once from their templates and kept across scenes: the
// interaction blocker of interstitials and the loading screen of on-demand rewarded ads. Either may be
// absent; their operations then do nothing. A blocker template that is missing or has no BlockerActivator
// is logged once and its copy dropped, so no dead full-screen button is left over the game.

#include <functional>
#include <optional>
#include <string>

#include "Tarrow/Modules/Advertisement/Ui/BlockerActivator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Engine {
class AssetStore;
class World;
}  // namespace Engine

namespace Tarrow::Modules::Advertisement::Ui {

class AdsUi {
public:
    static constexpr const char* MissingBlockerText =
        "The InteractionBlocker needs to have a BlockerActivator component";

    // Template names as the library configuration gives them; no loading screen without its name.
    AdsUi(Engine::World& world, const Engine::AssetStore& assets,
          std::optional<std::string> loadingScreenTemplate, const std::string& interactionBlockerTemplate);
    // The overlays go with their holder.
    ~AdsUi();
    AdsUi(const AdsUi&) = delete;
    AdsUi& operator=(const AdsUi&) = delete;

    void ShowBlocker(std::function<void()> onTap);
    void HideBlocker();
    void ShowLoadingScreen();
    void HideLoadingScreen();

    // For the ads debug page, which switches the blocker's tint.
    BlockerActivator* BlockerActivatorComponent() const { return _blockerActivator.Get(); }
    Engine::GameObject* LoadingScreen() const { return _loadingScreen.Get(); }

private:
    Engine::Handle<Engine::GameObject> _loadingScreen;
    Engine::Handle<BlockerActivator> _blockerActivator;
};

}  // namespace Tarrow::Modules::Advertisement::Ui
