#pragma once
// Four computer players driving a seeded game through the rules engine, with a look at every point a
// save can happen: pass cards chosen, a card selected, a turn finished, a round over.

#include <functional>
#include <vector>

#include "rules/GameLogic.h"
#include "rules/RandomSource.h"
#include "rules/bot/BotLogic.h"

class BotTable {
public:
    using Checkpoint = std::function<void(HeartsLogic::GameLogic&)>;

    // Plays `game` on from wherever it stands to the end of the game, with bots of that level.
    static void PlayOn(HeartsLogic::GameLogic& game, HeartsBot::BotDifficultyType level,
                       const Checkpoint& checkpoint = {}, int maxSteps = -1) {
        std::vector<HeartsBot::BotLogic> bots;
        for (const HeartsLogic::Player& player : game.Players()) bots.emplace_back(player, level);
        auto look = [&] {
            if (checkpoint) checkpoint(game);
            return maxSteps < 0 || --maxSteps > 0;
        };
        while (!game.GameFinished()) {
            if (game.RoundFinished()) {
                game.StartRound();
                if (!look()) return;
            }
            if (game.PassStep()) {
                for (HeartsLogic::Player& player : game.Players())
                    if (player.PassCards().Count() == 0)
                        for (HeartsLogic::Card card : bots[SeatIndex(player.SeatType())].GetPassCards(game))
                            game.SetPassCard(player, card);
                if (!look()) return;
                game.PassCards();
            }
            while (!game.RoundFinished()) {
                HeartsLogic::Player& player = game.GetCurrentPlayer();
                if (!player.PlayCard()) {
                    game.SetPlayCard(player, bots[SeatIndex(player.SeatType())].GetCardToPlay(game));
                    if (!look()) return;
                }
                game.PlayTurn(player);
                game.FinishTurn();
                if (!look()) return;
            }
        }
    }
};
