/*
 * Condenses the running game into one record that the strategies read when scoring cards. Players
 * are ranked by total first, because the stage of the game is derived from the last one in that
 * ranking. The record holds pointers into the game and into shared data, so it describes the
 * moment of the call and must not outlive the game.
 */
#include "rules/bot/GameStateAnalysis.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "rules/GameLogicHelper.h"
#include "rules/bot/BotUtils.h"
#include "rules/bot/ShootTheMoonAnalysis.h"

namespace HeartsBot {

std::span<const Player* const> GameStateAnalysis::GetPlayersSortedByTotalScore(const GameLogic& game) {
    static std::array<std::pair<const Player*, int>, NumSeats> cachedPlayerScores;
    static std::array<const Player*, NumSeats> cachedPlayers;
    // The loops and arrays below assume exactly four seats.
    if (game.Players().size() != NumSeats)
        throw std::runtime_error("logic or logic.Players or logic.Score is null");
    int count = 0;
    for (PlayerSeatType seat : GameLogicHelper::GetAllSeats()) {
        const Player* player = game.GetPlayerBySeat(seat);
        cachedPlayerScores[count++] = {player, game.Score().GetScoreData(seat).Total};
    }
    // Insertion sort: stable, and no buffer as std::stable_sort would take.
    for (int i = 1; i < NumSeats; ++i)
        for (int k = i; k > 0 && cachedPlayerScores[k].second > cachedPlayerScores[k - 1].second; --k)
            std::swap(cachedPlayerScores[k], cachedPlayerScores[k - 1]);
    for (int i = 0; i < NumSeats; ++i) cachedPlayers[i] = cachedPlayerScores[i].first;
    return cachedPlayers;
}

GameStateAnalysisData GameStateAnalysis::GetAnalysisOfGameState(const GameLogic& game) {
    GameStateAnalysisData data;
    const auto sorted = GetPlayersSortedByTotalScore(game);
    data.PlayerOfLowScorer = sorted.front();
    data.PlayerOfBigScorer = sorted.back();
    // The ranking is descending, so its last player has the lowest total. With a goal of 100,
    // totals up to 24 are early, 25 to 72 middle, and 73 or more late.
    const int lowestTotal = game.Score().GetScoreData(data.PlayerOfBigScorer->SeatType()).Total;
    if (lowestTotal <= EarlyStageTotalLimit)
        data.GameStage = BotGameStage::EarlyStage;
    else if (lowestTotal < game.GoalScore() - LateStageDistanceToGoal)
        data.GameStage = BotGameStage::MiddleStage;
    else
        data.GameStage = BotGameStage::LateStage;
    data.LeadingPlayer = &game.GetLeadingPlayer();
    // The turn reaches the leader's right-hand neighbour last.
    data.LastToPlayPlayer =
        game.GetPlayerBySeat(GameLogicHelper::GetRightSeat(data.LeadingPlayer->SeatType()));
    data.IsShootTheMoonPossible = ShootTheMoonAnalysis::IsShootTheMoonPossible(game);
    data.PlayerIdOfShooter = ShootTheMoonAnalysis::GetPlayerThatIsTryingToShootTheMoon(game);
    data.UsedCardsBySuit = &BotUtils::GetUsedCardsBySuitInGame(game);
    // Only collected cards count, so a queen lying in the unfinished trick is already in the
    // used-card index but not yet reported here.
    for (const Player& player : game.Players())
        data.WasQueenOfSpadesUsed =
            data.WasQueenOfSpadesUsed || player.CollectedCards().HasCard(Card::QueenOfSpades);
    return data;
}

}  // namespace HeartsBot
