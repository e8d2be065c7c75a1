/*
 * Picks the sprite at Start and only then applies the native size, which depends on the sprite
 * set.
 */
#include "game/start/OptOutConsentViewLogoSelector.h"

#include "Tarrow/Native/Native.h"
#include "engine/Ui/Image.h"

namespace Hearts {

void OptOutConsentViewLogoSelector::Start() {
    auto* image = GetComponent<Engine::Ui::Image>();
    if (!image) return;
    image->SetSprite(Tarrow::Native::IsTablet() ? _tabletLogo : _phoneLogo);
    image->SetNativeSize();
}

}  // namespace Hearts
