#pragma once

namespace Hearts {

// The marker of a game-event interface: the bus registers a subscriber only under interfaces that derive
// from it and are listed in GameEventTypes.
class GameEventAttribute {
public:
    virtual ~GameEventAttribute() = default;
};

}  // namespace Hearts
