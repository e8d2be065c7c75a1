/*
 * Forwards both choices to the pass and play code together with this bot's own memory.
 */
#include "rules/bot/BotLogic.h"

#include "rules/bot/BotTypePass.h"
#include "rules/bot/BotTypePlay.h"

namespace HeartsBot {

Deck BotLogic::GetPassCards(const GameLogic& game) {
    return BotTypePass::GetPassCards(context, game);
}

Card BotLogic::GetCardToPlay(const GameLogic& game) {
    return BotTypePlay::GetCardToPlay(context, game);
}

}  // namespace HeartsBot
