/*
 * Shows one icon on each image of the thumbnail, passing over handles that hold none.
 */
#include "screens/ConstructedThumbnail.h"

#include "screens/ThemeIcons.h"

namespace Hearts {

void ConstructedThumbnail::Setup(const std::optional<Engine::Ui::Sprite>& icon) {
    for (auto& handle : constructedThumbnail)
        if (auto* image = handle.Get()) ThemeIcons::Show(*image, icon);
}

}  // namespace Hearts
