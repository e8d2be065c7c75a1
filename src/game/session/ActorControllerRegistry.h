#pragma once
// The four seat actors of the running game, found by player (by identity) or by seat.
#include "engine/Handle.h"
#include "game/session/ActorController.h"
#include "game/session/BaseRegistry.h"
#include "game/session/PlayerController.h"
#include "rules/PlayerSeatType.h"

namespace Hearts {

class ActorControllerRegistry
    : public BaseRegistry<ActorControllerRegistry, HeartsLogic::Player*, ActorController> {
    ENGINE_TYPE_NAME("Hearts.ActorControllerRegistry")
public:
    // South's actor; kept until the next South actor is made.
    PlayerController* MyPlayer() const { return myPlayer.Get(); }

    ActorController* GetBySeat(HeartsLogic::PlayerSeatType seat) const;
    void Clear() override;

protected:
    ActorController& Create(HeartsLogic::Player* const& player) override;

private:
    Engine::Handle<PlayerController> myPlayer;
};

}  // namespace Hearts
