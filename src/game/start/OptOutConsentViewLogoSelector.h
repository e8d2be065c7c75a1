#pragma once
// The opt-out consent view's logo: the tablet picture on a tablet, the phone one elsewhere, at its own
// size. Sits on the logo's image.
#include "engine/Component.h"
#include "engine/Ui/Sprite.h"

namespace Hearts {

class OptOutConsentViewLogoSelector : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.OptOutConsentViewLogoSelector")
public:
    Engine::Ui::Sprite _phoneLogo;
    Engine::Ui::Sprite _tabletLogo;

protected:
    void Start() override;
};

}  // namespace Hearts
