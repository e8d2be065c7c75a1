#pragma once
// Puts the game scene's bus behind the UI toolkit's bus slot for as long as the scene lives, and hands the
// layout events the bus delivers to the toolkit's subscribers. Created right after the bus, before any
// layout switch, so the switches find the slot filled when they subscribe.
#include <memory>

#include "engine/Component.h"
#include "game/Events/IAdsAvailableChange.h"
#include "game/Events/ILandscapeChange.h"

namespace Hearts {

class GameEventBusAdapter;

class GameEventBusBridge : public Engine::Component, public ILandscapeChange, public IAdsAvailableChange {
    ENGINE_TYPE_NAME("Hearts.GameEventBusBridge")
public:
    void OnLandscapeChange(bool isLandscape) override;
    void OnAdsAvailableChange(bool isAds) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GameEventBusAdapter> adapter_;
};

}  // namespace Hearts
