#pragma once
// A computer seat: asks its bot for pass cards and plays, and queues its steps on the table.
#include <optional>

#include "game/session/ActorController.h"
#include "rules/bot/BotLogic.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class AiController : public ActorController {
    ENGINE_TYPE_NAME("Hearts.AiController")
public:
    // The lead after a computer seat's trick waits this long, so the collect reads before the next card.
    static constexpr double LeadDelayAfterAiTrick = 0.6;

    void Init(HeartsLogic::Player& seatPlayer) override;
    void OnRoundStart() override;
    void OnGameResume() override;
    void OnStartTurn() override;
    void OnPlayTurn() override;

    void SelectPassCards();
    void PlayCard();
    void FinishTurn();

private:
    void PlayStep();
    Engine::Routine DelayTurnForAiForHeartsAnimation();

    // Fixed when the seat is made: a difficulty change applies from the next game or resume.
    std::optional<HeartsBot::BotLogic> botLogic;
};

}  // namespace Hearts
