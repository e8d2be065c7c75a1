#pragma once
// Watches the orientation and the ads state every frame and raises the landscape-change and
// ads-available-change game events, once per change. The state at creation counts as seen.

#include "engine/Component.h"

namespace UiToolkit {

class AdjusterTracker : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.AdjusterTracker")

protected:
    void Awake() override;
    void Update() override;

private:
    bool prevIsLandscape = false;
    bool prevIsAds = false;
};

}  // namespace UiToolkit
