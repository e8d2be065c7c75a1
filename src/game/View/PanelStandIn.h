#pragma once
// Stands in for the pass panel's confirmation and the end-of-round and end-of-game panels until the
// panels arrive: when the human may go on (three cards chosen to pass, a round or the game over, the
// table at rest) a pulsing arrow shows in the middle, and a tap on the table goes on.
#include "engine/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Hearts {

class PanelStandIn : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.PanelStandIn")
public:
    void Build(float worldSize);
    bool CanContinue() const;
    // Passes, deals the next round or starts a new game; false when there is nothing to go on to.
    bool Continue();

protected:
    void Update() override;

private:
    Engine::SpriteRenderer* marker = nullptr;
    float size = 1;
    float clock = 0;
};

}  // namespace Hearts
