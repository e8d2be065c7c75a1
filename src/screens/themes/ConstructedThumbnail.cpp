/*
 * Gives one optional picture to each listed image through ThemeIcons::Show, skipping handles that
 * yield no image.
 */
#include "screens/themes/ConstructedThumbnail.h"

#include "screens/themes/ThemeIcons.h"

namespace Hearts {

void ConstructedThumbnail::Setup(const std::optional<Engine::Ui::Sprite>& icon) {
    for (auto& handle : constructedThumbnail)
        if (auto* image = handle.Get()) ThemeIcons::Show(*image, icon);
}

}  // namespace Hearts
