/*
 * Answers turn and card questions for one seat by asking the running rules engine at each call, so
 * no game state is cached here. Init must have set the player first, since the queries dereference
 * it. Ending a turn goes through the task queue instead of straight into the rules.
 */
#include "game/session/ActorController.h"

#include <stdexcept>

#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/session/GameTasks.h"

namespace Hearts {

void ActorController::OnStartTurn() {
    AllowHandCardAnimations();
}

void ActorController::AllowHandCardAnimations() const {
    if (auto* bus = GameEventsDispatcher::Instance()) {
        const auto seat = player->SeatType();
        bus->Emit<IHandCardsChange>([seat](IHandCardsChange& l) { l.AllowHandCardAnimations(seat); });
    }
}

// False for every seat during the pass step, whichever seat the rules name as current.
bool ActorController::IsMyTurn() const {
    const auto& game = Logic();
    return !game.PassStep() && game.CurrentPlayerSeat() == player->SeatType();
}

bool ActorController::IsPlayedTurn() const {
    return Logic().IsPlayedTurn(*player);
}

std::vector<CardView*> ActorController::GetHandCardViews() const {
    std::vector<CardView*> views;
    auto* registry = CardViewRegistry::Instance();
    if (!registry) return views;
    for (HeartsLogic::Card card : player->Hand()) views.push_back(&registry->Get(card));
    return views;
}

HeartsLogic::Deck ActorController::GetPlayableCards() const {
    return Logic().GetPlayableCards(*player);
}

HeartsLogic::Deck ActorController::GetSelectedCards() const {
    return Logic().GetSelectedCards(*player);
}

HeartsLogic::GameLogic& ActorController::Logic() {
    auto* controller = GameController::Instance();
    // Throws instead of returning null, so code that may run without a game must test the
    // controller itself, as the queued step below does.
    if (!controller || !controller->Logic()) throw std::logic_error("No running game");
    return *controller->Logic();
}

void ActorController::QueueFinishTurn() {
    if (auto* tasks = GameTasks::Instance())
        tasks->AddAction([] {
            // Looked up when the task runs, because the game may have been replaced while it
            // waited.
            if (auto* controller = GameController::Instance(); controller && controller->Logic())
                controller->Logic()->FinishTurn();
        });
}

}  // namespace Hearts
