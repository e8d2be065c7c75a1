/*
 * Finds a picture by path as a sprite covering its whole texture and puts it, or a plain tile, on
 * an image.
 */
#include "screens/themes/ThemeIcons.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/Image.h"

namespace Hearts {

ThemeIcons::ThemeIcons(Engine::AssetStore* assets)
    : assets_(assets ? assets : Tarrow::ServiceLocator<Engine::AssetStore>::Instance().get()) {}

std::optional<Engine::Ui::Sprite> ThemeIcons::Find(const std::string& path) {
    const auto texture = assets_ && !path.empty() ? assets_->LoadTexture(path) : nullptr;
    if (texture)
        return Engine::Ui::Sprite{path,
                                  {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}};
    // The insert succeeds only for a path not yet recorded, which limits the logging; loading is
    // still tried on each call.
    if (missing_.insert(path).second)
        Tarrow::Debug::LogError("No theme icon '" + path + "'! [A plain tile is shown]");
    return std::nullopt;
}

void ThemeIcons::Show(Engine::Ui::Image& image, const std::optional<Engine::Ui::Sprite>& icon) {
    image.SetSprite(icon);
    // The colour is set in both cases, or an image that once showed the tile would tint its next
    // picture grey.
    image.SetColor(icon ? Engine::Ui::Color{1, 1, 1, 1} : PlainTile);
}

}  // namespace Hearts
