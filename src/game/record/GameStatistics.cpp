/*
 * Adds South's results to the lifetime statistics in the saved record. The dispatcher calls
 * OnRoundFinish for the hand counters and OnGameFinish for the game counters; both read the
 * controller's running game and change nothing if the record or the game is absent. Saving is left
 * to others.
 */
#include "game/record/GameStatistics.h"

#include <algorithm>

#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

namespace {

using HeartsLogic::PlayerSeatType;

GameStateStatistics* Statistics() {
    auto* data = GameData::Instance();
    return data && data->State ? &data->State->Statistics : nullptr;
}

HeartsLogic::GameLogic* RunningGame() {
    auto* controller = GameController::Instance();
    return controller ? controller->Logic().get() : nullptr;
}

}  // namespace

void GameStatistics::Awake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void GameStatistics::OnDestroy() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void GameStatistics::OnRoundFinish() {
    GameStateStatistics* stats = Statistics();
    HeartsLogic::GameLogic* game = RunningGame();
    if (!stats || !game) return;
    const auto score = game->Score().GetScoreData(PlayerSeatType::South);
    const HeartsLogic::Player& south = *game->GetPlayerBySeat(PlayerSeatType::South);
    stats->HandsPlayed += 1;
    stats->HandsScoreAccum += score.Round;
    stats->HeartsCollected += south.CollectedCards().SuitCount(HeartsLogic::CardSuitType::Hearts);
    // At most one of the two counters moves per round. Collecting the queen is tested first, so a
    // South who had her and also took her counts as collecting, not giving.
    if (score.QueenOfSpades)
        stats->CollectedQueenOfSpades += 1;
    else if (score.HadQueenOfSpades)
        stats->GaveQueenOfSpades += 1;
    if (score.ShootTheMoon) stats->ShootTheMoon += 1;
}

void GameStatistics::OnGameFinish() {
    GameStateStatistics* stats = Statistics();
    HeartsLogic::GameLogic* game = RunningGame();
    if (!stats || !game) return;
    const int total = game->Score().GetScoreData(PlayerSeatType::South).Total;
    stats->GamesPlayed += 1;
    if (game->GameWinner() == PlayerSeatType::South)
        stats->GamesWon += 1;
    else
        stats->GamesLost += 1;
    stats->GamesScoreAccum += total;
    // GamesPlayed was raised above, so 1 means the first game, whose total is taken as it is.
    // Otherwise the initial 0 would win: min(0, 60) stays 0, whereas 60 followed by 45 correctly
    // gives 45.
    stats->BestGameScore = stats->GamesPlayed == 1 ? total : std::min(stats->BestGameScore, total);
}

}  // namespace Hearts
