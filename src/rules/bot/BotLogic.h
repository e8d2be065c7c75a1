#pragma once
// The computer player of one seat. It never changes the game: it reads it (other seats' hands and pass
// cards included) and returns cards for the seat's actor to hand to the rules engine. No randomness:
// the same game and the same memory give the same cards.

#include "rules/bot/BotContext.h"

namespace HeartsBot {

class BotLogic {
public:
    BotLogic(const Player& player, BotDifficultyType difficulty) : context(player, difficulty) {}

    // Three cards of the dealt hand, best pass first.
    Deck GetPassCards(const GameLogic& game);
    // One of the player's playable cards; asked only on the player's turn.
    Card GetCardToPlay(const GameLogic& game);

    const BotContext& Context() const { return context; }

private:
    BotContext context;
};

}  // namespace HeartsBot
