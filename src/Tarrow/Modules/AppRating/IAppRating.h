#pragma once

namespace Tarrow {
class IEventManager;
}

namespace Tarrow::Modules::AppRating {

// The rating service as the game reaches it.
class IAppRating {
public:
    virtual ~IAppRating() = default;
    virtual void Initialize(bool isHandledManually, IEventManager* eventManager) = 0;
    // A game that handles rating itself asks for an evaluation now.
    virtual void TriggerEvent() = 0;
};

}  // namespace Tarrow::Modules::AppRating
