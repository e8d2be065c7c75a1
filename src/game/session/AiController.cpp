/*
 * Plays one computer seat. It picks pass cards at round start, and on its turn queues a step that
 * asks the bot for a card and gives it to the rules. The played-turn callback then queues the step
 * that finishes the turn. Init must run first, as it creates the bot.
 */
#include "game/session/AiController.h"

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/record/GameData.h"
#include "game/session/GameTasks.h"

namespace Hearts {

void AiController::Init(HeartsLogic::Player& seatPlayer) {
    ActorController::Init(seatPlayer);
    auto level = HeartsBot::BotDifficultyType::Easy;
    if (auto* data = GameData::Instance(); data && data->State) level = data->State->Difficulty.Difficulty;
    botLogic.emplace(seatPlayer, level);
}

void AiController::OnRoundStart() {
    if (Logic().PassStep()) SelectPassCards();
}

void AiController::SelectPassCards() {
    // Cards already chosen stay, as a resumed game may hold this seat's selection.
    if (Player()->PassCards().Count() > 0) return;
    auto& game = Logic();
    for (HeartsLogic::Card card : botLogic->GetPassCards(game)) game.SetPassCard(*Player(), card);
}

void AiController::OnStartTurn() {
    PlayCard();
    ActorController::OnStartTurn();
}

void AiController::OnPlayTurn() {
    FinishTurn();
}

void AiController::OnGameResume() {
    const auto& game = Logic();
    if (game.RoundFinished() || game.GameFinished()) return;
    if (game.PassStep()) {
        SelectPassCards();
        return;
    }
    if (!IsMyTurn()) return;
    // A saved turn whose card is already played needs only its closing step; asking the bot again
    // would start a second play.
    if (IsPlayedTurn())
        FinishTurn();
    else
        PlayCard();
}

void AiController::PlayCard() {
    if (auto* tasks = GameTasks::Instance()) {
        // The registry may destroy this actor while the task waits; the handle then yields null
        // and nothing is played.
        Engine::Handle<AiController> self(this);
        tasks->AddAction([self] {
            if (auto* actor = self.Get()) actor->PlayStep();
        });
    }
}

void AiController::FinishTurn() {
    QueueFinishTurn();
}

void AiController::PlayStep() {
    auto& game = Logic();
    game.SetPlayCard(*Player(), botLogic->GetCardToPlay(game));
    if (!game.TrickWasDoneByAI) {
        game.PlayTurn(*Player());
        return;
    }
    // The queue goes on at once; the play and its animations are queued when the wait ends.
    StartRoutine(DelayTurnForAiForHeartsAnimation());
    // Cleared at once, so only this play is delayed until the flag is set again.
    game.TrickWasDoneByAI = false;
}

Engine::Routine AiController::DelayTurnForAiForHeartsAnimation() {
    co_await Engine::Wait::Seconds(LeadDelayAfterAiTrick);
    Logic().PlayTurn(*Player());
}

}  // namespace Hearts
