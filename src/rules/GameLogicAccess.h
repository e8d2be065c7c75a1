#pragma once
// Write access to a game's stored members, for code that rebuilds a game from a saved record or a
// constructed test position. Play code never uses it.

#include "rules/GameLogic.h"
#include "rules/GameLogicHelper.h"

namespace HeartsLogic {

class GameLogicAccess {
public:
    static Table& TableOf(GameLogic& game) { return game.table_; }
    static std::vector<RoundScore>& FinishedRoundScoresOf(GameLogic& game) { return game.finishedRoundScores_; }
    // The current round's own record (the one Score() reads while it is not shared with a finished round).
    static RoundScore& CurrentScoreOf(GameLogic& game) { return game.score_; }
    static void SetScoreIsLastFinishedRound(GameLogic& game, bool shared) { game.scoreIsLastFinished_ = shared; }
    static void SetPassStep(GameLogic& game, bool passStep) { game.passStep_ = passStep; }
    static void SetCurrentPlayerSeat(GameLogic& game, PlayerSeatType seat) { game.currentPlayerSeat_ = seat; }
    static void SetGameFinished(GameLogic& game, bool finished) { game.gameFinished_ = finished; }
    static void SetRoundFinished(GameLogic& game, bool finished) { game.roundFinished_ = finished; }
    static void SetGoalScore(GameLogic& game, int goal) { game.goalScore_ = goal; }
    static void SetShootTheMoon(GameLogic& game, bool on) { game.shootTheMoon_ = on; }
    static void SetJackOfDiamonds(GameLogic& game, bool on) { game.jackOfDiamonds_ = on; }
    static void SetGameWinner(GameLogic& game, PlayerSeatType seat) { game.gameWinner_ = seat; }
    // Four players in seat order with empty hands, as a saved game expects before its members are filled.
    static void CreatePlayers(GameLogic& game) {
        game.players_.clear();
        for (PlayerSeatType seat : GameLogicHelper::GetAllSeats()) game.players_.emplace_back(seat);
    }
};

}  // namespace HeartsLogic
