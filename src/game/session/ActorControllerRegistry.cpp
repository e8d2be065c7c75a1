/*
 * Builds a PlayerController for South and an AiController for any other seat, as components of the
 * registry's owner. The base Add calls Create and records the result, and Clear undoes both.
 */
#include "game/session/ActorControllerRegistry.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/session/AiController.h"

namespace Hearts {

ActorController* ActorControllerRegistry::GetBySeat(HeartsLogic::PlayerSeatType seat) const {
    for (ActorController* actor : GetAll())
        if (actor->Player()->SeatType() == seat) return actor;
    return nullptr;
}

void ActorControllerRegistry::Clear() {
    // Destroyed first: the base only forgets its pointers and would leave the old actors on the
    // scene.
    for (ActorController* actor : GetAll()) GetWorld().Destroy(*actor);
    BaseRegistry::Clear();
}

ActorController& ActorControllerRegistry::Create(HeartsLogic::Player* const& player) {
    ActorController* actor = nullptr;
    if (player->SeatType() == HeartsLogic::PlayerSeatType::South) {
        auto& human = Owner().AddComponent<PlayerController>();
        myPlayer = &human;
        actor = &human;
    } else {
        actor = &Owner().AddComponent<AiController>();
    }
    actor->Init(*player);
    return *actor;
}

}  // namespace Hearts
