#pragma once
// The pictures of theme items by asset path, for UI images. A picture that is not there shows a plain tile
// and is logged once per path for as long as its owner lives (a screen refreshes its thumbnails often).
#include <optional>
#include <set>
#include <string>

#include "engine/Ui/Color.h"
#include "engine/Ui/Sprite.h"

namespace Engine {
class AssetStore;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Hearts {

class ThemeIcons {
public:
    static constexpr Engine::Ui::Color PlainTile{0.55f, 0.57f, 0.6f, 1};

    // The app's asset store when none is given.
    explicit ThemeIcons(Engine::AssetStore* assets = nullptr);

    std::optional<Engine::Ui::Sprite> Find(const std::string& path);
    // The picture untinted, or the plain tile without one.
    static void Show(Engine::Ui::Image& image, const std::optional<Engine::Ui::Sprite>& icon);

private:
    Engine::AssetStore* assets_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace Hearts
