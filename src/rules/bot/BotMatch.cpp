/*
 * Runs four bots against the rules engine until the game is finished, then collects totals, round
 * count and winner. Each round goes through an optional pass and then single turns, with the
 * observers called just before a choice is applied.
 */
#include "rules/bot/BotMatch.h"

#include <vector>

#include "rules/RandomSource.h"
#include "rules/bot/BotLogic.h"

namespace HeartsBot {

BotMatchResult BotMatch::Play(uint64_t seed) {
    RandomSource random(seed);
    GameLogic game;
    game.SetRandomSource(random);
    game.StartGame(options_.GoalScore, options_.ShootTheMoon, options_.JackOfDiamonds);
    BotMatchResult result;
    result.Rounds = PlayOut(game);
    for (const Player& player : game.Players())
        result.Totals[SeatIndex(player.SeatType())] = game.Score().GetScoreData(player.SeatType()).Total;
    result.Winner = game.GameWinner();
    return result;
}

int BotMatch::PlayOut(GameLogic& game) const {
    // Filled in Players() order but read by seat index, so that order has to match the seat
    // values.
    std::vector<BotLogic> bots;
    bots.reserve(NumSeats);
    for (const Player& player : game.Players())
        bots.emplace_back(player, options_.Levels[SeatIndex(player.SeatType())]);

    int rounds = 0;
    while (!game.GameFinished()) {
        if (game.PassStep()) {
            for (Player& player : game.Players()) {
                // Cards are exchanged after this loop, so each bot chooses before receiving cards
                // from others.
                const Deck pass = bots[SeatIndex(player.SeatType())].GetPassCards(game);
                if (OnPass) OnPass(game, player, pass);
                for (Card card : pass) game.SetPassCard(player, card);
            }
            game.PassCards();
        }
        while (!game.RoundFinished()) {
            Player& player = game.GetCurrentPlayer();
            const Card card = bots[SeatIndex(player.SeatType())].GetCardToPlay(game);
            if (OnPlay) OnPlay(game, player, card);
            game.SetPlayCard(player, card);
            game.PlayTurn(player);
            game.FinishTurn();
        }
        // A round already under way when PlayOut is called counts as a full one.
        ++rounds;
        // The next round is dealt here, so a finished game is left in its final state.
        if (!game.GameFinished()) game.StartRound();
    }
    return rounds;
}

}  // namespace HeartsBot
