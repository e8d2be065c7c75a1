/*
 * Works out a place for the cards of the running game from its present state, keeping nothing
 * between calls. It goes through the players, adding each one's hand and then the collected cards,
 * and adds the trick last. The hand views supply the poses, while the rules decide what is lifted,
 * selectable or grayed. The hands array is indexed by seat, and cards of a seat with a null entry
 * are left out.
 */
#include "game/View/TableLayout.h"

#include "game/View/HandView.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

std::vector<TableLayout::Place> TableLayout::Arrange(const HeartsLogic::GameLogic& game, const Hands& hands,
                                                     bool showPoints) {
    std::vector<Place> places;
    places.reserve(52);
    const auto& trick = game.GetTable().CurrentTrick();
    const bool playing = !game.PassStep() && !game.RoundFinished() && !game.GameFinished();
    for (const HeartsLogic::Player& player : game.Players()) {
        const HandView* hand = hands[static_cast<int>(player.SeatType())];
        if (!hand) continue;
        const bool human = player.SeatType() == PlayerSeatType::South;
        // Once the human has played, this is false, and the rest of the hand is neither grayed nor
        // selectable.
        const bool myTurn = human && playing && game.CurrentPlayerSeat() == PlayerSeatType::South &&
                            !game.IsPlayedTurn(player);
        const int count = player.Hand().Count();
        for (int i = 0; i < count; ++i) {
            const HeartsLogic::Card card = player.Hand()[i];
            // A card lying in the trick may still be in the hand's deck; the trick loop below
            // places it, so it is skipped here to appear once. The index and count still include
            // it, so the other cards keep their slots.
            if (trick.PlayedCards().Find(player.SeatType()) && *trick.GetCard(player.SeatType()) == card) continue;
            // Only the human's choices show; the computer seats keep theirs to themselves.
            bool lifted = false;
            if (human && game.PassStep()) lifted = player.PassCards().HasCard(card);
            else if (human) lifted = player.PlayCard() == card && !game.IsPlayedTurn(player);
            Place place{card, hand->SlotPose(i, count, lifted), Place::Where::Hand, player.SeatType()};
            // While passing, chosen cards stay selectable too. This can't clash with the turn's
            // marks below, as myTurn is false during the pass step.
            if (human && game.PassStep() && !game.RoundFinished()) place.Pose.Selectable = true;
            if (myTurn) {
                const bool playable = game.IsPlayable(player, card);
                place.Pose.Selectable = playable;
                place.Pose.Grayed = !playable;
            }
            places.push_back(place);
        }
        const HeartsLogic::Deck& collected = player.CollectedCards();
        // Point cards are numbered apart from the pile. If the 2nd and 5th of five collected cards
        // are point cards, they get ShowPose(0, 2) and ShowPose(1, 2), while the others keep pile
        // indices 0, 2 and 3.
        int shown = 0;
        const int points = showPoints ? collected.GetPointCards().Count() : 0;
        for (int i = 0; i < collected.Count(); ++i) {
            const HeartsLogic::Card card = collected[i];
            if (showPoints && card.IsPointCard())
                places.push_back({card, hand->ShowPose(shown++, points), Place::Where::Shown, player.SeatType()});
            else
                places.push_back({card, hand->PilePose(i), Place::Where::Pile, player.SeatType()});
        }
    }
    // Counts only the cards placed, so a seat without a hand view leaves no gap in the order.
    int order = 0;
    for (const auto& [seat, card] : trick.PlayedCards()) {
        const HandView* hand = hands[static_cast<int>(seat)];
        if (!hand) continue;
        places.push_back({card, hand->TablePose(order++), Place::Where::Trick, seat});
    }
    return places;
}

}  // namespace Hearts
