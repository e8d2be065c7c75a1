#pragma once
// Lays the consent screen out for a phone (portrait art, width-matched canvas) or a tablet (landscape
// art, height-matched canvas, listed elements lifted), once, when the first scene starts.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class ConsentScreenArranger : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ConsentScreenArranger")
public:
    std::vector<Engine::Handle<Engine::GameObject>> PortraitBackgrounds;
    std::vector<Engine::Handle<Engine::GameObject>> PortraitSplashScreens;
    std::vector<Engine::Handle<Engine::GameObject>> LandscapeBackgrounds;
    std::vector<Engine::Handle<Engine::GameObject>> LandscapeSplashScreens;
    Engine::Handle<Engine::Ui::CanvasScaler> ConsentViewCanvasScaler;
    float YPositionOffset = 0;
    std::vector<Engine::Handle<Engine::Ui::RectTransform>> ElementsToMove;

protected:
    void Start() override;
};

}  // namespace Hearts
