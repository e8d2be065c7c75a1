/*
 * Shows the sprite of the current language on the object's image, keeping a handle to that image
 * between refreshes.
 */
#include "localization/Components/LocalizedImage.h"

#include <algorithm>

#include "localization/LocalizationController.h"

namespace Quorvin::Localization::Components {

void LocalizedImage::OnLocalizationUpdate() {
    // An empty handle is looked up again at the next refresh, so an image added later is still
    // picked up.
    if (!_image) _image = GetComponent<Engine::Ui::Image>();
    if (auto* image = _image.Get()) image->SetSprite(GetSpriteForCurrentLanguage());
}

std::optional<Engine::Ui::Sprite> LocalizedImage::GetSpriteForCurrentLanguage() const {
    auto of = [this](Platform::DeviceLanguage language) {
        return std::find_if(sprites.begin(), sprites.end(),
                            [&](const auto& s) { return s.language == language; });
    };
    // A matching entry wins even when its sprite is empty; fallbackSprite is reached only if
    // neither language has an entry.
    if (auto it = of(Core::LocalizationController::CurrentLanguage()); it != sprites.end()) return it->sprite;
    if (auto it = of(Platform::DeviceLanguage::English); it != sprites.end()) return it->sprite;
    if (fallbackSprite) return fallbackSprite;
    if (!sprites.empty()) return sprites.front().sprite;
    return std::nullopt;
}

}  // namespace Quorvin::Localization::Components
