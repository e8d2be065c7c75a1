/*
 * Turns the human player's card choices into calls on the game logic. In the pass step a choice
 * edits the pass cards; otherwise it edits the play card, which PlayCard then hands to PlayTurn.
 * Both event handlers lead to QueueFinishTurn, once a turn is played or when a resumed game holds
 * a played turn.
 */
#include "game/session/PlayerController.h"

#include "game/record/GameData.h"

namespace Hearts {

namespace {

// Without a game record or state this is false, so a tap plays the card at once.
bool ConfirmCardSelection() {
    auto* data = GameData::Instance();
    return data && data->State && data->State->ConfirmCardSelection;
}

// Room for one more pass card, and the card still in the hand.
bool CanAddPassCard(const HeartsLogic::Player& me, HeartsLogic::Card card) {
    return me.PassCards().Count() < HeartsLogic::GameLogic::PassCardsCount && me.Hand().HasCard(card);
}

}  // namespace

void PlayerController::OnPlayTurn() {
    QueueFinishTurn();
}

void PlayerController::OnGameResume() {
    const auto& game = Logic();
    if (game.RoundFinished() || game.GameFinished() || game.PassStep()) return;
    // Queues the finish again for a turn that was already played when the game resumed.
    if (IsMyTurn() && IsPlayedTurn()) QueueFinishTurn();
}

void PlayerController::ToggleCardSelected(HeartsLogic::Card card) {
    auto& game = Logic();
    HeartsLogic::Player& me = *Player();
    // Once this turn counts as played, a tap changes nothing.
    if (game.IsPlayedTurn(me)) return;
    AllowHandCardAnimations();
    if (game.PassStep()) {
        if (me.PassCards().HasCard(card))
            game.UnsetPassCard(me, card);
        else if (CanAddPassCard(me, card))
            game.SetPassCard(me, card);
        return;
    }
    if (!IsMyTurn() || !game.IsPlayable(me, card)) return;
    if (me.PlayCard() == card) {
        game.UnsetPlayCard(me);
        return;
    }
    game.SetPlayCard(me, card);
    // PlayCard reads the selection from the player, so SetPlayCard has to come first.
    if (!ConfirmCardSelection()) PlayCard();
}

void PlayerController::SelectCard(HeartsLogic::Card card) {
    auto& game = Logic();
    HeartsLogic::Player& me = *Player();
    if (game.PassStep()) {
        if (!me.PassCards().HasCard(card) && CanAddPassCard(me, card)) game.SetPassCard(me, card);
        return;
    }
    if (IsMyTurn() && game.IsPlayable(me, card)) game.SetPlayCard(me, card);
}

void PlayerController::PlayCard() {
    auto& game = Logic();
    HeartsLogic::Player& me = *Player();
    if (IsMyTurn() && me.PlayCard() && !game.IsPlayedTurn(me)) game.PlayTurn(me);
}

}  // namespace Hearts
