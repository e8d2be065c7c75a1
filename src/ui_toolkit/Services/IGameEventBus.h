#pragma once
// The game scene's event bus as the toolkit sees it. The bus itself belongs to the game scene; its adapter
// fills ServiceLocator<IGameEventBus> while that scene is loaded and empties it when the scene goes.
// Emit calls every subscribed component that implements the matching listener, in subscription order.

#include "engine/Component.h"

namespace UiToolkit {

class IGameEventBus {
public:
    virtual ~IGameEventBus() = default;
    virtual void Subscribe(Engine::Component& component) = 0;
    virtual void Unsubscribe(Engine::Component& component) = 0;
    virtual void EmitLandscapeChange(bool isLandscape) = 0;
    virtual void EmitAdsAvailableChange(bool isAds) = 0;

    // The bus of the loaded game scene, or null outside it.
    static IGameEventBus* Current();
};

}  // namespace UiToolkit
