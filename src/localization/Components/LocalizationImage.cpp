/*
 * Puts the sprite that matches the current language on the object's image at every refresh, and
 * does nothing when there is no image component.
 */
#include "localization/Components/LocalizationImage.h"

#include <algorithm>

#include "localization/LocalizationController.h"

namespace Tarrow {

void LocalizationImage::OnLocalizationUpdate() {
    if (auto* image = GetComponent<Engine::Ui::Image>()) image->SetSprite(GetSpriteForCurrentLanguage());
}

std::optional<Engine::Ui::Sprite> LocalizationImage::GetSpriteForCurrentLanguage() const {
    auto of = [this](Platform::DeviceLanguage language) {
        return std::find_if(Sprites.begin(), Sprites.end(),
                            [&](const auto& s) { return s.Language == language; });
    };
    // A matching entry ends the search even if its own Sprite is empty. With entries for French
    // and English, German takes the English one.
    if (auto it = of(Quorvin::Localization::Core::LocalizationController::CurrentLanguage());
        it != Sprites.end())
        return it->Sprite;
    if (auto it = of(Platform::DeviceLanguage::English); it != Sprites.end()) return it->Sprite;
    if (!Sprites.empty()) return Sprites.front().Sprite;
    return std::nullopt;
}

}  // namespace Tarrow
