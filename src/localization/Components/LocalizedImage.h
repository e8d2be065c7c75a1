#pragma once
// A localized image: the sprite of the current language, else English, else the fallback sprite, else
// the first entry's.

#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Ui/Image.h"
#include "localization/Components/ALocalizedComponent.h"
#include "platform/DeviceLanguage.h"

namespace Quorvin::Localization::Components {

class LocalizedImage : public ALocalizedComponent {
    ENGINE_TYPE_NAME("Quorvin.Localization.Components.LocalizedImage")

public:
    struct LocalizedSprite {
        Platform::DeviceLanguage language = Platform::DeviceLanguage::English;
        std::optional<Engine::Ui::Sprite> sprite;
    };

    void OnLocalizationUpdate() override;
    std::optional<Engine::Ui::Sprite> GetSpriteForCurrentLanguage() const;

    std::optional<Engine::Ui::Sprite> fallbackSprite;
    std::vector<LocalizedSprite> sprites;

private:
    Engine::Handle<Engine::Ui::Image> _image;
};

}  // namespace Quorvin::Localization::Components
