#pragma once
// Builds a tutorial spotlight: a full-screen curtain, the layer the spotlit button's copy goes to, the
// instructions and the pointing hand.
#include <string>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Hearts {

class PanelArt;
class UiTutorialButton;

class TutorialArt {
public:
    // On `canvas`, inactive; `instructionsY` from the middle of the screen.
    static UiTutorialButton& BuildSpotlight(PanelArt& art, Engine::GameObject& canvas, const std::string& name,
                                            const char* instructionsKey, float instructionsY);
};

}  // namespace Hearts
