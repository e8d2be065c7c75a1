#pragma once
// The overlay resource "DebugMenuSystem/DebugMenuSystem" and the frame-rate overlay "FrameRateOverlay",
// built in code and registered in the asset store under those paths.

#include <string_view>

namespace Engine {
class AssetStore;
class Font;
}  // namespace Engine

namespace Tarrow::DebugMenu {

class DebugMenuOverlay {
public:
    static constexpr std::string_view ResourcePath = "DebugMenuSystem/DebugMenuSystem";
    static constexpr int CanvasSortingOrder = 30000;

    // The font outlives the store's templates.
    static void Register(Engine::AssetStore& assets, const Engine::Font* font);
};

}  // namespace Tarrow::DebugMenu
