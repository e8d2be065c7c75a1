/*
 * Counts South's wins and losses in a row in the saved record and shifts the bot level when a
 * streak reaches WinLossThreshold. The dispatcher calls OnGameFinish, which picks OnPlayerWin or
 * OnPlayerLose, and these trigger the level change. The component keeps no state of its own: each
 * step fetches the record again through Record() and does nothing without one.
 */
#include "game/record/GameDifficulty.h"

#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/Events/GameEventsDispatcher.h"

namespace Hearts {

namespace {

using HeartsBot::BotDifficultyType;

GameStateDifficulty* Record() {
    auto* data = GameData::Instance();
    return data && data->State ? &data->State->Difficulty : nullptr;
}

}  // namespace

void GameDifficulty::OnAwake() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Subscribe(*this);
}

void GameDifficulty::OnDestruction() {
    if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
}

void GameDifficulty::OnGameFinish() {
    auto* controller = GameController::Instance();
    if (!controller || !controller->Logic()) return;
    if (controller->Logic()->GameWinner() == HeartsLogic::PlayerSeatType::South)
        OnPlayerWin();
    else
        OnPlayerLose();
}

void GameDifficulty::OnPlayerWin() {
    GameStateDifficulty* record = Record();
    if (!record) return;
    record->Wins += 1;
    // A win ends the losing streak: win, loss, win leaves Wins at 1 and the level unchanged.
    record->Loses = 0;
    if (record->Wins >= WinLossThreshold) IncreaseDifficulty();
}

void GameDifficulty::OnPlayerLose() {
    GameStateDifficulty* record = Record();
    if (!record) return;
    record->Loses += 1;
    record->Wins = 0;
    if (record->Loses >= WinLossThreshold) DecreaseDifficulty();
}

void GameDifficulty::IncreaseDifficulty() {
    GameStateDifficulty* record = Record();
    if (!record) return;
    // Both counts restart, so each step takes a full new streak: from Easy, two wins give Normal
    // and two more give Hard, where further wins change nothing.
    record->Wins = record->Loses = 0;
    record->Difficulty =
        record->Difficulty == BotDifficultyType::Easy ? BotDifficultyType::Normal : BotDifficultyType::Hard;
}

void GameDifficulty::DecreaseDifficulty() {
    GameStateDifficulty* record = Record();
    if (!record) return;
    record->Wins = record->Loses = 0;
    record->Difficulty =
        record->Difficulty == BotDifficultyType::Hard ? BotDifficultyType::Normal : BotDifficultyType::Easy;
}

}  // namespace Hearts
