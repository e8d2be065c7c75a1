#pragma once
// A library image: the sprite of the current language, else English, else the first entry's.

#include <optional>
#include <vector>

#include "engine/Ui/Image.h"
#include "localization/Components/LocalizationComponent.h"
#include "platform/DeviceLanguage.h"

namespace Tarrow {

class LocalizationImage : public LocalizationComponent {
    ENGINE_TYPE_NAME("Tarrow.LocalizationImage")

public:
    struct LocalizedSprite {
        Platform::DeviceLanguage Language = Platform::DeviceLanguage::English;
        std::optional<Engine::Ui::Sprite> Sprite;
    };

    void OnLocalizationUpdate() override;
    std::optional<Engine::Ui::Sprite> GetSpriteForCurrentLanguage() const;

    std::vector<LocalizedSprite> Sprites;
};

}  // namespace Tarrow
