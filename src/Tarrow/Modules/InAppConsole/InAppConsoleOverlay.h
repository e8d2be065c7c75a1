#pragma once
// The overlay "InAppConsoleCustom": the console package's overlay built with the library's manager, row
// and popup, kept across scene loads, copying to the system clipboard and snapping inside the device's
// safe area.

namespace Engine {
class AssetStore;
class Font;
}  // namespace Engine

namespace Tarrow::Modules::InAppConsole {

class InAppConsoleOverlay {
public:
    // The font outlives the store's templates.
    static void Register(Engine::AssetStore& assets, const Engine::Font* font);
};

}  // namespace Tarrow::Modules::InAppConsole
